#include "widgets/docked_view.h"

#include <QDockWidget>

QDockWidget *DockedView::dock() const
{
    return qobject_cast<QDockWidget *>(parentWidget());
}

void DockedView::putIn(QDockWidget *holder)
{
    puttingIn_ = true;
    holder->setWidget(this);
    puttingIn_ = false;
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
        holder->close();
    }
}
