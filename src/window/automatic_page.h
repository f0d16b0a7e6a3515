// The automatic mode's page: the steps by move and by whole call, what the
// replay stands at and the calls that recorded it, the execution window's
// button and the game of guessing the next move.
#pragma once

#include "board.h"
#include "types.h"

#include <cstdint>

class GuessingGame;
class Playing;
class QLabel;
class Replay;
class QPushButton;
class QWidget;

struct AutomaticPage {
    QPushButton *ReculeUnMvt = nullptr;
    QPushButton *AvanceUnMvt = nullptr;
    QLabel *LabelMouvement = nullptr;  // which move the replay stands at
    QLabel *LabelAppels = nullptr;     // the recursive calls that recorded it
    QPushButton *ReculeUnAppel = nullptr;  // the replay by whole calls
    QPushButton *AvanceUnAppel = nullptr;
    QLabel *LabelBloc = nullptr;         // what the last jump did
    QPushButton *BoutonArbre = nullptr;  // shows the execution window
    GuessingGame *guessing = nullptr;    // guessing the replay's next move
};

// The page's controls at their designed places, in reading order for Tab:
// the calls' row, the moves' row, then the guessing game.
AutomaticPage createAutomaticPage(QWidget *page);

// Sizes the page's controls to their font. The right-hand column (the
// execution window's button, then the guessing game) keeps its place unless
// a larger font would run it past the page; the step buttons and the labels
// keep to its left, the labels taking the rows their longest texts need.
void fitAutomaticPage(const AutomaticPage &page);

// The step buttons and the labels for where `replay` stands, after move k
// of T: "Mouvement k / T : disque d, Tour a --> Tour b" and the calls of
// hanoi, as the lesson writes them, that recorded move k. A pupil's film
// has no calls: the jumps by calls and the execution window are off.
void showReplayOnPage(const AutomaticPage &page, const Replay &replay);

// The page shows where `replay` stands after each of its changes.
void followReplayOnPage(const AutomaticPage &page, const Replay &replay);

// While a player waits for the pupil's guess, the block's line asks for it;
// the verdict's line keeps the last verdict meanwhile.
void followPlayersOnPage(const AutomaticPage &page, const Playing &playing);
