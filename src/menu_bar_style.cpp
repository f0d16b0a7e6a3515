/*
 * Adds the sunken state to a selected menu bar item and leaves the rest of the drawing to the base
 * style.
 */
#include "menu_bar_style.h"

#include <QStyleOptionMenuItem>

void SelectedMenuBarItemStyle::drawControl(ControlElement element, const QStyleOption *option,
                                           QPainter *painter, const QWidget *widget) const
{
    if (element == CE_MenuBarItem && (option->state & State_Selected)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // Drawn as if pressed, the look an open menu's item has.
            QStyleOptionMenuItem selected = *item;
            // The option is const and belongs to the caller, so the state is added to a copy.
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
