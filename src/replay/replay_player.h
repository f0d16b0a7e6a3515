// The replay playing by itself: a hanoi::Player with the real timer. It
// never moves the replay: when a step is due it asks the window, which takes
// the step as its button would.
#pragma once

#include "player.h"

#include <QObject>

#include <functional>

class QTimer;
class Replay;

class ReplayPlayer : public QObject {
    Q_OBJECT

public:
    // The move player follows replay->move(), the instruction player
    // replay->instruction().
    ReplayPlayer(hanoi::PlayerKind kind, const Replay *replay, QObject *parent);

    // Where "now" comes from: a steady clock, unless a test gives its own.
    // Set before playing.
    void setClock(hanoi::Clock clock) { clock_ = std::move(clock); }

    // Lecture, or Recommencer, which first calls `rewind` to take the
    // replay back to its start (the rewind is not a step). The first step,
    // when due at once, is taken before this returns.
    hanoi::Player::Start play(const std::function<void()> &rewind);
    // Says whether it was playing (or waiting for a guess).
    bool pause();
    void stop();
    // The pupil answered the guess it waited for.
    void answered();
    void setGames(hanoi::GuessingGames games);
    bool setSpeed(int speed);

    // The timer's due time has come (or may have: a test's clock decides):
    // takes every step due, finishes at the end.
    void onDue();

    const hanoi::Player &player() const { return player_; }
    bool running() const { return player_.running(); }
    int speed() const { return player_.speed(); }
    // The timer runs only while a step is due.
    const QTimer *timer() const { return timer_; }

signals:
    // Take one step now.
    void stepDue();
    // Waiting for the pupil's guess before the next step.
    void waiting();
    // The last step was taken.
    void finished();
    // Playing, paused, stopped, finished: the button's caption follows.
    void stateChanged();

private:
    std::uint32_t position() const;
    void schedule();

    const Replay *replay_;
    hanoi::Clock clock_;
    hanoi::Player player_;
    QTimer *timer_ = nullptr;
};
