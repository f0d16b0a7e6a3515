/*
 * Settles whether discs are animated from a stored choice or, failing that, from three optional
 * desktop settings.
 */
#include "motion_preference.h"

namespace hanoi {

bool desktopAllowsAnimation(const DesktopMotion &desktop)
{
    // An unset optional never equals a value, so an unknown setting does not turn motion off.
    if (desktop.enableAnimations == false)
        return false;
    if (desktop.animationDurationFactor == 0.0)
        return false;
    return desktop.reducedMotion != 1u;
}

bool animateDiscs(std::optional<bool> storedChoice, const DesktopMotion &desktop)
{
    return storedChoice.value_or(desktopAllowsAnimation(desktop));
}

}  // namespace hanoi
