/*
 * Files one run's result in a list and chart series, or clears them all. Filing removes an earlier
 * point with the same n, adds the new points and replaces the list row last, so a repeated n
 * overwrites instead of piling up. No state is held here: changes go through the pointers of the
 * set passed in, which must all be set.
 */
#include "window/results_sets.h"

#include <QString>

#include "window/time_text.h"

namespace quorvel {

namespace {

// Deletes the point for n at one index in all three source series; the line series follow their sources.
void RemoveEarlierPoint(const ResultsSet& set, double n)
{
    const int count = set.flopPoint->Count();
    for (int index = 0; index < count; ++index) {
        // Exact comparison works because n comes from a 32-bit integer, which a double holds
        // without rounding. The index found is reused for timePoint and costBar, so the three
        // series must keep their points in the same order.
        if (set.flopPoint->XValue(index) == n) {
            set.flopPoint->Delete(index);
            set.timePoint->Delete(index);
            set.costBar->Delete(index);
            return;
        }
    }
}

void AddPoints(const ResultsSet& set, double n, std::int32_t flop, double seconds, std::int32_t cost)
{
    set.flopPoint->AddXY(n, static_cast<double>(flop), QString(), set.colour);
    set.timePoint->AddXY(n, seconds, QString(), set.colour);
    set.costBar->AddXY(n, static_cast<double>(cost), QString(), set.colour);
}

void ReplaceRow(const ResultsSet& set, const QString& caption, std::int32_t flop, double seconds, std::int32_t cost)
{
    if (QTreeWidgetItem* earlier = set.list->FindCaption(caption))
        set.list->DeleteItem(earlier);
    QTreeWidgetItem* row = set.list->AddItem();
    set.list->SetCaption(row, caption);
    set.list->AddSubItem(row, QString::number(flop));
    set.list->AddSubItem(row, QString::fromStdString(TimeText(seconds)));
    set.list->AddSubItem(row, QString::number(cost));
}

} // namespace

void FileResult(const ResultsSet& set, std::int32_t n, std::int32_t flop, double seconds, std::int32_t cost)
{
    const double x = static_cast<double>(n);
    RemoveEarlierPoint(set, x);
    AddPoints(set, x, flop, seconds, cost);
    ReplaceRow(set, QString::number(n), flop, seconds, cost);
}

void ResetResults(const ResultsSet& set)
{
    set.list->ClearItems();
    set.resetButton->setEnabled(false);
    set.flopLine->Clear();
    set.flopPoint->Clear();
    set.timeLine->Clear();
    set.timePoint->Clear();
    set.costBar->Clear();
}

} // namespace quorvel
