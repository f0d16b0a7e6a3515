// Keys that act on the window wherever its keyboard focus is, except in the
// controls where keys already mean something: the text boxes and the
// notebook's tab strip.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

class WindowKeys : public QObject {
public:
    // `handler` sees each key pressed in `window` outside those controls and
    // says whether it used it.
    WindowKeys(QWidget *window, std::function<bool(const QKeyEvent &)> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    std::function<bool(const QKeyEvent &)> handler_;
};
