// The manual mode's page: the six move buttons, one per ordered pair of
// towers, and the coach's controls between and below them.
#pragma once

#include "board.h"
#include "types.h"

#include <array>

class ManualCoach;
class QPushButton;
class QWidget;

struct MoveButtonLayout {
    const char *name;
    hanoi::TOUR T1, T2;
    int left, top;
    const char *caption;
};

// One button per ordered pair of towers, in three columns by source tower.
constexpr MoveButtonLayout kMoveButtonLayouts[] = {
    {"ButtonMvt12", 1, 2, 70, 26, "Tour1 --> Tour 2"},
    {"ButtonMvt13", 1, 3, 70, 82, "Tour 1 --> Tour 3"},
    {"ButtonMvt21", 2, 1, 476, 26, "Tour 2 --> Tour 1"},
    {"ButtonMvt23", 2, 3, 476, 82, "Tour 2 --> Tour 3"},
    {"ButtonMvt31", 3, 1, 868, 26, "Tour 3 --> Tour 1"},
    {"ButtonMvt32", 3, 2, 868, 74, "Tour 3 --> Tour 2"},
};
// The same buttons in reading order: the upper row, then the lower one.
constexpr int kMoveButtonReadingOrder[] = {0, 2, 4, 1, 3, 5};

using MoveButtons = std::array<std::array<QPushButton *, 4>, 4>;  // [from][to]

struct ManualPage {
    MoveButtons ButtonMvt{};
    ManualCoach *coach = nullptr;  // move count, hint, tower keys
};

// The page's controls at their designed places, in reading order for Tab.
ManualPage createManualPage(QWidget *page, const hanoi::Board &board);

// Sizes the page's controls to their font: the move buttons in their two
// rows with the count, the typed source and the hint's button between their
// columns and the hint below, across the page; a font too large for that
// puts the coach's controls in rows of their own below the buttons.
void fitManualPage(const ManualPage &page);
