// The rows of the execution window's two lists, the procedure's listing and
// the calls in progress: their texts, and what a screen reader is told of
// each row when it asks.
#pragma once

#include "execution/execution_texts.h"
#include "execution_trace.h"

#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;

// What a screen reader is told of the row at 0-based `row`, worked out when
// it asks, from what the window shows then: a step changes no row.
using DescribeRow = std::function<QString(int row)>;

// The listing's lines, one row each.
void fillListingRows(QListWidget *list, const QStringList &lines, const DescribeRow &describe);
// The calls in progress, one row each. Rows are kept and rewritten where they
// changed: a step changes one or two. (A row removed under the list's cursor
// moved it, with a focus event on the list, wherever the focus was.)
void showCallRows(QListWidget *list, const QStringList &calls, const DescribeRow &describe);
