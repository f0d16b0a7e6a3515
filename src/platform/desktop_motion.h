// What the desktop says about animations, read from the XDG desktop portal
// on the session bus, without waiting for it.
#pragma once

#include "motion_preference.h"

#include <functional>

class QObject;

// Asks the portal's Settings for GNOME's, KDE's and the freedesktop
// motion settings; `heard` is called, on the GUI thread, with all that is
// known each time an answer comes. No bus, no portal or no key: it is never
// called, and animations stay on. Answers after `context` is gone are
// dropped.
void readDesktopMotion(QObject *context, std::function<void(const hanoi::DesktopMotion &)> heard);
