/*
 * Turns a position of the run into texts and keeps two list widgets in step with them. workAt
 * picks the line at work and the calls from the trace, for a pupil's program or the procedure.
 * fillListingRows rebuilds its list, showCallRows edits its own in place, and showRunningRow moves
 * the mark held by the ListingDelegate. Rows store a callback instead of an accessible text, so
 * the answer follows the window's state when asked.
 */
#include "execution/execution_rows.h"

#include "execution/listing_delegate.h"
#include "program_replay.h"
#include "program_run.h"

#include <QListWidget>

namespace {

// A row whose screen-reader text is worked out when asked for.
class DescribedRow : public QListWidgetItem {
public:
    DescribedRow(const QString &text, std::function<QString()> describe)
        : QListWidgetItem(text), describe_(std::move(describe))
    {
    }
    QVariant data(int role) const override
    {
        return role == Qt::AccessibleTextRole ? QVariant(describe_()) : QListWidgetItem::data(role);
    }

private:
    std::function<QString()> describe_;
};

QListWidgetItem *describedRow(const QString &text, const DescribeRow &describe, int row)
{
    // Captured by value, since the row outlives the caller's reference to the callback.
    return new DescribedRow(text, [describe, row] { return describe(row); });
}

}  // namespace

WorkAt workAt(const hanoi::ExecutionTrace &trace, std::uint32_t p, Listing listing)
{
    WorkAt work;
    if (trace.hasProgram()) {
        const int i = trace.programStepAt(p);
        if (i >= 0) {
            const std::vector<hanoi::ProgramStep> &steps = trace.programSteps();
            work.line = steps[std::size_t(i)].line;
            for (const hanoi::ProgramFrame &frame : hanoi::programFrames(steps, std::size_t(i)))
                work.calls.push_back(
                    QString::fromStdString(hanoi::programCallText(steps[std::size_t(frame.call)], frame.line)));
        }
    } else {
        const hanoi::TraceStep &step = trace.at(p);
        work.line = lineOf(hanoi::linesOf(step.kind, step.call.n), listing);
        const hanoi::CallsInProgress frames = trace.callsInProgress(p);
        for (int i = 0; i < frames.count; ++i)
            work.calls.push_back(frameText(frames.calls[i], listing));
    }
    return work;
}

void fillListingRows(QListWidget *list, const QStringList &lines, const DescribeRow &describe)
{
    list->clear();
    int row = 0;
    for (const QString &line : lines)
        list->addItem(describedRow(line, describe, row++));
}

void showCallRows(QListWidget *list, const QStringList &calls, const DescribeRow &describe)
{
    // Trimming from the end leaves the outer calls' rows, and the row numbers their callbacks
    // captured, valid. takeItem gives up ownership, hence the delete.
    while (list->count() > calls.size())
        delete list->takeItem(list->count() - 1);
    for (int i = 0; i < calls.size(); ++i) {
        const QString &text = calls[i];
        // With 2 rows and 3 calls, rows 0 and 1 are compared and row 2 is appended.
        if (i == list->count())
            list->addItem(describedRow(text, describe, i));
        else if (list->item(i)->text() != text)
            list->item(i)->setText(text);
    }
}

void showRunningRow(QListWidget *list, ListingDelegate *rows, int row, bool returning)
{
    // Read before setRunning replaces it, or the old row could not be repainted without its mark.
    const int before = rows->runningRow();
    if (rows->setRunning(row, returning)) {
        if (QListWidgetItem *old = list->item(before))
            list->viewport()->update(list->visualItemRect(old));
    }
    // item() gives null for row -1 (no line at work), so nothing is painted or scrolled.
    if (QListWidgetItem *now = list->item(row)) {
        list->viewport()->update(list->visualItemRect(now));
        list->scrollToItem(now);
    }
}
