// Whether discs glide by default: the desktop's wish for less motion, until
// the pupil makes a choice of their own.
#pragma once

#include <cstdint>
#include <optional>

namespace hanoi {

// What the desktop says about animations; each unknown when it is not set or
// could not be read.
struct DesktopMotion {
    // GNOME's enable-animations (org.gnome.desktop.interface).
    std::optional<bool> enableAnimations;
    // KDE's AnimationDurationFactor (kdeglobals): 0 makes every animation
    // instant.
    std::optional<double> animationDurationFactor;
    // org.freedesktop.appearance reduced-motion: 0 no preference, 1 reduce.
    std::optional<std::uint32_t> reducedMotion;
};

// Off when any of them asks for no motion; on otherwise, nothing known
// included.
bool desktopAllowsAnimation(const DesktopMotion &desktop);

// The pupil's stored choice, once there is one; else the desktop's wish.
bool animateDiscs(std::optional<bool> storedChoice, const DesktopMotion &desktop);

}  // namespace hanoi
