// Menu bar commands that show when they are selected.
#pragma once

#include <QProxyStyle>

// Fusion highlights a menu bar item only while its menu is open, and these
// commands have no menu: the item under the mouse or chosen with the keyboard
// looked like all the others. This style draws it highlighted.
class SelectedMenuBarItemStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
