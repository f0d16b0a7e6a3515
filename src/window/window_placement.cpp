/*
 * Fits a window to its screen's available area, by its own size first and by its framed size once
 * there is one.
 */
#include "window/window_placement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

void placeOnScreen(QWidget *window, const QPoint &designed)
{
    const QRect available = window->screen()->availableGeometry();
    if (available.contains(QRect(designed, window->size()))) {
        window->move(designed);
        return;
    }
    window->move(available.topLeft());
    window->resize(window->size().boundedTo(available.size()));
}

void keepFrameOnScreen(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (available.contains(frame))
        return;
    // What the frame adds: resize() leaves the frame out, so its share comes off the limit.
    const QSize border = frame.size() - window->size();
    window->move(available.topLeft());
    window->resize(window->size().boundedTo(available.size() - border));
}
