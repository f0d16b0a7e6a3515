#include "window/window_keys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>

WindowKeys::WindowKeys(QWidget *window, Handler handler, KeepsKey keeps)
    : QObject(window), window_(window), handler_(std::move(handler)), keeps_(std::move(keeps))
{
    // Before the focused control sees the key, wherever in the window it is.
    qApp->installEventFilter(this);
}

// Text boxes move their cursor, the tab strip changes page. (The closed
// drop-down only opens its list: the other keys act as anywhere else.)
bool WindowKeys::textBoxesAndTabsKeepKeys(const QWidget *focused, const QKeyEvent &)
{
    return qobject_cast<const QAbstractScrollArea *>(focused) || qobject_cast<const QTabBar *>(focused);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Once per key: when it reaches the focused control, before that control
    // (or, if it ignores the key, its parents) acts on it.
    QWidget *focus = QApplication::focusWidget();
    QWidget *receiver = focus ? focus : window_;
    // A hidden window takes no keys, even where the platform has left it
    // the focus (the execution window, hidden by a disc-count pick, would
    // step a solution no longer on the board).
    if (watched != receiver || receiver->window() != window_ || !window_->isVisible())
        return false;
    // A hidden window keeps its focus widget, which keys sent to it still
    // reach: a closed execution window must not step a replay that is gone.
    if (!window_->isVisible())
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (keeps_(receiver, key))
        return false;
    return handler_(key);
}
