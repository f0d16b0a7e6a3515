#include "window_room.h"

#include <algorithm>

namespace hanoi {

namespace {

// The start of a span of `length` inside [from, from + room), as near as it
// goes to being centred on `near`; centred on the room when too long for it.
int placeSpan(int near, int length, int from, int room)
{
    if (length > room)
        return from + (room - length) / 2;
    return std::clamp(near - length / 2, from, from + room - length);
}

}  // namespace

Area placeWindow(const Area &screen, const std::vector<Area> &keepClear, Extent preferred, Extent least,
                 int nearX, int nearY)
{
    // A largest free rectangle has each side on the screen's edge or on an
    // edge of something kept clear: try every rectangle those edges make.
    std::vector<int> xs{screen.x, screen.right()}, ys{screen.y, screen.bottom()};
    for (const Area &a : keepClear) {
        if (!a.intersects(screen))
            continue;
        xs.push_back(std::clamp(a.x, screen.x, screen.right()));
        xs.push_back(std::clamp(a.right(), screen.x, screen.right()));
        ys.push_back(std::clamp(a.y, screen.y, screen.bottom()));
        ys.push_back(std::clamp(a.bottom(), screen.y, screen.bottom()));
    }
    for (std::vector<int> *edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }

    Area best{screen.x, screen.y, 0, 0};  // no room at all: everything is to be kept clear
    Area bestRoom = screen;
    long bestArea = -1;
    long bestDistance = 0;
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (std::size_t j = i + 1; j < xs.size(); ++j)
            for (std::size_t k = 0; k < ys.size(); ++k)
                for (std::size_t l = k + 1; l < ys.size(); ++l) {
                    const Area room{xs[i], ys[k], xs[j] - xs[i], ys[l] - ys[k]};
                    if (std::any_of(keepClear.begin(), keepClear.end(),
                                    [&room](const Area &a) { return a.intersects(room); }))
                        continue;
                    Area w;
                    w.width = std::min(preferred.width, room.width);
                    w.height = std::min(preferred.height, room.height);
                    w.x = placeSpan(nearX, w.width, room.x, room.width);
                    w.y = placeSpan(nearY, w.height, room.y, room.height);
                    const long area = long(w.width) * w.height;
                    const long dx = w.x + w.width / 2 - nearX, dy = w.y + w.height / 2 - nearY;
                    const long distance = dx * dx + dy * dy;
                    if (area > bestArea || (area == bestArea && distance < bestDistance)) {
                        best = w;
                        bestRoom = room;
                        bestArea = area;
                        bestDistance = distance;
                    }
                }

    if (best.width < least.width || best.height < least.height) {
        best.width = std::min(std::max(best.width, least.width), screen.width);
        best.height = std::min(std::max(best.height, least.height), screen.height);
        best.x = placeSpan(nearX, best.width, bestRoom.x, bestRoom.width);
        best.y = placeSpan(nearY, best.height, bestRoom.y, bestRoom.height);
    }
    best.x = std::clamp(best.x, screen.x, screen.right() - best.width);
    best.y = std::clamp(best.y, screen.y, screen.bottom() - best.height);
    return best;
}

}  // namespace hanoi
