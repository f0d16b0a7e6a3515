// Placing the window's controls at their designed geometry, grown to the
// font they are drawn in.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

// A control of the static layout, named and placed.
template <typename Control>
Control *placed(Control *control, const char *name, QRect geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// A label whose text wraps at words, from its top left corner.
QLabel *wrappedLabel(QWidget *page, const char *name, QRect geometry);

// The size a button needs for a caption it will show, whatever it shows now.
QSize sizeForCaption(QPushButton *button, const QString &caption);

// The height a word-wrapped label needs for the longest of its texts.
int wrappedHeight(const QLabel *label, int width, const QString &text);

// The designed geometry, widened and heightened, never narrowed, to the size
// the control needs.
void setGeometryAtLeast(QWidget *control, QRect design, QSize needed);

// A control of a page with its designed geometry and the size its text needs.
struct Placed {
    QWidget *control;
    QRect design;
    QSize needed;
};
using PlacedRows = std::vector<std::vector<Placed>>;

// Places rows of controls top to bottom. A row keeps its designed top unless
// the row above, grown by a larger font, reaches down to it; then it keeps
// its designed distance below that row.
void flowRows(const PlacedRows &rows);

// Keeps each row inside the page's width: a control that would run past
// `right` moves left, pushing the controls on its left, never closer than
// `gap` to its neighbour. Says whether every row fits without overlapping.
bool fitRowsInWidth(const PlacedRows &rows, int right, int gap);

class QComboBox;
// The least height, from `designHeight` up, at which the drop-down's field
// shows a whole row of its font. (Its size hint asks for a pixel of air
// above and below the row besides.)
int dropDownHeight(QComboBox *combo, int designHeight);
