// A row that must stay in sight when its view changes size.
#pragma once

#include <QModelIndex>

#include <functional>

class QAbstractItemView;

// Scrolls `view` back to `row()` each time its viewport is resized: a
// window made smaller, or laid out after the row was scrolled to (a window
// shown for the first time gets its final size only then).
void keepInViewWhenResized(QAbstractItemView *view, std::function<QModelIndex()> row);
