// How readable one colour is on another, by the WCAG 2 contrast ratio.
#pragma once

#include <cstdint>

namespace hanoi {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

// From 1 (same luminance) to 21 (black on white).
double contrastRatio(Rgb a, Rgb b);

// The ratio WCAG asks for ordinary text.
constexpr double kReadableContrast = 4.5;

// The preferred colour for text on the fill if it is readable there, else
// white or black, whichever reads better.
Rgb readableTextColour(Rgb preferred, Rgb fill);

}  // namespace hanoi
