/*
 * Reduces each colour to a relative luminance, compares two of them as a ratio, and uses that
 * ratio to choose a text colour.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace hanoi {

namespace {

// sRGB channel to linear light.
double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(Rgb c)
{
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

}  // namespace

double contrastRatio(Rgb a, Rgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Dividing the lighter by the darker makes argument order irrelevant. White and black give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableTextColour(Rgb preferred, Rgb fill)
{
    if (contrastRatio(preferred, fill) >= kReadableContrast)
        return preferred;
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    // A tie goes to white.
    return contrastRatio(white, fill) >= contrastRatio(black, fill) ? white : black;
}

}  // namespace hanoi
