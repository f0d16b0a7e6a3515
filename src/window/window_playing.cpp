// The window's players: the solution played by itself a move or an
// instruction at a time, their controls, keys and pauses, and the discs'
// glides.

#include "window/iguhanoi.h"

#include "board/board_view.h"
#include "coaching/guessing_game.h"
#include "execution/execution_window.h"
#include "execution_trace.h"
#include "motion_preference.h"
#include "platform/desktop_motion.h"
#include "player.h"
#include "replay/playing.h"
#include "replay/replay.h"
#include "replay/replay_player.h"
#include "replay/replay_texts.h"
#include "speech/announcer.h"
#include "speech/spoken_texts.h"
#include "typography/french_typography.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

using hanoi::DISQUE;
using hanoi::NMAX;
using hanoi::TOUR;

// The players: each played move is "Avance d'un mouvement"; any other
// command on the replay pauses them first. Made before the window follows
// the replay: the guess a player waits for is answered before the window
// shows where the replay stands.
void TForm1::connectPlayer()
{
    playing_ = new Playing(replay_, this);
    const int speed = storedSpeed(*settings_);
    playing_->setSpeed(speed);
    ChoixVitesse->setCurrentIndex(speed);
    connect(BoutonLecture, &QPushButton::clicked, this, &TForm1::BoutonLectureClick);
    connect(ChoixVitesse, &QComboBox::currentIndexChanged, this, &TForm1::ChoixVitesseChange);
    connect(playing_, &Playing::starting, this, &TForm1::sayPlayingStart);
    connect(playing_, &Playing::paused, this, [this](bool beforeCommand) {
        client_->landGlide();
        if (beforeCommand)
            announcer_->sayFirst(playing_->pauseText());
        else
            announcer_->sayInstead(playing_->pauseText());
    });
    connect(playing_, &Playing::moveDue, this, &TForm1::AvanceUnMvtClick);
    ReplayPlayer *movePlayer = playing_->moves();
    connect(movePlayer, &ReplayPlayer::stateChanged, this,
            [this] { showPlayerState(player_, playing_->moves()->player().state()); });
    followPlayersOnPage(automatic_, *playing_);
    connect(movePlayer, &ReplayPlayer::waiting, this,
            [this] { announcer_->say(playing_->guessAskedText(hanoi::PlayerKind::Moves)); });
    connect(movePlayer, &ReplayPlayer::finished, this, [this] {
        const std::uint32_t total = replay_->moveCount();
        announcer_->say(
            QString("Fin de la solution%1 %2 mouvement%3.").arg(colon()).arg(total).arg(total > 1 ? "s" : ""));
    });
    connect(guessing_, &GuessingGame::switched, this, &TForm1::updateGames);

    // Gliding discs: the pupil's choice once made, else the desktop's wish,
    // heard later if at all (animations meanwhile).
    const std::optional<bool> stored = storedAnimation(*settings_);
    CaseAnimation->setChecked(hanoi::animateDiscs(stored, {}));
    if (!stored)
        readDesktopMotion(this, [this](const hanoi::DesktopMotion &desktop) {
            if (!storedAnimation(*settings_))
                CaseAnimation->setChecked(hanoi::animateDiscs(std::nullopt, desktop));
        });
    connect(CaseAnimation, &QCheckBox::clicked, this, &TForm1::CaseAnimationClick);
    connect(CaseAnimation, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            client_->landGlide();
    });
}

// The guessing games the players wait for: each move, each call.
void TForm1::updateGames()
{
    playing_->setGames({guessing_->isOn(), false}, {guessing_->isOn(), FenetreAppels->guessesCalls()});
}

// The execution window's Lecture and Pause. One player at a time.
void TForm1::BoutonLectureInstructionsClick()
{
    if (playMode_->mode() == PageState::Automatic)
        playing_->playOrPause(hanoi::PlayerKind::Instructions);
}

// An instruction the player asked for; a move's includes its glide. It is
// said after what the key said (the start), at the speeds that leave time.
void TForm1::playInstructionStep()
{
    client_->setGlideMs(glideMs(true));
    const QString step = FenetreAppels->playInstruction();
    client_->setGlideMs(0);
    if (hanoi::announcesEachMove(playing_->speed()))
        announcer_->say(spokenText(step));
}

void TForm1::CaseAnimationClick()
{
    storeAnimation(*settings_, CaseAnimation->isChecked());
}

// How long a single move's disc glides: played moves within their period,
// the others at a hand's pace; none when the pupil or the desktop wants no
// motion.
int TForm1::glideMs(bool played) const
{
    if (!CaseAnimation->isChecked())
        return 0;
    return played ? hanoi::playedGlideMs(playing_->moves()->player().periodMs()) : hanoi::HAND_STEP_GLIDE_MS;
}

// Lecture, Pause, Recommencer, in automatic mode. One player at a time.
void TForm1::BoutonLectureClick()
{
    if (playMode_->mode() == PageState::Automatic)
        playing_->playOrPause(hanoi::PlayerKind::Moves);
}

// One announcement for the key: the start, whether steps are said, and the
// first step when it is said. Moves to guess are said by their verdicts.
void TForm1::sayPlayingStart(hanoi::PlayerKind kind)
{
    const bool instructions = kind == hanoi::PlayerKind::Instructions;
    const int speed = playing_->speed();
    QString start = QString("%1, %2.").arg(instructions ? "Lecture des instructions" : "Lecture", spokenSpeed(speed));
    if (!hanoi::announcesEachMove(speed) && !(!instructions && guessing_->isOn()))
        start += ' ' + spokenText(stepsNotSaidText(instructions));
    announcer_->sayInstead(start);
}

void TForm1::ChoixVitesseChange()
{
    const int speed = ChoixVitesse->currentIndex();
    if (speed < 0 || !playing_->setSpeed(speed))
        return;
    storeSpeed(*settings_, speed);
    const hanoi::Speed &s = hanoi::SPEEDS[std::size_t(speed)];
    announcer_->sayInstead(
        QString("%1%2 %3.").arg(QString::fromUtf8(s.name), colon(), periodText(s.periodMs, "mouvement")));
}

// One speed faster (1) or slower (-1), within the list.
void TForm1::changeSpeed(int step)
{
    ChoixVitesse->setCurrentIndex(std::clamp(ChoixVitesse->currentIndex() + step, 0, ChoixVitesse->count() - 1));
}

// P plays and pauses, as do the media keys; + and - change the speed.
bool TForm1::playerKey(const QKeyEvent &key, bool instructions)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    const auto playOrPause = [this, instructions] {
        if (instructions)
            BoutonLectureInstructionsClick();
        else
            BoutonLectureClick();
    };
    switch (key.key()) {
    case Qt::Key_P:
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause:
        playOrPause();
        return true;
    case Qt::Key_MediaPause:
        if (playing_->player(instructions ? hanoi::PlayerKind::Instructions : hanoi::PlayerKind::Moves)->running())
            playOrPause();
        return true;
    case Qt::Key_Plus:
        changeSpeed(1);
        return true;
    case Qt::Key_Minus:
        changeSpeed(-1);
        return true;
    default:
        return false;
    }
}
