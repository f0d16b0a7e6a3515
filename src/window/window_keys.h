// Keys that act on a window wherever its keyboard focus is, except where the
// focused control keeps them: by default the text boxes and the notebook's
// tab strip, where keys already mean something. A view docked in the window
// with keys of its own takes them while the focus is in it, docked or
// floating.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

class WindowKeys : public QObject {
public:
    using Handler = std::function<bool(const QKeyEvent &)>;
    // Whether the focused control keeps a key for itself.
    using KeepsKey = std::function<bool(const QWidget *focused, const QKeyEvent &)>;

    // `handler` sees each key pressed in `window` that the focused control
    // does not keep, and says whether it used it.
    WindowKeys(QWidget *window, Handler handler, KeepsKey keeps = textBoxesAndTabsKeepKeys);

    static bool textBoxesAndTabsKeepKeys(const QWidget *focused, const QKeyEvent &key);
    // F6 and the views' text size (Ctrl and +, - or 0): no control keeps
    // them.
    static bool keptByNoControl(const QKeyEvent &key);

    ~WindowKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    Handler handler_;
    KeepsKey keeps_;
};
