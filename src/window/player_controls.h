// The player's controls in the strip above the board, left of the disc
// count: "Lecture" (then "Pause", then "Recommencer"), the speed, and
// whether discs glide.
#pragma once

#include "player.h"

#include <QRect>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class PupilSettings;
class QPushButton;
class QWidget;

struct PlayerControls {
    QPushButton *BoutonLecture = nullptr;
    QComboBox *ChoixVitesse = nullptr;
    QCheckBox *CaseAnimation = nullptr;  // "Animer les disques", in both modes
};

// The controls on the client area, hidden until automatic mode; the speed
// list slowest first, each item described by its period for a screen
// reader.
PlayerControls createPlayerControls(QWidget *client);

// Sizes them to their font, side by side from their designed place, the
// button wide enough for its longest caption, all before `right`. Where a
// large font leaves no room there for the check box, it goes right of
// `beyond` (the disc count's drop-down), on the same row.
void fitPlayerControls(const PlayerControls &controls, int right, const QRect &beyond);

// The button's caption for the player's state.
void showPlayerState(const PlayerControls &controls, hanoi::Player::State state);

// "0,6 seconde par mouvement".
QString periodText(int periodMs, const char *perStep);

// The speed's name as said within a sentence: "vitesse normale".
QString spokenSpeed(int speed);

// The speed stored with the pupil's choices; the default when there is none
// or it cannot be read.
int storedSpeed(const PupilSettings &settings);
void storeSpeed(PupilSettings &settings, int speed);

// The pupil's own choice of gliding discs, once they made one.
std::optional<bool> storedAnimation(const PupilSettings &settings);
void storeAnimation(PupilSettings &settings, bool on);
