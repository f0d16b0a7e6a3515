// Where a window opens beside the others: on the screen, over none of what
// the pupil is using, as near to it as it can.
#pragma once

#include <vector>

namespace hanoi {

// A rectangle in screen pixels: x, y its top left corner.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }  // one past the last column
    int bottom() const { return y + height; }
    bool intersects(const Area &o) const
    {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
};

struct Extent {
    int width = 0, height = 0;
};

// The frame of a window that wants `preferred` and needs at least `least`.
// The room for it is the free rectangle of `screen`, over none of
// `keepClear`, where the window gets the most of its preferred area (ties
// go to the nearest); there it is as large as the room allows up to
// `preferred`, as near to `near` as the room allows. Where no room holds
// `least`, it still gets `least` (within the screen) in the best room, and
// covers what it must.
Area placeWindow(const Area &screen, const std::vector<Area> &keepClear, Extent preferred, Extent least,
                 int nearX, int nearY);

}  // namespace hanoi
