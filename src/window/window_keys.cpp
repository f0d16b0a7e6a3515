#include "window/window_keys.h"

#include "widgets/count_drop_down.h"
#include "window/command_keys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace {

// The windows and views with keys of their own.
std::vector<const QWidget *> &withKeys()
{
    static std::vector<const QWidget *> all;
    return all;
}

// The window or view whose keys a key pressed on `w` is: the nearest that
// holds it, through the docks.
const QWidget *keysOf(const QWidget *w)
{
    const std::vector<const QWidget *> &all = withKeys();
    for (; w; w = w->parentWidget())
        if (std::find(all.begin(), all.end(), w) != all.end())
            return w;
    return nullptr;
}

}  // namespace

WindowKeys::WindowKeys(QWidget *window, Handler handler, KeepsKey keeps)
    : QObject(window), window_(window), handler_(std::move(handler)), keeps_(std::move(keeps))
{
    // Before the focused control sees the key, wherever in the window it is.
    qApp->installEventFilter(this);
    withKeys().push_back(window);
}

WindowKeys::~WindowKeys()
{
    std::vector<const QWidget *> &all = withKeys();
    all.erase(std::remove(all.begin(), all.end(), window_), all.end());
}

bool WindowKeys::keptByNoControl(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (key.key() == Qt::Key_F6)
        return modifiers == Qt::NoModifier;
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_0:
    case Qt::Key_Agrave:
        return true;
    default:
        return false;
    }
}

// Text boxes move their cursor, the tab strip changes page. A closed
// drop-down keeps Home and End, its first and last items, but the disc
// count's, which ignores them (its number changes only from its open list);
// the other keys act as anywhere else. Full screen is the window's
// wherever the focus is.
bool WindowKeys::textBoxesAndTabsKeepKeys(const QWidget *focused, const QKeyEvent &key)
{
    if (isFullScreenKey(key))
        return false;
    if ((key.key() == Qt::Key_Home || key.key() == Qt::Key_End) && qobject_cast<const QComboBox *>(focused))
        return !dynamic_cast<const CountDropDown *>(focused);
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
    if (watched != receiver || keysOf(receiver) != window_ || !window_->isVisible())
        return false;
    // A hidden window keeps its focus widget, which keys sent to it still
    // reach: a closed execution window must not step a replay that is gone.
    if (!window_->isVisible())
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (!keptByNoControl(key) && keeps_(receiver, key))
        return false;
    return handler_(key);
}
