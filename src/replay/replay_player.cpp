/*
 * Runs a hanoi::Player on a single-shot timer. play() and the timer both lead to onDue, which asks
 * the player what is due, emits the matching signals, then lets schedule set the timer again. The
 * position is read from the replay each time and not kept here, so a step counts once the replay
 * has really moved.
 */
#include "replay/replay_player.h"

#include "replay/replay.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

ReplayPlayer::ReplayPlayer(hanoi::PlayerKind kind, const Replay *replay, QObject *parent)
    : QObject(parent),
      replay_(replay),
      clock_([] {
          // Static, so all players count milliseconds from the same start. The player calls
          // through clock_ at each reading, which lets setClock take effect after construction.
          static QElapsedTimer started = [] {
              QElapsedTimer t;
              t.start();
              return t;
          }();
          return std::int64_t(started.elapsed());
      }),
      player_(kind, [this] { return clock_(); })
{
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    // A coarse timer may fire early, which would only cost a second wake-up.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ReplayPlayer::onDue);
}

std::uint32_t ReplayPlayer::position() const
{
    return player_.kind() == hanoi::PlayerKind::Moves ? replay_->move() : replay_->instruction();
}

hanoi::Player::Start ReplayPlayer::play(const std::function<void()> &rewind)
{
    const hanoi::Player::Start start = player_.play();
    if (start == hanoi::Player::Start::Unchanged)
        return start;
    // The rewind comes before onDue, whose first tick reads the replay's position.
    if (start == hanoi::Player::Start::FromTheStart)
        rewind();
    emit stateChanged();
    onDue();
    return start;
}

bool ReplayPlayer::pause()
{
    const bool paused = player_.pause();
    if (paused) {
        timer_->stop();
        emit stateChanged();
    }
    return paused;
}

void ReplayPlayer::stop()
{
    // Read before stopping, so that stopping a stopped player emits nothing.
    const bool was = player_.state() != hanoi::Player::State::Stopped;
    player_.stop();
    timer_->stop();
    if (was)
        emit stateChanged();
}

void ReplayPlayer::answered()
{
    // Unlike play(), this takes no step itself: even one due at once waits for the timer, after
    // the caller has returned.
    if (player_.answered()) {
        emit stateChanged();
        schedule();
    }
}

void ReplayPlayer::setGames(hanoi::GuessingGames games)
{
    const hanoi::Player::State before = player_.state();
    player_.setGames(games);
    if (player_.state() != before)
        emit stateChanged();
    // Other games may end or begin a wait, so the due time is asked for again.
    schedule();
}

bool ReplayPlayer::setSpeed(int speed)
{
    const bool changed = player_.setSpeed(speed);
    if (changed)
        schedule();
    return changed;
}

void ReplayPlayer::onDue()
{
    using Tick = hanoi::Player::Tick;
    // Several steps may be due in one wake-up; each round reads the position afresh.
    for (;;) {
        const Tick tick = player_.tick(replay_->trace(), position());
        if (tick == Tick::Step) {
            // Compared right after the signal, so the step must be taken during it. If the
            // receiver paused or stopped the player meanwhile, it is not paused a second time.
            const std::uint32_t before = position();
            emit stepDue();
            // A step that could not be taken (the window refused it) would
            // otherwise be asked for again and again.
            if (position() == before && player_.running()) {
                player_.pause();
                emit stateChanged();
                break;
            }
            continue;  // the last step finishes the play at once
        }
        if (tick == Tick::Wait) {
            emit stateChanged();
            emit waiting();
        } else if (tick == Tick::Finish) {
            emit stateChanged();
            emit finished();
        }
        break;
    }
    schedule();
}

// One single-shot timer to the next due step; none while paused, waiting,
// stopped or finished.
void ReplayPlayer::schedule()
{
    const std::optional<std::int64_t> due = player_.nextDue();
    if (!due) {
        timer_->stop();
        return;
    }
    // An overdue step gives 0, not a negative delay: due at 5000 with the clock at 5020. One 90
    // 000 ahead wakes after 60 000, and onDue then schedules the rest.
    timer_->start(int(std::clamp<std::int64_t>(*due - clock_(), 0, 60'000)));
}
