// What the window says to a screen reader when something changes that has
// no focus of its own: a move, a replay step, a hint, a verdict.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A screen reader (Orca, through AT-SPI) speaks a label's new text only when
// the label has the focus. A hidden object whose accessible role is
// Notification, renamed with the text and "shown" to the accessibility
// layer, is spoken once, whatever has the focus, also from an inactive
// window; it is never shown on screen. Inside a status bar (never shown
// either) it is spoken without the word "notification" first.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget *window);

    // Says `text` once the action that caused it is over: all an action
    // says goes out as one announcement (two sent close together cut each
    // other off).
    void say(const QString &text);
    // Says `text` instead of what the action said so far.
    void sayInstead(const QString &text);
    // Says `text` before all else the action says, even what it says
    // instead of the rest: a pause, then what the command that paused did.
    void sayFirst(const QString &text);

    // Says the last announcement again, for a pupil who missed it.
    void sayAgain() { sayInstead(last_); }
    // What was said no longer holds (another mode started): there is
    // nothing to say again.
    void forget() { last_.clear(); }

    // The last announcement sent.
    QString last() const { return last_; }

private:
    void send();

    QWidget *notification_ = nullptr;
    QString first_;
    QString pending_;
    QString last_;
    bool scheduled_ = false;
};

// The accessible roles the toolkit does not give by itself: the announcer's
// Notification, a named panel for the views docked in the window (the
// execution view, the graph of positions, the pupil's program), the drop-downs named by their labels,
// and the notebook's pages as property pages in a stack that is only layout.
// Installed once, before those objects are first asked for.
void installAccessibleRoles();

// The roles above that a widget asks for itself, where it is named: before
// its accessible interface is first made. The disc count's drop-down gets
// its role by its type.
enum class AccessibleRole {
    View,           // a view docked in a window, named by its title
    NamedDropDown,  // a drop-down named by its label, its value read as a value
};
void askForAccessibleRole(QWidget *widget, AccessibleRole role);
