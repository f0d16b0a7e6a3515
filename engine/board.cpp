/*
 * Moves discs by editing one array of discs and one height per tower. Placements made here all go
 * through POSE, so the observer hears of the initial stacking too.
 */
#include "board.h"

namespace hanoi {

bool Board::MVTPOSSIBLE(TOUR T1, TOUR T2) const
{
    if (HAUTEUR[T1] == 0)
        return false;
    if (HAUTEUR[T2] == 0)
        return true;
    return top(T1) < top(T2);
}

void Board::ENLEVE(DISQUE &D, TOUR T)
{
    // Only the height drops; the old entry stays in PLANCHE.
    D = top(T);
    --HAUTEUR[T];
}

void Board::POSE(DISQUE D, TOUR T)
{
    ++HAUTEUR[T];
    PLANCHE[T][HAUTEUR[T]] = D;
    if (observer_)
        observer_->discPlaced(D, T, HAUTEUR[T]);
}

void Board::FIGDEPLACE(TOUR T1, TOUR T2)
{
    DISQUE D = 0;
    ENLEVE(D, T1);
    POSE(D, T2);
}

void Board::EMPILE()
{
    clearTowers();
    stackOnFirstTower();
}

void Board::stackOnFirstTower()
{
    for (DISQUE d = N; d >= 1; --d)
        POSE(d, 1);
}

}  // namespace hanoi
