// What a screen reader hears coming into one of the execution window's
// views: the row at work, not only the view's name and size.
#pragma once

#include <QModelIndex>

#include <functional>

class QAbstractItemView;

// Coming into `view`, its cursor starts on `start()` (when given and
// valid), then a screen reader hears the current row. Qt speaks of a row
// only when it becomes current with the focus in the view, and the view's
// own focus is told after that: the row becomes current again once it has
// been. The start is set without a word, and before the event that brought
// the focus is handled, so that a click still puts the cursor where it is.
void sayRowOnFocus(QAbstractItemView *view, std::function<QModelIndex()> start = {});

// Makes `change` (which moves the view's current row or removes rows)
// without a word to the accessibility layer: the current row and the rows
// are the replay's, and the step's announcement says where it went; a
// focus event from a view, even the one the pupil is in, would be read
// instead of it.
void changeQuietly(QAbstractItemView *view, const std::function<void()> &change);
