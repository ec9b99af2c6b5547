// The window's keyboard: focus at start, tab order, the default button and the accelerators.
#include <vector>

#include <QCheckBox>
#include <QTabBar>

#include <qcustomplot.h>

#include "platform/chart.h"
#include "window_fixture.h"

namespace quorvel {
namespace {

using test::RejectDialog;
using test::WindowFixture;
using Keyboard = WindowFixture;

// Sends key presses to the form and checks where the focus goes, which buttons are clicked and how
// many beeps sound. The Page values are tab indices for setCurrentIndex, so they must follow the
// order of the tabs. Tests begin with the focus on a vertex count of 4 and with "&Same Graph"
// disabled. Several controls share a letter, and which one answers depends on what is enabled and
// which page is on view, so tests arrange both before pressing a key.
enum Page { GraphPage = 0, ResultsPage = 1, FlopPage = 2, TimePage = 3, CostPage = 4 };

TEST_F(Keyboard, EnterAtStartOnlyBeeps)
{
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    ASSERT_EQ(Focused(), Ui().NumberSpinEdit);
    PressKey(Qt::Key_Return);
    // The keypad's Enter is a separate key code in Qt, so it is tried as well; each of the two
    // presses must beep once.
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(starts.count(), 0);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(Ui().AlgoLabel->text(), QStringLiteral("Welcome"));
    EXPECT_EQ(Ui().NumberSpinEdit->value(), 4);
}

TEST_F(Keyboard, TabThenEnterRunsTheHeuristicForFourVertices)
{
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Ui().StartButton);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(starts.count(), 1);
    EXPECT_EQ(Ui().AlgoLabel->text(), QStringLiteral("Heuristic Algorithm"));
    EXPECT_EQ(Ui().DiscLabel->text(), QStringLiteral("for 4 Nodes"));
    // Four vertices plus the label column.
    EXPECT_EQ(Ui().GraphGrid->ColCount(), 5);
    EXPECT_EQ(Ui().StartButton->text(), QStringLiteral("&Start"));
}

TEST_F(Keyboard, TabVisitsTheControlsInStoredOrder)
{
    const auto& ui = Ui();
    // The focus stop is the tab bar inside the page control, so it has to be looked up as a child.
    auto* tabs = ui.PageControl->findChild<QTabBar*>();
    // Disabled controls and the unselected algorithm item are passed over.
    const QWidget* expected[] = { ui.StartButton, ui.AutoCheckBox, ui.HeuristicRadioButton, ui.FlopEdit, ui.TimeEdit,
        tabs, ui.GraphGrid, ui.TourEdit, ui.CostEdit, ui.NumberSpinEdit };
    // Ten presses make a full round: the last expected control is the vertex count, where the
    // focus began.
    for (const QWidget* next : expected) {
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next) << (next ? next->objectName().toStdString() : "") << " expected, focus on "
                                   << (Focused() ? Focused()->objectName().toStdString() : "nothing");
    }
}

TEST_F(Keyboard, TabReachesAddAndSameGraphOnceEnabled)
{
    Ui().AddButton->setEnabled(true);
    Ui().SameGraphCheckBox->setEnabled(true);
    // Only the selected radio button is a tab stop, so this one now takes the place of the
    // heuristic item.
    Ui().ExhaustiveRadioButton->setChecked(true);
    const QWidget* expected[] = { Ui().StartButton, Ui().AddButton, Ui().AutoCheckBox, Ui().ExhaustiveRadioButton,
        Ui().SameGraphCheckBox, Ui().FlopEdit };
    for (const QWidget* next : expected) {
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next) << next->objectName().toStdString();
    }
}

// A chart tab's controls with the letter that acts on its check box.
struct ChartPage {
    int page;
    Chart* chart;
    QCheckBox* checkBox;
    BitButton* copy;
    BitButton* save;
    Qt::Key letter;
};

class KeyboardOnCharts : public WindowFixture {
protected:
    std::vector<ChartPage> Pages() const
    {
        const auto& ui = Ui();
        return {
            { FlopPage, ui.FlopChart, ui.Log1CheckBox, ui.CopyButton1, ui.SaveButton1, Qt::Key_L },
            { TimePage, ui.TimeChart, ui.Log2CheckBox, ui.CopyButton2, ui.SaveButton2, Qt::Key_L },
            { CostPage, ui.CostChart, ui.ViewCheckBox, ui.CopyButton3, ui.SaveButton3, Qt::Key_V },
        };
    }
};

TEST_F(KeyboardOnCharts, TabGoesFromTheTabsToTheChartFirst)
{
    auto* tabs = Ui().PageControl->findChild<QTabBar*>();
    for (const ChartPage& page : Pages()) {
        SCOPED_TRACE(page.chart->objectName().toStdString());
        Ui().PageControl->setCurrentIndex(page.page);
        tabs->setFocus(Qt::TabFocusReason);
        for (const QWidget* next : { static_cast<QWidget*>(page.chart), static_cast<QWidget*>(page.checkBox),
                 static_cast<QWidget*>(page.copy), static_cast<QWidget*>(page.save) }) {
            PressKey(Qt::Key_Tab);
            EXPECT_EQ(Focused(), next) << next->objectName().toStdString() << " expected, focus on "
                                       << (Focused() ? Focused()->objectName().toStdString() : "nothing");
        }
        PressKey(Qt::Key_Tab, Qt::ShiftModifier);
        PressKey(Qt::Key_Tab, Qt::ShiftModifier);
        PressKey(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), page.chart) << "Shift+Tab comes back to the chart";
    }
}

TEST_F(KeyboardOnCharts, ClickFocusesTheChartAndBareLettersWorkFromIt)
{
    for (const ChartPage& page : Pages()) {
        SCOPED_TRACE(page.chart->objectName().toStdString());
        Ui().PageControl->setCurrentIndex(page.page);
        Ui().NumberSpinEdit->setFocus();
        QTest::mouseClick(page.chart->Plot(), Qt::LeftButton, {}, page.chart->Plot()->rect().center());
        ASSERT_EQ(Focused(), page.chart);
        const bool ticked = page.checkBox->isChecked();
        PressKey(page.letter);
        EXPECT_NE(page.checkBox->isChecked(), ticked);
        EXPECT_EQ(Focused(), page.checkBox);
    }
    EXPECT_FALSE(Ui().FlopChart->LeftAxisLogarithmic());
    EXPECT_FALSE(Ui().TimeChart->LeftAxisLogarithmic());
    EXPECT_TRUE(Ui().CostChart->View3D());
}

TEST_F(Keyboard, EnterClicksTheFocusedPushButtonInsteadOfStart)
{
    Ui().PageControl->setCurrentIndex(ResultsPage);
    // A disabled button cannot take the focus, and neither can one on a hidden page, so both steps
    // come before setFocus.
    Ui().ResetHeuristicButton->setEnabled(true);
    Ui().ResetHeuristicButton->setFocus();
    QSignalSpy resets(Ui().ResetHeuristicButton, &QAbstractButton::clicked);
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(starts.count(), 0);
}

TEST_F(Keyboard, EnterOnControlsThatDoNotTakeItClicksStart)
{
    const std::pair<int, QWidget*> places[] = {
        { GraphPage, Ui().AutoCheckBox },
        { GraphPage, Ui().HeuristicRadioButton },
        { GraphPage, Ui().FlopEdit },
        { GraphPage, Ui().GraphGrid },
        { ResultsPage, Ui().HeuristicView },
        { FlopPage, Ui().Log1CheckBox },
        { CostPage, Ui().CostChart },
    };
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    int expected = 0;
    for (const auto& [page, control] : places) {
        SCOPED_TRACE(control->objectName().toStdString());
        Ui().PageControl->setCurrentIndex(page);
        control->setFocus();
        ASSERT_EQ(Focused(), control);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(starts.count(), ++expected);
    }
    EXPECT_FALSE(Ui().AutoCheckBox->isChecked());
}

TEST_F(Keyboard, TypedDigitsBeepAndChangeNothing)
{
    QSignalSpy changes(Ui().NumberSpinEdit, &QSpinBox::valueChanged);
    for (Qt::Key digit : { Qt::Key_1, Qt::Key_2, Qt::Key_9 })
        PressKey(digit);
    EXPECT_EQ(Ui().NumberSpinEdit->value(), 4);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(beeps, 3);
}

TEST_F(Keyboard, ArrowsStopAtTheLimitsWithoutAnEvent)
{
    SpinEdit* spin = Ui().NumberSpinEdit;
    // The enabled box acts as a second detector, because a change of the vertex count would
    // disable it.
    Ui().SameGraphCheckBox->setEnabled(true);
    QSignalSpy changes(spin, &QSpinBox::valueChanged);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(spin->value(), 4);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(Ui().SameGraphCheckBox->isEnabled());

    spin->setValue(200);
    // setValue itself raised a change and disabled the box, so the spy is cleared and the box
    // enabled again before the upper limit is tried.
    changes.clear();
    Ui().SameGraphCheckBox->setEnabled(true);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(spin->value(), 200);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(Ui().SameGraphCheckBox->isEnabled());

    // A step that does move, from 200 to 199, shows that both detectors react.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(spin->value(), 199);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(Ui().SameGraphCheckBox->isEnabled());
}

// Both controls answer to A. The check box takes the first press and the second one too, ticking
// and then unticking, although the focus is already on it.
TEST_F(Keyboard, AltANeverReachesAddToResults)
{
    Ui().AddButton->setEnabled(true);
    QSignalSpy adds(Ui().AddButton, &QAbstractButton::clicked);
    PressKey(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(Ui().AutoCheckBox->isChecked());
    EXPECT_EQ(Focused(), Ui().AutoCheckBox);
    PressKey(Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(Ui().AutoCheckBox->isChecked());
    EXPECT_EQ(adds.count(), 0);
}

// A disabled control gives up its letter, which then falls to the button.
TEST_F(Keyboard, AltAReachesAddOnlyWhileAutoIsDisabled)
{
    Ui().AddButton->setEnabled(true);
    Ui().AutoCheckBox->setEnabled(false);
    QSignalSpy adds(Ui().AddButton, &QAbstractButton::clicked);
    PressKey(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(adds.count(), 1);
}

TEST_F(Keyboard, AltSOnAChartTabSavesThatChartWhileSameGraphIsDisabled)
{
    const std::pair<int, BitButton*> pages[] = {
        { FlopPage, Ui().SaveButton1 },
        { TimePage, Ui().SaveButton2 },
        { CostPage, Ui().SaveButton3 },
    };
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    for (const auto& [page, save] : pages) {
        SCOPED_TRACE(save->objectName().toStdString());
        Ui().PageControl->setCurrentIndex(page);
        QSignalSpy saves(save, &QAbstractButton::clicked);
        bool dialogShown = false;
        // The handler is registered before the key press because the dialog opens while that press
        // is being handled.
        OnNextModal([&dialogShown](QWidget* dialog) {
            dialogShown = true;
            RejectDialog(dialog);
        });
        PressKey(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(saves.count(), 1);
        EXPECT_TRUE(dialogShown);
        Reactivate();
        // Pressed again, the same control takes it: shared letters do not cycle.
        OnNextModal(RejectDialog);
        PressKey(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(saves.count(), 2);
        // No dialog may stay open, or it would block the form for the next page's presses.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        Reactivate();
    }
    // Start shares the letter S, yet none of the six presses may reach it.
    EXPECT_EQ(starts.count(), 0);
    EXPECT_FALSE(Ui().SameGraphCheckBox->isChecked());
}

// With all three holders of S available, the check box comes before both the chart's save button
// and Start. The second press unticks it and so unlocks the vertex count.
TEST_F(Keyboard, AltSTogglesSameGraphWhileItIsEnabled)
{
    Ui().PageControl->setCurrentIndex(FlopPage);
    Ui().SameGraphCheckBox->setEnabled(true);
    QSignalSpy saves(Ui().SaveButton1, &QAbstractButton::clicked);
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    PressKey(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(Ui().SameGraphCheckBox->isChecked());
    EXPECT_EQ(Focused(), Ui().SameGraphCheckBox);
    EXPECT_FALSE(Ui().NumberSpinEdit->isEnabled());
    PressKey(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(Ui().SameGraphCheckBox->isChecked());
    EXPECT_TRUE(Ui().NumberSpinEdit->isEnabled());
    EXPECT_EQ(saves.count(), 0);
    EXPECT_EQ(starts.count(), 0);
}

TEST_F(Keyboard, AltSStartsARunWhenNoChartTabIsOnView)
{
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    for (int page : { GraphPage, ResultsPage }) {
        Ui().PageControl->setCurrentIndex(page);
        PressKey(Qt::Key_S, Qt::AltModifier);
        // A run leaves "&Same Graph" enabled, and then the letter would be its.
        Ui().SameGraphCheckBox->setEnabled(false);
    }
    // One start per page: with no save button on view and the check box disabled, Start is the
    // only taker left.
    EXPECT_EQ(starts.count(), 2);
}

TEST_F(Keyboard, RunStartedFromTheVertexCountGivesItTheFocusBack)
{
    ASSERT_EQ(Focused(), Ui().NumberSpinEdit);
    PressKey(Qt::Key_S, Qt::AltModifier);
    // Shows that the run really took place, so the focus check below is not passed by a press that
    // did nothing.
    ASSERT_EQ(Ui().DiscLabel->text(), QStringLiteral("for 4 Nodes"));
    EXPECT_EQ(Focused(), Ui().NumberSpinEdit);
    // Created after the first run, so it counts only the Enter press, which the spin edit must
    // keep from Start.
    QSignalSpy starts(Ui().StartButton, &QAbstractButton::clicked);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(starts.count(), 0);
}

TEST_F(Keyboard, AcceleratorsActOnTheirControls)
{
    PressKey(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(Ui().ExhaustiveRadioButton->isChecked());
    EXPECT_EQ(Focused(), Ui().ExhaustiveRadioButton);
    PressKey(Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(Ui().HeuristicRadioButton->isChecked());

    Ui().PageControl->setCurrentIndex(TimePage);
    PressKey(Qt::Key_L, Qt::AltModifier);
    EXPECT_FALSE(Ui().Log2CheckBox->isChecked());
    // The box on the hidden page stays ticked: L reaches only the page on view, and the chart's
    // axis follows that page's box.
    EXPECT_TRUE(Ui().Log1CheckBox->isChecked());
    EXPECT_FALSE(Ui().TimeChart->LeftAxisLogarithmic());

    Ui().PageControl->setCurrentIndex(CostPage);
    PressKey(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(Ui().ViewCheckBox->isChecked());
    EXPECT_TRUE(Ui().CostChart->View3D());

    Ui().PageControl->setCurrentIndex(ResultsPage);
    Ui().ResetHeuristicButton->setEnabled(true);
    QSignalSpy resets(Ui().ResetHeuristicButton, &QAbstractButton::clicked);
    PressKey(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(Keyboard, AltWithAnUnusedLetterDoesNothing)
{
    QSignalSpy changes(Ui().NumberSpinEdit, &QSpinBox::valueChanged);
    PressKey(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(Focused(), Ui().NumberSpinEdit);
    EXPECT_EQ(changes.count(), 0);
}

// The steps build on each other, as the box keeps its state from one press to the next.
TEST_F(Keyboard, BareLetterActsWhileTheFocusTakesNoCharacters)
{
    PressKey(Qt::Key_A);
    EXPECT_FALSE(Ui().AutoCheckBox->isChecked()) << "the spin edit takes typed characters";
    EXPECT_EQ(beeps, 1);

    Ui().StartButton->setFocus();
    PressKey(Qt::Key_A);
    EXPECT_TRUE(Ui().AutoCheckBox->isChecked());
    EXPECT_EQ(Focused(), Ui().AutoCheckBox);

    Ui().FlopEdit->setFocus();
    PressKey(Qt::Key_A);
    // Still ticked from the step before; had the letter acted as an accelerator, it would have
    // unticked the box.
    EXPECT_TRUE(Ui().AutoCheckBox->isChecked()) << "an edit box takes typed characters";

    Ui().GraphGrid->setFocus();
    // Shift does not stop a bare letter from acting, and the grid lets it through.
    PressKey(Qt::Key_E, Qt::ShiftModifier);
    EXPECT_TRUE(Ui().ExhaustiveRadioButton->isChecked());
}

} // namespace
} // namespace quorvel
