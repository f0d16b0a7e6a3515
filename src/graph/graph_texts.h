// What the graph of positions writes: its size, how far the goal is, each
// position in words, and the names of its parts.
#pragma once

#include "board.h"
#include "graph_neighbours.h"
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

// Neighbour `rank` (from 1) of `count`, for a pupil who hears the graph:
// "Voisin 1 sur 3 : disque 1, Tour 1 vers Tour 2 ; Tour 1 : disques 4, 3,
// 2. Tour 2 : disque 1. Tour 3 : vide. 14 mouvements jusqu'au but, plus près
// du but." (or "plus loin du but", "ni plus près ni plus loin", "C'est le
// but.").
QString neighbourText(int rank, int count, hanoi::DISQUE n, const hanoi::NeighbourMove &neighbour);

// Why Enter on the graph plays no move: not in manual mode, or no neighbour
// chosen yet.
QString noAutomaticMoveText();  // "Mode automatique : Entrée ne joue qu'en mode manuel."
QString noGameMoveText();       // "Aucune partie en cours : ..."
QString noNeighbourText();      // "Choisissez d'abord un voisin avec Haut ou Bas."

// What + and − did: "Zoom 1,6 fois.", "Zoom au plus fort : 12 fois.", and at
// zoom 1 "Vue entière." (what 0 says too).
QString zoomText(double zoom, bool atMost);

enum class PanDirection { Left, Right, Up, Down };
// What Alt and an arrow did: "Vue déplacée vers la gauche.", "Déjà au bord
// gauche du graphe.", or, fitted, "Vue entière : rien à déplacer."
QString panText(PanDirection direction, bool moved, bool zoomed);
