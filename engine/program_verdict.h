// What the pupil is told once their program has run: its end checked
// against the puzzle, a refused move, a limit reached.
#pragma once

#include "board.h"
#include "types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hanoi {

// The first move (counted from 1) after which the distance to the whole
// tower on tower 3 does not drop, the shortest solution's distance from n
// discs on tower 1; 0 when every move brings the goal nearer. The moves
// must be legal.
std::size_t firstMoveAwayFromGoal(DISQUE n, const std::vector<MVT> &moves);

// A program that ran to its end having made `moves` (legal, from n discs on
// tower 1), moveLines[k] the line of the (k+1)-th: "Réussi : les 3 disques
// sont sur Tour 3 en 7 mouvements, le minimum.", "Réussi en 5 mouvements :
// ..., mais le minimum est 3 ; le mouvement 2 (ligne 2) est le premier qui
// s'éloigne du but.", "Terminé après 1 mouvement : ...", "Terminé sans aucun
// mouvement : hanoi a-t-elle été appelée ?" (UTF-8).
std::string finishedVerdict(DISQUE n, const std::vector<MVT> &moves, const std::vector<int> &moveLines);

// Why deplace refused a move.
enum class MoveRefusal { NotWholeNumbers, OutsideTowers, SameTower, Breaks };

// Why, without capital or full stop: "les tours sont numérotées de 1 à 3";
// for Breaks, the board's own reason for from -> to (the board before the
// move).
std::string refusalReason(MoveRefusal why, const Board &board, TOUR from, TOUR to);

// "Ligne 6, mouvement 2 : deplace(1, 3) est impossible : le disque 2 ne peut
// pas être posé sur le disque 1." `source` and `but` as the program wrote
// their values.
std::string refusedMoveVerdict(int line, std::size_t move, const std::string &source, const std::string &but,
                               const std::string &reason);

enum class ProgramLimit { Moves, Steps, Seconds, Mebibytes };

// "Arrêté après 10 000 mouvements.", "Arrêté après 200 000 étapes.",
// "Arrêté après 10 s.", "Arrêté : le programme a dépassé 256 Mio de mémoire."
std::string limitVerdict(ProgramLimit limit, long long count);

// "La récursion ne s'arrête pas : hanoi s'est appelée 1 000 fois sans
// revenir. Le cas de base est-il atteint ?" and the line of the call.
std::string recursionVerdict(const std::string &function, long long calls, int line);

// "Ligne 3 : le nom « hanoy » n'est pas défini." from the French of an
// error; without a line, the French alone with its capital.
std::string errorVerdict(int line, const std::string &french);

}  // namespace hanoi
