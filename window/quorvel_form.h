#pragma once

// How a run flows through the program: a click on StartButton reaches StartButtonClick, which turns the
// button into "&Stop", locks the run controls (EnableControls), resets the run state and builds the graph
// (PrepareRun, BuildGraph) and calls the engine (RunExhaustive or RunHeuristic). The engine shows tours and
// has pending events handled through MainWindowServices, so other handlers, a Stop click among them, run
// nested inside it. When the engine returns the handler unlocks the controls, restores "&Start" and shows
// the outcome (ShowResults), which may file it in the results (AddButtonClick).

#include <memory>
#include <vector>

#include <QWidget>

#include "window/main_window_services.h"
#include "window/results_sets.h"

class QAbstractButton;
class QCloseEvent;
class QKeyEvent;

namespace Ui {
class TQuorvelForm;
}

namespace quorvel {

class TQuorvelForm : public QWidget {
    Q_OBJECT
public:
    explicit TQuorvelForm(QWidget* parent = nullptr);
    ~TQuorvelForm() override;

    // Generated controls, for the window's own modules and its tests.
    Ui::TQuorvelForm& Controls() const;

    // Sizes and labels the grid for VertexCount and shows the stored Graph or a new random one.
    void BuildGraph();
    // Locks (false) or unlocks (true) the nine run controls.
    void EnableControls(bool enable);
    // Resets the run state and the result boxes and builds the graph for the next run.
    void PrepareRun();
    // Resets the four result boxes.
    void ClearResults();
    // Shows how the last run ended: stopped, no closed tour, or found.
    void ShowResults();

    // Runs the close query alone, as a session manager's question before log-off does.
    void SessionCloseQuery();

public slots:
    // Turns to the "Graph" tab, writes the limit caption, clears TourFound and makes the stopwatch.
    void FormCreate();
    // Requests a stop of any run and leaves canClose as it is: the window may always close.
    void FormCloseQuery(bool& canClose);
    // Releases the stopwatch, or, while a run is on the stack, sets WindowClosing and leaves it to the run.
    void FormClose();
    // Withdraws "&Same Graph" at every change of the vertex count: unticked and disabled.
    void NumberSpinEditChange();
    // Locks the vertex count while "&Same Graph" is ticked and unlocks it while it is not.
    void SameGraphCheckBoxClick();
    // Files the last run's result with the algorithm selected now, replacing one for the same N.
    void AddButtonClick();
    // Enables the Reset button of the list that has just had a row added.
    void ExhaustiveViewInsert();
    void HeuristicViewInsert();
    // Empties the list and the chart points of the Reset button that was clicked.
    void ResetExhaustiveButtonClick();
    // Lets "&Add to Results" follow "&Auto" while the last result can still be filed.
    void AutoCheckBoxClick();
    // Starts a run and shows its outcome; during a run it only requests a stop.
    void StartButtonClick();
    // Switches the left axis of the flop or time chart, whichever box was clicked, to or from logarithmic.
    void Log1CheckBoxClick();
    // Switches the cost chart between flat and 3-D.
    void ViewCheckBoxClick();
    // Puts the chart of the Copy button that was clicked on the clipboard as a bitmap.
    void CopyButton1Click();
    // Asks for a file name and saves the chart of the Save button that was clicked as a bitmap file.
    void SaveButton1Click();
    // Opens the web page or a mail message, whichever label was clicked.
    void EmailLabelClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RunIsOn() const;
    void ReleaseCounter();
    ResultsSet& SelectedResultsSet();

    // Loading what the layout stores beyond what uic builds.
    void ApplyWindowFrame();
    void ApplyFontPixelSizes();
    void ApplyAutoSizes();
    void ShowDecorativePicture();
    void LoadChartSeries();
    void FillResultsSets();
    // The results set of one algorithm, with the chart series that the layout names after it.
    ResultsSet ResultsSetNamed(
        const QString& algorithm, ResultsList* list, BitButton* resetButton, TColor colour) const;
    void CentreOnScreen();

    // Keyboard: the default button and the accelerators, taken before Qt's own shortcut handling.
    bool HandleKey(QKeyEvent* key, bool overrideOnly);
    bool HandleEnter();
    bool FocusTakesNoCharacters() const;
    QAbstractButton* AcceleratorTarget(QChar letter) const;
    void FollowCheckedRadio();

    Ui::TQuorvelForm* ui;
    std::unique_ptr<MainWindowServices> services_;
    ResultsSet exhaustiveSet_;
    ResultsSet heuristicSet_;

    // The controls that carry an accelerator, in layout order: the first visible, enabled one takes a letter.
    std::vector<QAbstractButton*> acceleratedControls_;
    bool centred_ = false;
};

// The one main window, from its allocation until the program ends.
inline TQuorvelForm* QuorvelForm = nullptr;

// Set when the window closes while a run is on the stack; never cleared.
inline bool WindowClosing = false;

// How many times the window has released the stopwatch; read by tests, which expect exactly one.
inline int CounterReleases = 0;

} // namespace quorvel
