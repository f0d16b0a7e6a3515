// The replay's texts: the chain of calls behind a move, what a jump by whole
// calls did, the items of the tree of calls.
#pragma once

#include "call_ranges.h"
#include "types.h"

#include <QString>

#include <cstdint>

// "hanoi(m, s, t, b)", as the lesson writes a call.
QString callText(const hanoi::HanoiCall &call);

// The calls of hanoi that recorded move k of the solution for n discs,
// outermost first, ending with the move itself, joined by arrows. A call
// never breaks across rows: its commas are followed by no-break spaces, and
// an arrow stays with the call before it.
QString callChainText(hanoi::DISQUE n, std::uint32_t k);

// What a jump by whole calls did: the call played, or the single move of
// `disc`; "Annulé : " first when it was undone.
QString blockText(const hanoi::CallJump &jump, hanoi::MVT move, hanoi::DISQUE disc, bool undone);

// "Mouvement j : deplace(s, b), disque d", a move in the tree of calls.
QString moveItemText(std::uint32_t j, hanoi::MVT move, hanoi::DISQUE disc);

// A move as said while playing, short enough to keep up with the moves:
// "5 : disque 1, 3 vers 1."
QString playedMoveText(std::uint32_t k, hanoi::MVT move, hanoi::DISQUE disc);

// Said once at the start of a play whose steps are not said (moves, or
// instructions): "Les mouvements ne sont pas dits pendant la lecture ; P met
// en pause."
QString stepsNotSaidText(bool instructions);

// Where Home and End took the replay, for the ear: "Début : aucun
// mouvement joué sur 15.", "Fin : mouvement 15 sur 15."
QString replayEndText(bool end, std::uint32_t total);

// The automatic mode chosen again: "Mode automatique : la solution
// recommence au début, 15 mouvements."
QString restartedText(std::uint32_t total);

// What the pupil is asked while playing waits for a guess: "À toi :
// devine le mouvement 5.", "À toi : devine l'appel."
QString guessAskedText(std::uint32_t k);
QString callGuessAskedText();
