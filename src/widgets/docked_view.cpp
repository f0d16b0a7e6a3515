/*
 * Ties a view's visibility to its dock: setVisible opens or closes the dock, and the event filter
 * installed by putIn turns the dock's Close event into closed(). Without a dock, the view shows
 * and hides like a plain widget.
 */
#include "widgets/docked_view.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>

QDockWidget *DockedView::dock() const
{
    return qobject_cast<QDockWidget *>(parentWidget());
}

void DockedView::putIn(QDockWidget *holder)
{
    puttingIn_ = true;
    holder->setWidget(this);
    puttingIn_ = false;
    holder->installEventFilter(this);
}

bool DockedView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dock() && event->type() == QEvent::Close)
        closed();
    return QWidget::eventFilter(watched, event);
}

void DockedView::setVisible(bool visible)
{
    if (puttingIn_) {
        QWidget::setVisible(visible);
        return;
    }
    if (visible && !contentsMade())
        createContents();
    QDockWidget *holder = dock();
    if (!holder) {
        QWidget::setVisible(visible);
        return;
    }
    if (visible) {
        QWidget::setVisible(true);
        holder->show();
    } else {
        // close() sends the Close event that eventFilter watches for; hide() would not.
        holder->close();
    }
}

bool DockedView::focusNextPrevChild(bool next)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return QWidget::focusNextPrevChild(next);
    // Walks the focus ring until it returns to the starting control, skipping widgets outside the
    // view.
    for (QWidget *w = next ? focus->nextInFocusChain() : focus->previousInFocusChain(); w && w != focus;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Reports success even with no other stop, so the focus stays put.
    return true;
}
