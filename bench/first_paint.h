// Ends the process once a window's first paint pass is over, so that a whole
// process, from exec to its first picture, can be measured from outside
// (callgrind, hyperfine, /usr/bin/time).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The children are painted in the same pass; this runs after it.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *window_;
    bool seen_ = false;
};
