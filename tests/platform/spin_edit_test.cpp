/*
 * Sends real key, mouse, wheel and drop events to a SpinEdit and checks its value, its text, its
 * valueChanged signals and its beeps. The fixture places the control in a window that records
 * unhandled keys, and it routes beeps to a counter. StartAt sets the value and then begins to
 * count changes, so tests that read the count call it first. Together the cases say that the value
 * moves by single steps within 4 to 200, while typed, pasted and dropped text is refused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "platform/beep.h"
#include "platform/spin_edit.h"

namespace {

using quorvel::SpinEdit;

// Records the key presses that its child lets through.
class KeyRecorder : public QWidget {
public:
    QList<int> keysReceived;

protected:
    // Qt passes a key press on to the parent when the child leaves the event ignored, so an entry
    // here means that the spin box did not take the key.
    void keyPressEvent(QKeyEvent* event) override { keysReceived << event->key(); }
};

// Opens the protected initStyleOption to the tests, so that they can ask the style where the arrow
// buttons lie.
class TestableSpinEdit : public SpinEdit {
public:
    using SpinEdit::SpinEdit;

    QPoint ButtonCentre(QStyle::SubControl button)
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        // The rectangle is in the control's own coordinates, as QTest::mouseClick expects.
        return style()->subControlRect(QStyle::CC_SpinBox, &option, button, this).center();
    }
};

class SpinEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The handler holds a pointer to this fixture, so TearDown must replace it before the
        // fixture goes away.
        quorvel::SetBeepHandler([this] { ++beeps; });
        // The window owns the control as its Qt child, so nothing here deletes it.
        spin = new TestableSpinEdit(&window);
        spin->setRange(4, 200);
        spin->setValue(4);
        spin->setGeometry(13, 216, 121, 26);
        window.resize(200, 300);
        window.show();
    }
    void TearDown() override { quorvel::SetBeepHandler({}); }

    void StartAt(int value)
    {
        spin->setValue(value);
        // The spy is made after setValue, so the move to the starting value is not counted; it
        // also replaces the spy of an earlier case.
        changes = std::make_unique<QSignalSpy>(spin, &QSpinBox::valueChanged);
    }

    // The delta is the vertical angle in eighths of a degree, of which a usual wheel notch has
    // 120.
    void Wheel(int delta)
    {
        const QPointF centre(spin->rect().center());
        QWheelEvent event(centre, spin->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &event);
    }

    KeyRecorder window;
    TestableSpinEdit* spin = nullptr;
    int beeps = 0;
    // Null until StartAt runs. Declared after the window, so it is destroyed before the control it
    // watches.
    std::unique_ptr<QSignalSpy> changes;
};

struct RefusedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(SpinEditTest, TypedAndPastedTextChangesNothingAndBeeps)
{
    // 150 lies within the range of 4 to 200, so a paste that got through would be a valid value
    // and would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("150"));
    const RefusedKey keys[] = {
        { "digit", Qt::Key_7, Qt::NoModifier },
        { "digit after a step", Qt::Key_1, Qt::NoModifier },
        { "letter", Qt::Key_A, Qt::NoModifier },
        { "capital letter", Qt::Key_A, Qt::ShiftModifier },
        { "minus", Qt::Key_Minus, Qt::NoModifier },
        { "space", Qt::Key_Space, Qt::NoModifier },
        { "backspace", Qt::Key_Backspace, Qt::NoModifier },
        { "ctrl+v", Qt::Key_V, Qt::ControlModifier },
        { "shift+insert", Qt::Key_Insert, Qt::ShiftModifier },
    };
    for (const RefusedKey& refused : keys) {
        SCOPED_TRACE(refused.name);
        StartAt(12);
        // The counter runs on through the cases, so each key is measured against the count before
        // it and must add exactly one.
        const int beepsBefore = beeps;
        QTest::keyClick(spin, refused.key, refused.modifiers);
        EXPECT_EQ(spin->value(), 12);
        EXPECT_EQ(spin->text(), QStringLiteral("12"));
        EXPECT_EQ(changes->count(), 0);
        EXPECT_EQ(beeps, beepsBefore + 1);
    }
}

TEST_F(SpinEditTest, EditingKeysChangeNothingWithoutBeeping)
{
    const RefusedKey keys[] = {
        { "delete", Qt::Key_Delete, Qt::NoModifier },
        { "ctrl+x", Qt::Key_X, Qt::ControlModifier },
        { "ctrl+u", Qt::Key_U, Qt::ControlModifier },
        { "ctrl+z", Qt::Key_Z, Qt::ControlModifier },
    };
    for (const RefusedKey& refused : keys) {
        SCOPED_TRACE(refused.name);
        StartAt(57);
        // The selection gives delete and cut something to remove if they were let through.
        spin->selectAll();
        QTest::keyClick(spin, refused.key, refused.modifiers);
        EXPECT_EQ(spin->text(), QStringLiteral("57"));
        EXPECT_EQ(changes->count(), 0);
    }
    // The counter is not reset in the loop, so this covers the four keys together.
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditTest, EnterBeepsAndDoesNotReachTheWindow)
{
    struct Case {
        Qt::Key key;
        bool reachesWindow;
        int beeps;
    };
    // Escape is the counter-example: it reaches the window without a beep, which also shows that
    // the recorder does see keys let through.
    const Case cases[] = { { Qt::Key_Return, false, 1 }, { Qt::Key_Enter, false, 1 }, { Qt::Key_Escape, true, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(QTest::toString(c.key));
        window.keysReceived.clear();
        beeps = 0;
        StartAt(4);
        QTest::keyClick(spin, c.key);
        EXPECT_EQ(window.keysReceived.contains(c.key), c.reachesWindow);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_EQ(spin->value(), 4);
    }
}

TEST_F(SpinEditTest, ArrowKeysStepOnceWithinTheRange)
{
    struct Case {
        int from;
        Qt::Key key;
        int to;
        int changes;
    };
    // At a limit the step leaves the value alone and raises no signal, while 199 to 200 still
    // counts as a change because the limit belongs to the range.
    const Case cases[] = {
        { 4, Qt::Key_Up, 5, 1 },
        { 5, Qt::Key_Down, 4, 1 },
        { 4, Qt::Key_Down, 4, 0 },
        { 200, Qt::Key_Up, 200, 0 },
        { 199, Qt::Key_Up, 200, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << QTest::toString(c.key));
        StartAt(c.from);
        QTest::keyClick(spin, c.key);
        EXPECT_EQ(spin->value(), c.to);
        ASSERT_EQ(changes->count(), c.changes);
        // With no change expected the spy is empty, and there is no first record to read.
        if (c.changes == 1) {
            EXPECT_EQ(changes->at(0).at(0).toInt(), c.to);
        }
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditTest, ArrowButtonsStepOnceWithinTheRange)
{
    struct Case {
        int from;
        QStyle::SubControl button;
        int to;
        int changes;
    };
    const Case cases[] = {
        { 4, QStyle::SC_SpinBoxUp, 5, 1 },
        { 100, QStyle::SC_SpinBoxDown, 99, 1 },
        { 4, QStyle::SC_SpinBoxDown, 4, 0 },
        { 200, QStyle::SC_SpinBoxUp, 200, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << (c.button == QStyle::SC_SpinBoxUp ? "up" : "down"));
        StartAt(c.from);
        // The click goes through the style's button areas, unlike a direct call of stepUp or
        // stepDown.
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, spin->ButtonCentre(c.button));
        EXPECT_EQ(spin->value(), c.to);
        EXPECT_EQ(changes->count(), c.changes);
    }
}

TEST_F(SpinEditTest, PageKeysAndWheelMoveAtMostOneStep)
{
    StartAt(100);
    QTest::keyClick(spin, Qt::Key_PageUp);
    QTest::keyClick(spin, Qt::Key_PageDown);
    EXPECT_EQ(spin->value(), 100);
    // A step up followed by a step down would also end at 100; the count of zero shows that
    // neither key moved the value.
    EXPECT_EQ(changes->count(), 0);

    // An event of 360 units still moves the value by one, not by three.
    Wheel(3 * 120); // three notches in one event
    EXPECT_EQ(spin->value(), 101);
    Wheel(-120);
    EXPECT_EQ(spin->value(), 100);
    // The first 60 units are kept, and the next 60 complete the 120 of a notch, so the step comes
    // with the second event.
    Wheel(60); // half a notch waits for the other half
    EXPECT_EQ(spin->value(), 100);
    Wheel(60);
    EXPECT_EQ(spin->value(), 101);
    // The three changes are 101, 100 and 101 again; the first half notch raised none.
    EXPECT_EQ(changes->count(), 3);

    StartAt(200);
    Wheel(120);
    EXPECT_EQ(spin->value(), 200);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(SpinEditTest, ContextMenuPasteAndDroppedTextAreRefusedWithABeep)
{
    StartAt(30);
    QGuiApplication::clipboard()->setText(QStringLiteral("150"));
    // The caller owns the menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(spin->CreateContextMenu());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("&Paste"))
            paste = action;
    // The menu still offers Paste; the refusal comes when the action is triggered.
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    EXPECT_EQ(beeps, 1);

    QMimeData text;
    text.setText(QStringLiteral("150"));
    const QPointF centre(spin->rect().center());
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(spin, &enter);
    // The drag is accepted although its text will be refused, so that the drop reaches the control
    // and can beep.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(spin, &drop);
    // Taken as a copy, so a source that offered a move keeps its text.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // One beep for the paste and one more for the drop.
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(spin->text(), QStringLiteral("30"));
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(SpinEditTest, TabStillMovesTheFocus)
{
    auto* next = new QWidget(&window);
    next->setFocusPolicy(Qt::StrongFocus);
    next->show();
    // Keyboard focus needs an active window, so the test activates it and waits before it calls
    // setFocus.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    spin->setFocus();
    ASSERT_TRUE(spin->hasFocus());
    // The key goes to whichever widget has the focus, as it would from a keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(spin->hasFocus());
    // Tab and Backtab must not be taken for refused typing.
    EXPECT_EQ(beeps, 0);
}

} // namespace
