/*
 * Checks the contrast ratio of two colours, then the choice of a text colour that stays readable
 * on navy.
 */
#include "contrast.h"

#include <gtest/gtest.h>

using hanoi::Rgb;

TEST(Contrast, RatiosOfKnownPairs)
{
    const Rgb white{255, 255, 255}, black{0, 0, 0}, navy{0, 0, 128}, darkGrey{0x3D, 0x3D, 0x3D};
    // Black and white give the maximum, (1 + 0.05) / (0 + 0.05) = 21, in either order, so the
    // lighter colour must always be the numerator.
    EXPECT_NEAR(hanoi::contrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(hanoi::contrastRatio(white, black), 21.0, 1e-9);
    EXPECT_NEAR(hanoi::contrastRatio(navy, navy), 1.0, 1e-9);
    EXPECT_NEAR(hanoi::contrastRatio(white, navy), 16.0, 0.05);
    EXPECT_NEAR(hanoi::contrastRatio(darkGrey, navy), 1.47, 0.01);
}

TEST(Contrast, DiscNumbersStayReadableOnNavy)
{
    const Rgb navy{0, 0, 128};
    struct Case {
        const char *scheme;
        Rgb base, expected;
    };
    // A readable base is kept and another becomes white: the 0x3D grey reaches only about 1.47 on
    // navy, white about 16.
    const Case cases[] = {
        {"light scheme: its white", {255, 255, 255}, {255, 255, 255}},
        {"light scheme: a pale yellow", {255, 255, 220}, {255, 255, 220}},
        {"dark scheme: its grey gives way to white", {0x3D, 0x3D, 0x3D}, {255, 255, 255}},
        {"dark scheme: black gives way to white", {0, 0, 0}, {255, 255, 255}},
    };
    for (const Case &c : cases) {
        const Rgb got = hanoi::readableTextColour(c.base, navy);
        EXPECT_TRUE(got.red == c.expected.red && got.green == c.expected.green && got.blue == c.expected.blue)
            << c.scheme;
        // Kept and replaced colours alike must reach the threshold.
        EXPECT_GE(hanoi::contrastRatio(got, navy), hanoi::kReadableContrast) << c.scheme;
    }
}
