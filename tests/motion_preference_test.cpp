/*
 * Runs one table of desktop settings through desktopAllowsAnimation() and animateDiscs(),
 * expecting both to agree while the pupil has made no choice, and animateDiscs() to follow that
 * choice once there is one. In the table a single setting against motion is enough to stop it, and
 * unknown settings leave it on.
 */
#include "motion_preference.h"

#include <gtest/gtest.h>

#include <optional>

using hanoi::DesktopMotion;

TEST(MotionPreference, DesktopWishThenPupilsChoice)
{
    const std::nullopt_t unknown = std::nullopt;
    // A factor of 0.5 still animates, only 0.0 stops it: {true, 0.0, 0u} expects false although
    // the other two settings allow motion.
    const struct {
        DesktopMotion desktop;
        bool animated;
    } cases[] = {
        {{unknown, unknown, unknown}, true},
        {{true, unknown, unknown}, true},
        {{false, unknown, unknown}, false},
        {{unknown, 0.0, unknown}, false},
        {{unknown, 0.5, unknown}, true},
        {{unknown, 1.0, unknown}, true},
        {{unknown, unknown, 0u}, true},
        {{unknown, unknown, 1u}, false},
        {{true, 1.0, 0u}, true},
        {{true, 0.0, 0u}, false},
        {{true, 1.0, 1u}, false},
        {{false, 1.0, 0u}, false},
    };
    for (const auto &c : cases) {
        const std::string which = ::testing::PrintToString(c.desktop.enableAnimations) + " "
                                  + ::testing::PrintToString(c.desktop.animationDurationFactor) + " "
                                  + ::testing::PrintToString(c.desktop.reducedMotion);
        EXPECT_EQ(hanoi::desktopAllowsAnimation(c.desktop), c.animated) << which;
        EXPECT_EQ(hanoi::animateDiscs(std::nullopt, c.desktop), c.animated) << which;
        // Once the pupil has chosen, the choice wins either way.
        EXPECT_TRUE(hanoi::animateDiscs(true, c.desktop)) << which;
        EXPECT_FALSE(hanoi::animateDiscs(false, c.desktop)) << which;
    }
}
