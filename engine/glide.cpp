#include "glide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hanoi {

namespace {

// The path of the disc's top centre, as lengths along it.
struct Path {
    double fromX, toX;  // centres
    double up, across, down, total;
};

Path pathOf(const Rect &from, const Rect &to, int liftY)
{
    Path p;
    p.fromX = from.x + from.w / 2.0;
    p.toX = to.x + to.w / 2.0;
    p.up = std::abs(from.y - liftY);
    p.across = std::abs(p.toX - p.fromX);
    p.down = std::abs(to.y - liftY);
    p.total = p.up + p.across + p.down;
    return p;
}

Rect united(const Rect &a, const Rect &b)
{
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

}  // namespace

Rect glideAt(const Rect &from, const Rect &to, int liftY, double t)
{
    if (!(t > 0))
        return from;
    if (t >= 1)
        return to;
    const Path p = pathOf(from, to, liftY);
    const double s = t * p.total;
    double centre = p.fromX, top = from.y;
    if (p.total == 0) {
        // Nowhere to go: only the size may change.
    } else if (s <= p.up) {
        top = from.y + (liftY - from.y) * (s / p.up);
    } else if (s <= p.up + p.across) {
        centre = p.fromX + (p.toX - p.fromX) * ((s - p.up) / p.across);
        top = liftY;
    } else {
        centre = p.toX;
        top = liftY + (to.y - liftY) * ((s - p.up - p.across) / p.down);
    }
    // Edges rounded one by one, so that each moves monotonically along a leg
    // and the glide's bounds hold every frame.
    const double w = from.w + (to.w - from.w) * t;
    const double h = from.h + (to.h - from.h) * t;
    const double left = centre - w / 2;
    Rect r;
    r.x = int(std::lround(left));
    r.y = int(std::lround(top));
    r.w = int(std::lround(left + w)) - r.x;
    r.h = int(std::lround(top + h)) - r.y;
    return r;
}

Rect glideBounds(const Rect &from, const Rect &to, int liftY, double t0, double t1)
{
    const double lo = std::clamp(std::min(t0, t1), 0.0, 1.0);
    const double hi = std::clamp(std::max(t0, t1), 0.0, 1.0);
    Rect bounds = united(glideAt(from, to, liftY, lo), glideAt(from, to, liftY, hi));
    // Along a leg every edge moves one way, so only the ends of the span and
    // the turns within it can be extreme.
    const Path p = pathOf(from, to, liftY);
    if (p.total > 0) {
        for (double turn : {p.up / p.total, (p.up + p.across) / p.total}) {
            if (turn > lo && turn < hi)
                bounds = united(bounds, glideAt(from, to, liftY, turn));
        }
    }
    return bounds;
}

}  // namespace hanoi
