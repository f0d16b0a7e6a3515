#include "pilorine_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

void PilorineStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    // Fusion highlights a menu bar item only while its menu is open, and the
    // window's commands have no menu: the item under the mouse or chosen
    // with the keyboard looked like all the others. It is drawn as an open
    // menu's item is.
    if (element == CE_MenuBarItem && (option->state & State_Selected)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem selected = *item;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
    }

    // Qt marks the focused control only once the keyboard has moved the
    // focus; the window also gives it by its own commands ("Mode manuel",
    // "Indice"), so the mark shows whenever a button or check box has the
    // focus, with a ring around buttons that reads at a glance.
    if ((element == CE_PushButton || element == CE_CheckBox) && (option->state & State_HasFocus)) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton focused = *button;
            focused.state |= State_KeyboardFocusChange;
            QProxyStyle::drawControl(element, &focused, painter, widget);
            if (element == CE_PushButton) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
                painter->setBrush(Qt::NoBrush);
                painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
                painter->restore();
            }
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
