// The replay playing by itself: the move player and the instruction player,
// one at a time, and the pause that any other command on the replay makes
// before it acts. It asks the replay to move only to go back to the start;
// each step it asks of the window, which takes it as its button would.
#pragma once

#include "player.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class Replay;
class ReplayPlayer;

class Playing : public QObject {
    Q_OBJECT

public:
    Playing(Replay *replay, QObject *parent);

    ReplayPlayer *player(hanoi::PlayerKind kind) const;
    ReplayPlayer *moves() const { return moves_; }
    ReplayPlayer *instructions() const { return instructions_; }

    // Lecture, Pause, Recommencer of one player: a running one pauses;
    // otherwise the other one pauses and this one plays, from the start once
    // it had finished.
    void playOrPause(hanoi::PlayerKind kind);
    // Both players keep the same speed. Says whether it changed.
    bool setSpeed(int speed);
    int speed() const;
    void setGames(hanoi::GuessingGames moves, hanoi::GuessingGames instructions);
    // Whatever played is over (a new count, a new mode).
    void stop();
    // The execution window closed.
    void stopInstructions();
    // Waiting for the pupil's guess.
    bool waits(hanoi::PlayerKind kind) const;
    // The pupil guessed the next move; `step` takes it and judges it. The
    // guess the move player waits for is its answer, not a command that
    // pauses it: playing goes on once it is judged.
    void guessed(const std::function<void()> &step);
    // The step under way is the move player's.
    bool playedStep() const { return playedStep_; }
    // "Pause au mouvement 37 sur 511.": where the replay stands once paused.
    QString pauseText() const;
    // What the player, waiting, asks to guess: the next move, or for the
    // instruction player the call about to be entered.
    QString guessAskedText(hanoi::PlayerKind kind) const;

signals:
    // A player is about to start, the other one paused: time to say so.
    void starting(hanoi::PlayerKind kind);
    // A player paused: at the pupil's request, or before another command
    // (whose own words then come after these).
    void paused(bool beforeCommand);
    // Take the next move, as "Avance d'un mouvement" does.
    void moveDue();
    // Take the next instruction.
    void instructionDue();

private:
    void pauseBeforeCommand(std::uint32_t p);
    void replayChanged();

    Replay *replay_;
    ReplayPlayer *moves_;         // a move at a time
    ReplayPlayer *instructions_;  // the execution window's, an instruction at a time
    // The replay moves for a player, or for the guess it waits for: playing
    // goes on.
    bool keepsPlaying_ = false;
    bool playedStep_ = false;
    bool answering_ = false;  // the replay moves to answer the guess the instruction player waits for
};
