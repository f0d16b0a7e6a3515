/*
 * Presents a combo box to assistive tools with its accessible name as name and its current text as
 * both value and readable text. Nothing is cached: queries read the live widget, and the popup's
 * view serves as the single child.
 */
#include "speech/count_drop_down_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

CountDropDownAccessible::CountDropDownAccessible(QComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{
}

QComboBox *CountDropDownAccessible::combo() const
{
    // The cast holds because the constructor accepts only a QComboBox.
    return static_cast<QComboBox *>(widget());
}

QString CountDropDownAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return widget()->accessibleName();
    case QAccessible::Value:
        return combo()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State CountDropDownAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    // Derived from expanded, so exactly one of the two is set.
    s.collapsed = !s.expanded;
    return s;
}

int CountDropDownAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *CountDropDownAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
}

int CountDropDownAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Mirrors child(): 0 for the list, -1 for another object or null.
    return child && child->object() == combo()->view() ? 0 : -1;
}

QStringList CountDropDownAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void CountDropDownAccessible::doAction(const QString &actionName)
{
    // Both actions open the list; other names do nothing.
    if (actionName == showMenuAction() || actionName == pressAction())
        combo()->showPopup();
}

void *CountDropDownAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the text interface is a second base, and its address may differ from that
    // of the object once passed as void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void CountDropDownAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString CountDropDownAccessible::text(int startOffset, int endOffset) const
{
    // endOffset is exclusive: on "12", offsets 0 and 1 give "1".
    return combo()->currentText().mid(startOffset, endOffset - startOffset);
}

int CountDropDownAccessible::characterCount() const
{
    return int(combo()->currentText().size());
}

QRect CountDropDownAccessible::characterRect(int) const
{
    return {};
}

int CountDropDownAccessible::offsetAtPoint(const QPoint &) const
{
    // No character geometry is offered, so no point maps to an offset.
    return -1;
}

QString CountDropDownAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}
