#include "glide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

using hanoi::glideAt;
using hanoi::glideBounds;
using hanoi::Rect;

namespace hanoi {
static std::ostream &operator<<(std::ostream &out, const Rect &r)
{
    return out << '{' << r.x << ", " << r.y << ", " << r.w << ", " << r.h << '}';
}
}  // namespace hanoi

namespace {

struct Glide {
    Rect from, to;
    int liftY;
};

// Left to right and back, from a low slot to a high one and the reverse, a
// disc resized on the way, and a disc put back where it was.
const Glide glides[] = {
    {{0, 200, 40, 10}, {300, 240, 40, 10}, 100},
    {{300, 240, 40, 10}, {0, 200, 40, 10}, 100},
    {{117, 233, 61, 13}, {5, 101, 61, 13}, 20},
    {{10, 200, 40, 10}, {310, 200, 60, 16}, 50},
    {{10, 200, 40, 10}, {10, 200, 40, 10}, 50},
};

bool inside(const Rect &r, const Rect &bounds)
{
    return r.x >= bounds.x && r.y >= bounds.y && r.x + r.w <= bounds.x + bounds.w
           && r.y + r.h <= bounds.y + bounds.h;
}

}  // namespace

TEST(Glide, StartsAndEndsExactlyOnTheSlots)
{
    for (const Glide &g : glides) {
        EXPECT_EQ(glideAt(g.from, g.to, g.liftY, 0.0), g.from) << g.from;
        EXPECT_EQ(glideAt(g.from, g.to, g.liftY, 1.0), g.to) << g.from;
        EXPECT_EQ(glideAt(g.from, g.to, g.liftY, -0.5), g.from) << g.from;
        EXPECT_EQ(glideAt(g.from, g.to, g.liftY, 1.5), g.to) << g.from;
    }
}

// 100 px up, 300 across, 140 down: the turns at 100/540 and 400/540.
TEST(Glide, LiftsStraightUpCrossesThenDrops)
{
    const Rect from{0, 200, 40, 10}, to{300, 240, 40, 10};
    EXPECT_EQ(glideAt(from, to, 100, 50.0 / 540), (Rect{0, 150, 40, 10}));
    EXPECT_EQ(glideAt(from, to, 100, 100.0 / 540), (Rect{0, 100, 40, 10}));
    EXPECT_EQ(glideAt(from, to, 100, 250.0 / 540), (Rect{150, 100, 40, 10}));
    EXPECT_EQ(glideAt(from, to, 100, 400.0 / 540), (Rect{300, 100, 40, 10}));
    EXPECT_EQ(glideAt(from, to, 100, 470.0 / 540), (Rect{300, 170, 40, 10}));
}

// Equal times, equal distances along the path, whichever leg the disc is on.
TEST(Glide, EvenSpeed)
{
    for (const Glide &g : glides) {
        if (g.from.w != g.to.w || g.from == g.to)
            continue;
        const int path = std::abs(g.from.y - g.liftY) + std::abs(g.to.x - g.from.x) + std::abs(g.to.y - g.liftY);
        const int steps = 20;
        Rect previous = g.from;
        for (int i = 1; i <= steps; ++i) {
            const Rect r = glideAt(g.from, g.to, g.liftY, double(i) / steps);
            const int travelled = std::abs(r.x - previous.x) + std::abs(r.y - previous.y);
            // Each end rounded to the pixel, so two pixels either way.
            EXPECT_NEAR(travelled, double(path) / steps, 2.0) << g.from << " step " << i;
            previous = r;
        }
    }
}

TEST(Glide, BoundsHoldTheDiscThroughTheTurns)
{
    // From 54 px up the lift to 62 px across: the corner's height is in.
    const Rect from{0, 200, 40, 10}, to{300, 240, 40, 10};
    EXPECT_EQ(glideBounds(from, to, 100, 0.1, 0.3), (Rect{0, 100, 102, 56}));
    EXPECT_EQ(glideBounds(from, to, 100, 0.3, 0.1), (Rect{0, 100, 102, 56}));
    EXPECT_EQ(glideBounds(from, to, 100, 0.0, 1.0), (Rect{0, 100, 340, 150}));

    const double spans[][2] = {{0, 1}, {0, 0.05}, {0.1, 0.3}, {0.17, 0.2}, {0.3, 0.5}, {0.7, 0.76}, {0.9, 1}, {0.5, 0.5}};
    for (const Glide &g : glides) {
        for (const auto &span : spans) {
            const Rect bounds = glideBounds(g.from, g.to, g.liftY, span[0], span[1]);
            for (int i = 0; i <= 200; ++i) {
                const double t = span[0] + (span[1] - span[0]) * i / 200;
                EXPECT_TRUE(inside(glideAt(g.from, g.to, g.liftY, t), bounds))
                    << g.from << " t " << t << " bounds " << bounds;
            }
        }
    }
}
