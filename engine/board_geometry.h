// Where the board's pieces stand, in pixels of the window's client area:
// x from the left edge, y downwards. The window, the board view and the
// pointer all place things from these.
#pragma once

#include "types.h"

#include <array>

namespace hanoi {

// The board's width, and the top of the band where the towers are played.
constexpr int BOARD_WIDTH = 1200;
constexpr int BOARD_TOP = 100;

// The x of each tower's axis, indexed by tower (index 0 unused).
constexpr std::array<int, 4> TOWER_AXES{0, 200, 600, 1000};
// Each tower owns a band this wide, centred on its axis.
constexpr int COLUMN_WIDTH = TOWER_AXES[2] - TOWER_AXES[1];

constexpr int BASE = 350;          // bottom edge of every stack
constexpr int DISCEPAISSEUR = 25;  // height of every disc

// Half the width of disc d: the sizes grow in equal steps.
constexpr int discHalfWidth(DISQUE d) { return 20 * d; }

}  // namespace hanoi
