// Where a second window of the program opens: beside the main window where
// the screen has room, else where it hides as little as it can of what the
// pupil must see in the main window; always inside the screen, title bar
// and all.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

struct SecondWindowPlace {
    QRect contents;       // the window's geometry, its frame not included
    bool beside = false;  // beside the main window, covering none of it
};

// `main` is the main window's frame, `margins` the frame's border around a
// window's contents (left, top, right, bottom, as the main window has them),
// `wanted` and `least` the contents' sizes, and `keepClear` the areas, in
// screen coordinates, not to cover.
SecondWindowPlace secondWindowPlace(const QRect &available, const QRect &main, const QMargins &margins, QSize wanted,
                                    QSize least, const std::vector<QRect> &keepClear);
