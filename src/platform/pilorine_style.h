// The window's controls as the platform style draws them, with two things
// made visible that a keyboard user needs to see, and their texts laid out
// once rather than at every paint. Alt pressed alone does not take the
// keyboard to the menu bar.
#pragma once

#include <QHash>
#include <QProxyStyle>
#include <QStaticText>

class PilorineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    // Captions and labels keep their text while they are repainted: a move
    // repaints several buttons, a replay step its labels. Each text is laid
    // out once per font (and width, when it wraps).
    mutable QHash<QString, QStaticText> texts_;
};
