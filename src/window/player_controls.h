// The player's controls in the strip above the board, left of the disc
// count: "Lecture" (then "Pause", then "Recommencer") and the speed.
#pragma once

#include "player.h"

#include <QString>

class QComboBox;
class QPushButton;
class QWidget;

struct PlayerControls {
    QPushButton *BoutonLecture = nullptr;
    QComboBox *ChoixVitesse = nullptr;
};

// The controls on the client area, hidden until automatic mode; the speed
// list slowest first, each item described by its period for a screen
// reader.
PlayerControls createPlayerControls(QWidget *client);

// Sizes them to their font, side by side from their designed place, the
// button wide enough for its longest caption.
void fitPlayerControls(const PlayerControls &controls);

// The button's caption for the player's state.
void showPlayerState(const PlayerControls &controls, hanoi::Player::State state);

// "0,6 seconde par mouvement".
QString periodText(int periodMs, const char *perStep);

// The speed's name as said within a sentence: "vitesse normale".
QString spokenSpeed(int speed);

// The speed stored with the pupil's choices; the default when there is none
// or it cannot be read.
int storedSpeed();
void storeSpeed(int speed);
