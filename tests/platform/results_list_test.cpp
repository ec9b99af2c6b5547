/*
 * Fills, searches, edits and empties a list of four columns and checks the order of its rows,
 * their texts and the widths of the columns. A row is added empty, then gets its caption and its
 * sub-items. Rows are sorted by caption as text, so a row can move once its caption is set, and
 * the code holds on to the item instead of a row number. Tests that measure columns or type into
 * the list show it first and wait until it is exposed.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/results_list.h"

namespace {

using quorvel::ResultsList;

// A list with the columns a main window gives its results lists: two fixed, two sharing the rest.
class FourColumnList : public ResultsList {
public:
    FourColumnList()
    {
        SetColumns({ { QStringLiteral("N"), 40 }, { QStringLiteral("flop") }, { QStringLiteral("time(sec)"), 67 },
            { QStringLiteral("cost") } });
    }
};

QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// The item stays the same object when setting the caption moves its row, so the sub-items still go
// to the right one.
void AddRow(ResultsList& list, const QString& caption, const QStringList& subItems = {})
{
    QTreeWidgetItem* item = list.AddItem();
    list.SetCaption(item, caption);
    for (const QString& text : subItems)
        list.AddSubItem(item, text);
}

// Captions compare character by character and not as numbers: "10" comes before "4" because '1' is
// less than '4', and "100" falls between "10" and "12". The order of adding must not matter.
TEST(ResultsList, KeepsRowsSortedByCaptionAsText)
{
    struct Case {
        QStringList added;
        QStringList shown;
    };
    const Case cases[] = {
        { Texts({ "4", "10", "5" }), Texts({ "10", "4", "5" }) },
        { Texts({ "4", "10", "12", "100", "200" }), Texts({ "10", "100", "12", "200", "4" }) },
        { Texts({ "200", "4", "100", "12", "10" }), Texts({ "10", "100", "12", "200", "4" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added.join(QLatin1Char(',')).toStdString());
        FourColumnList list;
        for (const QString& caption : c.added)
            AddRow(list, caption, { QStringLiteral("flop of ") + caption });
        EXPECT_EQ(list.Captions(), c.shown);
        // The second column repeats the caption it was added with, which shows that a row moves as
        // a whole.
        for (int row = 0; row < list.ItemCount(); ++row)
            EXPECT_EQ(list.RowTexts(row).value(1), QStringLiteral("flop of ") + list.Captions()[row]);
    }
}

TEST(ResultsList, RowHoldsCaptionAndSubItemsInOrder)
{
    FourColumnList list;
    AddRow(list, QStringLiteral("7"), Texts({ "-2147483648", "0.0012", "351" }));
    EXPECT_EQ(list.RowTexts(0), Texts({ "7", "-2147483648", "0.0012", "351" }));
    // The value also carries the vertical alignment, so it is masked out before the comparison.
    // Numbers in the second column stand to the right, the caption does not.
    EXPECT_EQ(list.topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(list.topLevelItem(0)->textAlignment(0) & Qt::AlignRight, 0);
    // A row past the end gives an empty list.
    EXPECT_TRUE(list.RowTexts(1).isEmpty());
}

TEST(ResultsList, RaisesInsertedAtOnceForEveryAddedRow)
{
    FourColumnList list;
    QSignalSpy inserted(&list, &ResultsList::Inserted);
    for (int n = 1; n <= 3; ++n) {
        QTreeWidgetItem* item = list.AddItem();
        // The count is read straight after AddItem, while the caption is still empty: the signal
        // does not wait for the row to be filled.
        ASSERT_EQ(inserted.count(), n);
        EXPECT_EQ(inserted.last().at(0).value<QTreeWidgetItem*>(), item);
        EXPECT_TRUE(item->text(0).isEmpty());
        list.SetCaption(item, QString::number(n));
    }
    list.DeleteItem(list.FindCaption(QStringLiteral("2")));
    list.ClearItems();
    // Still the three from adding, so neither deleting a row nor clearing the list raises the
    // signal.
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(list.ItemCount(), 0);
}

TEST(ResultsList, FindsTheFirstRowWithTheWholeCaption)
{
    FourColumnList list;
    AddRow(list, QStringLiteral("10"), { QStringLiteral("first") });
    AddRow(list, QStringLiteral("5"), { QStringLiteral("earlier") });
    AddRow(list, QStringLiteral("5"), { QStringLiteral("later") });
    // Neither the beginning of a caption nor a caption with an extra space counts as a match, and
    // a search without a match gives null.
    EXPECT_EQ(list.FindCaption(QStringLiteral("1")), nullptr);
    EXPECT_EQ(list.FindCaption(QStringLiteral("10 ")), nullptr);
    ASSERT_NE(list.FindCaption(QStringLiteral("10")), nullptr);
    EXPECT_EQ(list.FindCaption(QStringLiteral("10"))->text(1), QStringLiteral("first"));
    ASSERT_NE(list.FindCaption(QStringLiteral("5")), nullptr);
    // Rows with equal captions keep the order in which they were added, so the earlier one is
    // found first. Once it is deleted, the same search finds the later one.
    EXPECT_EQ(list.FindCaption(QStringLiteral("5"))->text(1), QStringLiteral("earlier"));

    list.DeleteItem(list.FindCaption(QStringLiteral("5")));
    EXPECT_EQ(list.Captions(), Texts({ "10", "5" }));
    EXPECT_EQ(list.FindCaption(QStringLiteral("5"))->text(1), QStringLiteral("later"));
}

TEST(ResultsList, AutomaticColumnsShareTheRestWithFlopTakingTheOddPixel)
{
    // Two widths one pixel apart leave an odd and an even rest, so both cases of the division are
    // met.
    for (int width : { 233, 234 }) {
        SCOPED_TRACE(width);
        FourColumnList list;
        list.resize(width, 344);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        QHeaderView* header = list.header();
        const int left = list.viewport()->width() - 40 - 67;
        EXPECT_EQ(header->sectionSize(0), 40);
        EXPECT_EQ(header->sectionSize(2), 67);
        EXPECT_EQ(header->sectionSize(3), left / 2);
        // Halving rounds down, and the second column takes what remains: a rest of 125 gives 62
        // and 63, a rest of 126 gives 63 twice.
        EXPECT_EQ(header->sectionSize(1), left - left / 2);
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    }
}

TEST(ResultsList, ColumnsFollowTheVerticalScrollBar)
{
    FourColumnList list;
    list.resize(233, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Measured while the list is empty, so that the loss of width to the scroll bar can be seen
    // later.
    const int fullWidth = list.viewport()->width();
    for (int n = 4; n <= 40; ++n)
        AddRow(list, QString::number(n), Texts({ "1", "2", "3" }));
    // The scroll bar appears only once the event loop has laid the list out again, so the test
    // waits up to two seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.verticalScrollBar()->isVisible(); }, 2000));
    ASSERT_LT(list.viewport()->width(), fullWidth);
    const QHeaderView* header = list.header();
    // The four columns fill the narrower viewport exactly, so no horizontal scroll bar is needed.
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2) + header->sectionSize(3),
        list.viewport()->width());
    // With the next line this allows a difference of 0 or 1, the odd pixel.
    EXPECT_LE(header->sectionSize(1) - header->sectionSize(3), 1);
    EXPECT_GE(header->sectionSize(1) - header->sectionSize(3), 0);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

TEST(ResultsList, SettingsOfAReportList)
{
    FourColumnList list;
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("N"));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("flop"));
    EXPECT_EQ(list.headerItem()->text(2), QStringLiteral("time(sec)"));
    EXPECT_EQ(list.headerItem()->text(3), QStringLiteral("cost"));
    EXPECT_FALSE(list.rootIsDecorated());
    // If the header stretched its last section, it would widen the last column itself and upset
    // the even shares.
    EXPECT_FALSE(list.header()->stretchLastSection());
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
}

// The caption editor the user types in; the view has at most one open.
QLineEdit* OpenEditor(ResultsList& list)
{
    // Gives null while no caption is being edited.
    return list.viewport()->findChild<QLineEdit*>();
}

TEST(ResultsList, UserEditsTheCaptionInPlaceAndTheRowsSortAgain)
{
    FourColumnList list;
    list.resize(233, 344);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    AddRow(list, QStringLiteral("10"), Texts({ "11", "0.0001", "31" }));
    AddRow(list, QStringLiteral("4"), Texts({ "12", "0.0002", "32" }));

    // Starting on the cost column still edits the caption.
    QTreeWidgetItem* ten = list.topLevelItem(0);
    // Row 0 is "10", which sorts before "4". The current column is set to 3, far from the caption.
    list.setCurrentItem(ten, 3);
    QTest::keyClick(list.viewport(), Qt::Key_F2);
    QLineEdit* editor = OpenEditor(list);
    ASSERT_NE(editor, nullptr);
    // The first column is 40 wide, so an editor that starts left of 40 lies over the caption.
    EXPECT_LT(editor->geometry().left(), 40);
    // Selecting the old text makes the typed 5 replace it; otherwise it could be joined to the 10.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt finishes an edit ended with Return through the event loop, so the new caption is certain
    // to be in place only after this.
    QCoreApplication::processEvents();

    // The edited row drops from first to second place, since "5" sorts after "4", and takes its
    // sub-items along.
    EXPECT_EQ(list.Captions(), Texts({ "4", "5" }));
    EXPECT_EQ(list.RowTexts(1), Texts({ "5", "11", "0.0001", "31" }));
}

} // namespace
