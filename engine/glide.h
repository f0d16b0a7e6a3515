// The path of a disc gliding from its slot to another: straight up to a
// height above the stacks, across to above its new tower, then down into
// place, at an even speed.
#pragma once

namespace hanoi {

// A rectangle in pixels, y growing downwards.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

inline bool operator==(const Rect &a, const Rect &b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
inline bool operator!=(const Rect &a, const Rect &b) { return !(a == b); }

// The disc's rectangle at time t (0 to 1; outside, the nearer end) of its
// glide from `from` to `to`, its top edge lifted to `liftY` on the way. The
// three legs share the time in proportion to their lengths. Exactly `from`
// at 0 and `to` at 1; in between the disc is centred on its path.
Rect glideAt(const Rect &from, const Rect &to, int liftY, double t);

// The smallest rectangle holding every position of the disc between times
// t0 and t1 (in either order): what to repaint between two frames.
Rect glideBounds(const Rect &from, const Rect &to, int liftY, double t0, double t1);

}  // namespace hanoi
