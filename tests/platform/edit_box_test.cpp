// The edit box looks exactly as a stock QLineEdit of the same size, font, state and text, on the screen and
// in a picture of it, also after its look changes.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "platform/edit_box.h"

namespace {

using quorvel::EditBox;

QString LongTour()
{
    QString tour;
    for (int vertex = 1; vertex <= 200; ++vertex)
        tour += QStringLiteral("a") + QString::number(vertex);
    return tour + QStringLiteral("a1");
}

// A stock box and ours, side by side on one page, given the same settings.
class BoxPair {
public:
    BoxPair()
    {
        window.resize(400, 120);
        page = new QWidget(&window);
        page->setGeometry(0, 0, 400, 120);
        page->setAutoFillBackground(true);
        stock = new QLineEdit(page);
        ours = new EditBox(page);
        stock->setGeometry(10, 10, 361, 24);
        ours->setGeometry(10, 50, 361, 24);
        Apply([](QLineEdit& box) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(13);
            box.setFont(font);
            box.setReadOnly(true);
        });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Apply(const std::function<void(QLineEdit&)>& change)
    {
        change(*stock);
        change(*ours);
    }

    // Shows a text in both as the engine's tour box gets it: from its start.
    void Show(const QString& text, bool enabled)
    {
        Apply([&](QLineEdit& box) {
            box.setEnabled(enabled);
            box.setText(text);
            box.setCursorPosition(0);
        });
    }

    // The box as the window's buffer holds it after a synchronous paint, and as a picture of the page.
    QImage OnScreen(QLineEdit* box)
    {
        box->repaint();
        return window.screen()
            ->grabWindow(window.winId(), box->x(), box->y(), box->width(), box->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage InPicture(QLineEdit* box)
    {
        return page->grab(box->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void ExpectSameLook(const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(OnScreen(ours), OnScreen(stock));
        EXPECT_EQ(InPicture(ours), InPicture(stock));
    }

    QWidget window;
    QWidget* page;
    QLineEdit* stock;
    EditBox* ours;
};

TEST(EditBox, LooksAsAStockBoxEnabledAndDisabledWithShortAndLongTexts)
{
    BoxPair boxes;
    struct Case {
        const char* what;
        QString text;
        bool enabled;
    };
    const Case cases[] = {
        { "short, disabled", QStringLiteral("a1a3a2a4a1"), false },
        { "short, enabled", QStringLiteral("a1a3a2a4a1"), true },
        { "long, disabled", LongTour(), false },
        { "long, enabled", LongTour(), true },
        { "cost, disabled", QStringLiteral("-2147483648"), false },
        { "empty, disabled", QString(), false },
        { "empty, enabled", QString(), true },
    };
    for (const Case& row : cases) {
        boxes.Show(row.text, row.enabled);
        boxes.ExpectSameLook(row.what);
    }
    EXPECT_GT(boxes.ours->PicturePaints(), 0) << "the disabled box paints from its picture";
}

TEST(EditBox, FollowsEveryChangeOfItsLookWhileDisabled)
{
    BoxPair boxes;
    boxes.Show(QStringLiteral("a1a2a3a4a5a1"), false);
    boxes.ExpectSameLook("before any change");
    struct Case {
        const char* what;
        std::function<void(QLineEdit&)> change;
        bool fromPicture = true;
    };
    QStyle* windowsStyle = QStyleFactory::create(QStringLiteral("Windows"));
    windowsStyle->setParent(&boxes.window);
    const Case cases[] = {
        { "new text", [](QLineEdit& box) { box.setText(QStringLiteral("a1a5a4a3a2a1")); } },
        { "palette",
            [](QLineEdit& box) {
                QPalette palette = box.palette();
                palette.setColor(QPalette::Disabled, QPalette::Base, Qt::yellow);
                palette.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGreen);
                box.setPalette(palette);
            } },
        { "font",
            [](QLineEdit& box) {
                QFont font = box.font();
                font.setPixelSize(16);
                font.setBold(true);
                box.setFont(font);
            } },
        { "size", [](QLineEdit& box) { box.resize(200, 30); } },
        { "no frame", [](QLineEdit& box) { box.setFrame(false); } },
        { "text margins", [](QLineEdit& box) { box.setTextMargins(6, 2, 0, 0); } },
        { "centred", [](QLineEdit& box) { box.setAlignment(Qt::AlignCenter); }, false },
        { "top and left", [](QLineEdit& box) { box.setAlignment(Qt::AlignTop | Qt::AlignLeft); } },
        { "long text", [](QLineEdit& box) { box.setText(LongTour()); } },
        { "selected", [](QLineEdit& box) { box.setSelection(2, 6); }, false },
        { "selection gone", [](QLineEdit& box) { box.deselect(); } },
        { "placeholder",
            [](QLineEdit& box) {
                box.setPlaceholderText(QStringLiteral("none yet"));
                box.clear();
            },
            false },
        { "text under the placeholder", [](QLineEdit& box) { box.setText(QStringLiteral("a1a2a3a4a1")); } },
        { "another style", [windowsStyle](QLineEdit& box) { box.setStyle(windowsStyle); } },
        { "style sheet", [](QLineEdit& box) { box.setStyleSheet(QStringLiteral("QLineEdit { color: red; }")); },
            false },
    };
    for (const Case& row : cases) {
        boxes.Apply(row.change);
        boxes.ExpectSameLook(row.what);
        // Shown from its start again, as every tour is, so that the picture is what shows the change.
        boxes.Apply([](QLineEdit& box) { box.setCursorPosition(0); });
        const long picturePaints = boxes.ours->PicturePaints();
        boxes.ExpectSameLook(row.what);
        if (row.fromPicture)
            EXPECT_GT(boxes.ours->PicturePaints(), picturePaints) << row.what;
    }
}

} // namespace
