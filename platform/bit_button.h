#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace quorvel {

// A push button with a two-half glyph: the first half while enabled, the second while disabled; the olive
// background (128, 128, 0) is transparent. The layout names the glyph's bitmap resource and its folder.
class BitButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ GlyphName WRITE SetGlyph)
    Q_PROPERTY(QString glyphFolder READ GlyphFolder WRITE SetGlyphFolder)
public:
    explicit BitButton(QWidget* parent = nullptr);

    // Loads the glyph from the bitmap resource of that name (case ignored) in the glyph folder and repaints.
    void SetGlyph(const QString& resourceName);
    QString GlyphName() const;
    // Sets the resource folder glyphs are looked up in and loads the glyph named so far from it.
    void SetGlyphFolder(const QString& folder);
    QString GlyphFolder() const;

    // The half shown now, for tests and painting.
    QPixmap ShownGlyph() const;
    // The two halves of the glyph, transparent where the bitmap has its background colour.
    QPixmap EnabledGlyph() const;
    QPixmap DisabledGlyph() const;

    // Repaints the button at once, without handling any queued message.
    void RepaintNow();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Glyphs {
        QPixmap enabled;
        QPixmap disabled;
        QIcon icon; // null when the resource does not exist
    };
    void LoadGlyph();
    static Glyphs MakeGlyphs(const QPixmap& bitmap);

    QString glyphFolder_;
    QString glyphName_;
    QPixmap enabledGlyph_;
    QPixmap disabledGlyph_;
    QHash<QString, Glyphs> madeGlyphs_; // by folder and lower-case resource name
};

} // namespace quorvel
