// The window's controls as the platform style draws them, with two things
// made visible that a keyboard user needs to see.
#pragma once

#include <QProxyStyle>

class PilorineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
