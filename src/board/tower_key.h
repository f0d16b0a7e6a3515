// Which keys name the towers.
#pragma once

#include "types.h"

class QKeyEvent;

// The tower a key names, or 0: the keys of the top row that type 1, 2 and 3,
// whatever the layout (on a French keyboard they type & é " without Shift
// and 1 2 3 with it), and the keypad's 1, 2 and 3. With Ctrl, Alt or Meta
// held, no key names a tower.
hanoi::TOUR towerOfKey(const QKeyEvent &key);

// Shift, Ctrl, Alt and the like, pressed on their own.
bool isModifierKey(const QKeyEvent &key);
