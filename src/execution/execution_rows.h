// The rows of the execution window's two lists, the procedure's listing and
// the calls in progress: their texts, and what a screen reader is told of
// each row when it asks.
#pragma once

#include "execution/execution_texts.h"
#include "execution_trace.h"

#include <QString>
#include <QStringList>

#include <cstdint>

#include <functional>

class ListingDelegate;
class QListWidget;

// What a screen reader is told of the row at 0-based `row`, worked out when
// it asks, from what the window shows then: a step changes no row.
using DescribeRow = std::function<QString(int row)>;

// Where the run stands at position p of the trace: the listing's line at
// work (1-based; 0 before a pupil's program's first step) and the calls in
// progress, outermost first, as their rows write them.
struct WorkAt {
    int line = 0;
    QStringList calls;
};
WorkAt workAt(const hanoi::ExecutionTrace &trace, std::uint32_t p, Listing listing);

// The listing's lines, one row each.
void fillListingRows(QListWidget *list, const QStringList &lines, const DescribeRow &describe);
// The calls in progress, one row each. Rows are kept and rewritten where they
// changed: a step changes one or two. (A row removed under the list's cursor
// moved it, with a focus event on the list, wherever the focus was.)
void showCallRows(QListWidget *list, const QStringList &calls, const DescribeRow &describe);

// Marks `row` of `list` as the one at work (a return if `returning`),
// repainting the rows that changed and keeping it in sight. It moves
// without a word to the accessibility layer: the lists' cursors are the
// pupil's (their focus events would be read instead of the step's
// announcement; from a window in the background they would draw a screen
// reader there; and each selection event left an object behind in the
// accessibility layer).
void showRunningRow(QListWidget *list, ListingDelegate *rows, int row, bool returning);
