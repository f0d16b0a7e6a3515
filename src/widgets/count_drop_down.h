// The drop-down that picks the number of discs.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>

// Picking a number throws the game under way away, so only the open list
// picks. Closed, the drop-down ignores what would change its number in
// passing: a wheel notch (left to the window, which scrolls when it is too
// small for the screen), the arrow and page keys that walk the focus
// through the window, a typed digit, which is a tower key a moment before,
// and Enter, whose second press would pick in the list the first opened.
// Alt+Down, F4 and Space open the list, as in Qt's own drop-down; there the
// arrows and Enter pick, and Escape closes it without a change. A key held
// down never picks: its repeats only reach the list it opened.
class CountDropDown : public QComboBox {
public:
    // `next` says what to do once the number is chosen.
    CountDropDown(QWidget *parent, const QString &next) : QComboBox(parent)
    {
        // Its accessible interface is chosen by its type.
        setObjectName("NbDisques");
        setAccessibleName("Nombre de disques");
        // A screen reader names the list as it opens.
        view()->setAccessibleName(accessibleName());
        // Read after its name, role and value, on the first focus too: how
        // to open it, and what to do next.
        setAccessibleDescription("Alt+Bas ouvre la liste. " + next);
        // After the list's own filter, so before it.
        view()->installEventFilter(this);
    }

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }

    void keyPressEvent(QKeyEvent *event) override
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        const bool opens = (modifiers == Qt::AltModifier && (key == Qt::Key_Down || key == Qt::Key_Up))
                           || (modifiers == Qt::NoModifier && (key == Qt::Key_F4 || key == Qt::Key_Space));
        if (opens) {
            showPopup();
            event->accept();
            return;
        }
        // Tab, Escape and the window's own keys go on to the window.
        event->ignore();
    }

    void keyReleaseEvent(QKeyEvent *event) override { event->ignore(); }

    // In the open list, the repeats of a held key are dropped before the
    // list picks on them (it picks on the shortcut check that comes before
    // each press).
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == view() && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
            && static_cast<QKeyEvent *>(event)->isAutoRepeat() && !isNavigation(*static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return QComboBox::eventFilter(watched, event);
    }

private:
    // The keys that only move through the list.
    static bool isNavigation(const QKeyEvent &key)
    {
        if (key.modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
        }
    }
};
