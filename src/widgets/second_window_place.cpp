/*
 * Computes a second window's place from rectangles alone, without touching a window. Sizes are
 * worked out with the frame's border included, and the border is taken off only in the result. The
 * free strips on the four sides of the main window are tried first and the largest resulting frame
 * wins. If no strip holds even the least size, a small set of places inside the screen is compared
 * by how much each covers of the areas to keep clear.
 */
#include "widgets/second_window_place.h"

#include <QMargins>

#include <algorithm>

namespace {

// Sums the overlap with each area; a part shared by two areas counts twice. The products are made
// in long long so that large rectangles cannot overflow an int.
long long covered(const QRect &frame, const std::vector<QRect> &keepClear)
{
    long long area = 0;
    for (const QRect &r : keepClear) {
        const QRect both = frame.intersected(r);
        if (!both.isEmpty())
            area += static_cast<long long>(both.width()) * both.height();
    }
    return area;
}

}  // namespace

SecondWindowPlace secondWindowPlace(const QRect &available, const QRect &main, const QMargins &margins,
                                    QSize wanted, QSize least, const std::vector<QRect> &keepClear)
{
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    // Bounded in this order, smallest never exceeds full, and full never exceeds the screen.
    const QSize full = (wanted + border).boundedTo(available.size());
    const QSize smallest = (least + border).boundedTo(full);
    const auto clampY = [&](int y, int h) {
        // The highest allowed top is the one that puts the last row on the screen's bottom edge.
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        return std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - h));
    };
    const auto clampX = [&](int x, int w) {
        return std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - w));
    };

    // Beside the main window, as wide as the room there; below or above it,
    // as tall.
    std::vector<QRect> beside;
    // QRect's right() and bottom() are the last pixels inside, so these differences count free
    // pixels. With a screen ending at 1919 and a main window ending at 1099, 820 columns are free,
    // from 1100 on.
    const int right = available.right() - main.right(), left = main.left() - available.left();
    const int below = available.bottom() - main.bottom(), above = main.top() - available.top();
    if (right >= smallest.width()) {
        const int w = std::min(full.width(), right);
        beside.emplace_back(main.right() + 1, clampY(main.top(), full.height()), w, full.height());
    }
    if (left >= smallest.width()) {
        const int w = std::min(full.width(), left);
        beside.emplace_back(main.left() - w, clampY(main.top(), full.height()), w, full.height());
    }
    if (below >= smallest.height()) {
        const int h = std::min(full.height(), below);
        beside.emplace_back(clampX(main.left(), full.width()), main.bottom() + 1, full.width(), h);
    }
    if (above >= smallest.height()) {
        const int h = std::min(full.height(), above);
        beside.emplace_back(clampX(main.left(), full.width()), main.top() - h, full.width(), h);
    }
    QRect frame;
    const bool roomBeside = !beside.empty();
    if (roomBeside) {
        // The roomiest.
        frame = *std::max_element(beside.begin(), beside.end(), [](const QRect &a, const QRect &b) {
            // On equal areas max_element keeps the first, so the order of the tests above decides:
            // right, left, below, above.
            return static_cast<long long>(a.width()) * a.height() < static_cast<long long>(b.width()) * b.height();
        });
    } else {
        // No room beside it: of the places against the screen's edges and
        // corners, at its full size or at its least, the one that covers the
        // least of what must stay in sight.
        long long best = -1;
        // Full size goes first, and a later candidate must cover strictly less to win, so the
        // window shrinks only when that uncovers something.
        for (const QSize size : {full, smallest}) {
            // The third choice lines the window up with the main window's right edge, and below
            // with its top.
            const int xs[] = {available.left(), available.right() + 1 - size.width(),
                              clampX(main.right() + 1 - size.width(), size.width())};
            const int ys[] = {available.top(), available.bottom() + 1 - size.height(),
                              clampY(main.top(), size.height())};
            for (int x : xs)
                for (int y : ys) {
                    const QRect candidate(clampX(x, size.width()), clampY(y, size.height()), size.width(),
                                          size.height());
                    const long long c = covered(candidate, keepClear);
                    if (best < 0 || c < best) {
                        best = c;
                        frame = candidate;
                    }
                }
        }
    }
    return {frame.marginsRemoved(margins), roomBeside};
}
