// The three towers, the discs on them and the rule for moving a disc.
#pragma once

#include "types.h"

#include <array>
#include <cstdint>

namespace hanoi {

// Told each time a disc is put down, so that a display can follow the board.
class PlacementObserver {
public:
    virtual void discPlaced(DISQUE d, TOUR t, std::uint8_t level) = 0;

protected:
    ~PlacementObserver() = default;
};

class Board {
public:
    // Arrays are indexed from 1, like the towers, levels and discs they hold;
    // index 0 is never used.
    // PLANCHE[t][k] is the disc at level k of tower t (level 1 is the bottom).
    // Only levels 1..HAUTEUR[t] are meaningful.
    std::array<std::array<DISQUE, NMAX + 1>, 4> PLANCHE{};
    std::array<std::uint8_t, 4> HAUTEUR{};
    DISQUE N = 0;  // discs in play

    // nullptr (the default) means nobody is watching.
    void setObserver(PlacementObserver *observer) { observer_ = observer; }

    // True when the top disc of T1 may go onto T2.
    bool MVTPOSSIBLE(TOUR T1, TOUR T2) const;

    // Takes the top disc off T; it must not be empty.
    void ENLEVE(DISQUE &D, TOUR T);

    // Puts D on top of T, without testing the move rule; T must not be full.
    void POSE(DISQUE D, TOUR T);

    // Moves the top disc of T1 onto T2, without testing the move rule.
    void FIGDEPLACE(TOUR T1, TOUR T2);

    // Clears the towers and stacks discs N..1 on tower 1.
    void EMPILE();

    // Restacks on tower 1, after the towers have been cleared.
    void stackOnFirstTower();

    void clearTowers() { HAUTEUR = {}; }

    // The top disc of t; t must not be empty.
    DISQUE top(TOUR t) const { return PLANCHE[t][HAUTEUR[t]]; }

private:
    PlacementObserver *observer_ = nullptr;
};

}  // namespace hanoi
