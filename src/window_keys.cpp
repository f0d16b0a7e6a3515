#include "window_keys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTabBar>

WindowKeys::WindowKeys(QWidget *window, std::function<bool(const QKeyEvent &)> handler)
    : QObject(window), window_(window), handler_(std::move(handler))
{
    // Before the focused control sees the key, wherever in the window it is.
    qApp->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Once per key: when it reaches the focused control, before that control
    // (or, if it ignores the key, its parents) acts on it.
    QWidget *focus = QApplication::focusWidget();
    QWidget *receiver = focus ? focus : window_;
    if (watched != receiver || receiver->window() != window_)
        return false;
    // Text boxes move their cursor, the drop-down picks, the tab strip
    // changes page.
    if (qobject_cast<QAbstractScrollArea *>(receiver) || qobject_cast<QComboBox *>(receiver)
        || qobject_cast<QTabBar *>(receiver))
        return false;
    return handler_(*static_cast<QKeyEvent *>(event));
}
