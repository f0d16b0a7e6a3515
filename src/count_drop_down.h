// The drop-down that picks the number of discs.
#pragma once

#include <QComboBox>
#include <QWheelEvent>

// A wheel notch over the closed list would pick another number and throw the
// game under way away: the wheel is left to the window (which scrolls, when
// it is too small for the screen). Picking from the open list is unchanged.
class CountDropDown : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};
