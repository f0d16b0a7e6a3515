// What the graph of positions writes: its size, how far the goal is, each
// position in words, and the names of its parts.
#pragma once

#include "board.h"
#include "types.h"

#include <QString>

#include <cstdint>

// "3 disques : 27 positions, 39 mouvements possibles entre elles."
QString graphSizeText(hanoi::DISQUE n);

// "Au moins 7 mouvements jusqu'au but.", "Au moins 1 mouvement jusqu'au
// but.", "Le but est atteint."
QString distanceText(std::uint32_t moves);

// The towers, bottom to top, then the distance to the goal: "Tour 1 :
// disques 3, 2. Tour 2 : vide. Tour 3 : disque 1. Au moins 5 mouvements
// jusqu'au but."
QString positionText(const hanoi::Board &board, std::uint32_t moves, QChar between = QLatin1Char(' '));

// The label of the sub-triangle where disc n is on tower t: "disque 4 sur
// Tour 1".
QString largestDiscText(hanoi::DISQUE n, hanoi::TOUR t);

// A count in French, thousands apart: "19 683" (a no-break space).
QString frenchNumber(std::uint32_t value);
