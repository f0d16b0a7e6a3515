#include "window_room.h"

#include <gtest/gtest.h>

#include <string>

using hanoi::Area;
using hanoi::Extent;

namespace {

std::string text(const Area &a)
{
    return std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(a.width) + "x"
           + std::to_string(a.height);
}

bool inside(const Area &a, const Area &screen)
{
    return a.x >= screen.x && a.y >= screen.y && a.right() <= screen.right() && a.bottom() <= screen.bottom();
}

}  // namespace

// The main window's towers, its notebook and the execution window, on
// screens with and without room: the window goes where it covers none of
// them and gets the most of the size it wants, as near to the main window
// as that room allows.
TEST(WindowRoom, OpensWhereNothingIsCovered)
{
    const Extent preferred{640, 600}, least{320, 240};
    const struct {
        const char *what;
        Area screen;
        std::vector<Area> keepClear;
        Area expected;
    } cases[] = {
        {"an empty screen: the size wanted, centred on the main window",
         {0, 0, 1600, 1000}, {}, {308, 200, 640, 600}},
        {"beside the main window, on its right",
         {0, 0, 1600, 1000}, {{28, 250, 1200, 290}, {84, 570, 1088, 248}}, {1228, 200, 372, 600}},
        {"the execution window on the right: above the towers",
         {0, 0, 1600, 1000},
         {{28, 250, 1200, 290}, {84, 570, 1088, 248}, {740, 120, 860, 750}},
         {100, 0, 640, 250}},
        {"a large screen: the whole size wanted, below rather than further away on the right",
         {0, 0, 2560, 1440}, {{28, 250, 1200, 290}, {84, 570, 1088, 248}}, {308, 818, 640, 600}},
        {"what is off the screen is not in the way",
         {0, 0, 1600, 1000}, {{-500, -500, 100, 100}, {2000, 0, 100, 100}}, {308, 200, 640, 600}},
    };
    for (const auto &c : cases) {
        const Area placed = hanoi::placeWindow(c.screen, c.keepClear, preferred, least, 628, 500);
        EXPECT_EQ(text(placed), text(c.expected)) << c.what;
        EXPECT_TRUE(inside(placed, c.screen)) << c.what;
        for (const Area &a : c.keepClear)
            EXPECT_FALSE(placed.intersects(a)) << c.what << ": covers " << text(a);
    }
}

// No room holds the least size: the window still gets it, on the screen,
// from the best room outward.
TEST(WindowRoom, TakesItsLeastSizeWhenThereIsNoRoom)
{
    const Area screen{0, 0, 800, 600};
    const std::vector<Area> keepClear{{0, 100, 800, 500}};  // all but a strip 100 high
    const Area placed = hanoi::placeWindow(screen, keepClear, {640, 600}, {320, 240}, 400, 300);
    EXPECT_EQ(text(placed), text({80, 0, 640, 240}));

    // Everything covered: centred on the screen as near as it can be.
    const Area full = hanoi::placeWindow(screen, {screen}, {640, 600}, {320, 240}, 400, 300);
    EXPECT_EQ(text(full), text({240, 180, 320, 240}));

    // A screen smaller than the least size: the screen.
    const Area small{0, 0, 300, 200};
    EXPECT_EQ(text(hanoi::placeWindow(small, {}, {640, 600}, {320, 240}, 0, 0)), text(small));
}
