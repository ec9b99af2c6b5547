// The edit box looks on the screen exactly as a stock QLineEdit of the same size, font, state and text, also
// after its look or what lies beneath it changes.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include "platform/edit_box.h"

namespace {

using quorvel::EditBox;

// Gives 694 characters: 692 for a1 to a200 and 2 for the closing a1. That is far wider than the
// boxes, so the text is cut off at the edge.
QString LongTour()
{
    QString tour;
    for (int vertex = 1; vertex <= 200; ++vertex)
        tour += QStringLiteral("a") + QString::number(vertex);
    return tour + QStringLiteral("a1");
}

// A stock box and ours, one above the other on a tab's page as in the main window, given the same settings.
class BoxPair {
public:
    // Both boxes have the same size and the same left edge, and lie on the same page, so what is
    // beneath them is alike. The window owns the tabs, the page and the boxes through their
    // parents, which keeps the plain pointers valid as long as the pair lives.
    BoxPair()
    {
        window.resize(420, 160);
        tabs = new QTabWidget(&window);
        tabs->setGeometry(0, 0, 420, 160);
        page = new QWidget;
        tabs->addTab(page, QStringLiteral("Graph"));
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
        // An ASSERT would return from the function, which a constructor does not allow, so a
        // failed wait is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Every setting goes to both boxes through here, so a difference in look can only come from
    // the class of the box.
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
            // Setting a text leaves the cursor at its end, which scrolls a long text to its last
            // characters. Moving the cursor to 0 brings the start back into view.
            box.setCursorPosition(0);
        });
    }

    // The box as the screen shows it after a synchronous paint: the window's buffer.
    QImage OnScreen(QLineEdit* box)
    {
        // Paints at once instead of waiting for the event loop, so the grab that follows sees the
        // present state.
        box->repaint();
        // The grab takes coordinates within the window, while the box knows its place on the page,
        // hence the mapping.
        const QPoint at = box->mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), box->width(), box->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The images must be equal pixel for pixel, with no tolerance. Our box is painted and grabbed
    // before the stock one.
    void ExpectSameLook(const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(OnScreen(ours), OnScreen(stock));
    }

    QWidget window;
    QTabWidget* tabs;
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
    // The rows run on the same pair of boxes, so each one also tests the change from the state
    // before it, such as from disabled to enabled with the same text.
    for (const Case& row : cases) {
        boxes.Show(row.text, row.enabled);
        boxes.ExpectSameLook(row.what);
    }
    // Equal looks alone would also pass if the box painted like a stock one every time. The count
    // shows that the picture was really used.
    EXPECT_GT(boxes.ours->PicturePaints(), 0) << "the disabled box paints from its picture";
}

// The changes pile up, so the order of the rows matters: the selection is made in one row and
// removed in the next, and the size of 200 by 30 holds from its row onward.
TEST(EditBox, FollowsEveryChangeOfItsLookWhileDisabled)
{
    BoxPair boxes;
    boxes.Show(QStringLiteral("a1a2a3a4a5a1"), false);
    boxes.ExpectSameLook("before any change");
    struct Case {
        const char* what;
        std::function<void(QLineEdit&)> change;
        // False drops the demand that the second paint comes from the picture, as for centred
        // text, a selection, a placeholder or a style sheet. The look is compared all the same.
        bool fromPicture = true;
    };
    QStyle* windowsStyle = QStyleFactory::create(QStringLiteral("Windows"));
    // Setting a style on a widget does not hand over ownership, so the window is made the owner
    // and deletes it.
    windowsStyle->setParent(&boxes.window);
    const Case cases[] = {
        { "new text", [](QLineEdit& box) { box.setText(QStringLiteral("a1a5a4a3a2a1")); } },
        { "palette",
            [](QLineEdit& box) {
                QPalette palette = box.palette();
                // The boxes are disabled, so only colours of the disabled group can be seen.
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
        // Checked before the cursor is moved. For the long text this compares the end of the tour,
        // where setText leaves the cursor, and the second check below compares its start.
        boxes.ExpectSameLook(row.what);
        // Shown from its start again, as every tour is, so that the picture is what shows the change.
        boxes.Apply([](QLineEdit& box) { box.setCursorPosition(0); });
        // Read after the cursor has moved and just before the next paint, so that a higher count
        // can only come from the paints that follow.
        const long picturePaints = boxes.ours->PicturePaints();
        boxes.ExpectSameLook(row.what);
        if (row.fromPicture) {
            EXPECT_GT(boxes.ours->PicturePaints(), picturePaints) << row.what;
        }
    }
}

// Nothing is set on the boxes themselves here. What changes is the window, the page or the tab in
// front, and a picture kept from before the change would show the old surroundings.
TEST(EditBox, ShowsWhatItsParentsPaintBeneathItAfterTheyChange)
{
    BoxPair boxes;
    boxes.Show(QStringLiteral("a1a2a3a4a5a1"), false);
    boxes.ExpectSameLook("before any change");
    struct Case {
        const char* what;
        std::function<void(BoxPair&)> change;
    };
    const Case cases[] = {
        { "window palette",
            [](BoxPair& pair) {
                QPalette palette = pair.window.palette();
                // Without a group the colour is set for all of them, including the disabled one in
                // which the boxes are drawn.
                palette.setColor(QPalette::Window, Qt::cyan);
                palette.setColor(QPalette::Base, Qt::magenta);
                pair.window.setPalette(palette);
            } },
        { "page filled",
            [](BoxPair& pair) {
                QPalette palette = pair.page->palette();
                palette.setColor(QPalette::Window, Qt::darkYellow);
                pair.page->setPalette(palette);
                // A child widget does not fill its background by itself, so the new palette colour
                // shows on the page only with this switched on.
                pair.page->setAutoFillBackground(true);
            } },
        { "page shown again",
            [](BoxPair& pair) {
                pair.tabs->addTab(new QWidget, QStringLiteral("Results"));
                pair.tabs->setCurrentIndex(1);
                // Lets the page really be hidden before it is brought back; otherwise the two
                // switches could pass without a paint in between.
                QCoreApplication::processEvents();
                pair.tabs->setCurrentIndex(0);
            } },
        { "window deactivated",
            [](BoxPair& pair) {
                // The second window lives only until the end of this function, after the first has
                // been asked to become active again.
                QWidget other;
                other.show();
                other.activateWindow();
                QCoreApplication::processEvents();
                pair.window.activateWindow();
            } },
    };
    for (const Case& row : cases) {
        row.change(boxes);
        // Delivers the events the change has posted, so that both boxes have heard of it before
        // they are compared.
        QCoreApplication::processEvents();
        boxes.ExpectSameLook(row.what);
        // The check above may have had to draw the picture anew. The one below must then find it
        // usable, which the count confirms.
        const long picturePaints = boxes.ours->PicturePaints();
        boxes.ExpectSameLook(row.what);
        EXPECT_GT(boxes.ours->PicturePaints(), picturePaints) << row.what;
    }
}

TEST(EditBox, APictureOfItLooksAsOneOfAStockBox)
{
    // Rendered into a picture before it was ever on the screen, and again after: the box draws its look once.
    for (bool shownFirst : { false, true }) {
        QLineEdit stock;
        EditBox ours;
        // The list needs one common pointer type, hence the cast of the derived box. Both boxes
        // are windows of their own here, without a page beneath them.
        for (QLineEdit* box : { &stock, static_cast<QLineEdit*>(&ours) }) {
            box->resize(361, 24);
            box->setText(QStringLiteral("a1a3a2a4a1"));
            box->setCursorPosition(0);
            box->setEnabled(false);
            if (shownFirst) {
                box->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            }
        }
        // The second grab may come from what the first one left behind, and must look the same.
        // With the outer loop this makes four comparisons.
        for (int grab = 0; grab < 2; ++grab)
            EXPECT_EQ(ours.grab().toImage(), stock.grab().toImage()) << "grab " << grab << ", shown " << shownFirst;
    }
}

} // namespace
