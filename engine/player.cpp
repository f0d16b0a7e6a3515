/*
 * Drives automatic replay as a small state machine that reads time through clock_ and runs no
 * timer itself. play() sets a due time, then the caller passes its position to tick(), which
 * answers step, wait for a guess or finish, and the caller carries that out. due_ and lastStep_
 * hold the schedule; resuming play or changing speed can rewrite them, so nextDue() must be asked
 * again afterwards.
 */
#include "player.h"

#include <algorithm>
#include <utility>

namespace hanoi {

int speedFromSetting(std::string_view stored)
{
    // Digits only: no sign, no spaces, and short enough not to overflow.
    if (stored.empty() || stored.size() > 3)
        return DEFAULT_SPEED;
    // At most three digits reach the loop, so value stays within 999: "3" gives 3, while "999"
    // gets through and falls to the range check.
    int value = 0;
    for (char c : stored) {
        if (c < '0' || c > '9')
            return DEFAULT_SPEED;
        value = value * 10 + (c - '0');
    }
    return value < int(SPEEDS.size()) ? value : DEFAULT_SPEED;
}

int playedGlideMs(int periodMs)
{
    // The cap rules at slow speeds, the two thirds at fast ones: 2000 and 600 both give 400, 300
    // gives 200, 100 gives 66.
    return std::min(400, periodMs * 2 / 3);
}

bool announcesEachMove(int speed)
{
    return SPEEDS[std::size_t(speed)].periodMs >= SHORT_MOVE_SPEECH_MS;
}

bool waitsForGuess(PlayerKind kind, GuessingGames games, Instruction next)
{
    if (kind == PlayerKind::Moves)
        return games.moves;
    return (next == Instruction::Entry && games.calls) || (next == Instruction::Move && games.moves);
}

bool waitsForGuess(PlayerKind kind, GuessingGames games, const ExecutionTrace &trace, std::uint32_t position)
{
    if (kind == PlayerKind::Moves)
        return waitsForGuess(kind, games, Instruction::Move);
    // Needs position + 1 to exist in the trace; tick() ensures it by testing for the end first.
    const Instruction next = trace.at(position + 1).kind;
    if (next == Instruction::Entry) {
        const Instruction at = trace.at(position).kind;
        if (at != Instruction::FirstCall && at != Instruction::SecondCall)
            return false;
    }
    return waitsForGuess(kind, games, next);
}

Player::Player(PlayerKind kind, Clock clock) : kind_(kind), clock_(std::move(clock)) {}

Player::Start Player::play()
{
    switch (state_) {
    case State::Playing:
    case State::Waiting:
        return Start::Unchanged;
    case State::Stopped:
    case State::Paused:
        state_ = State::Playing;
        due_ = clock_();
        // Empty marks a step due at once, which setSpeed() then leaves alone.
        lastStep_.reset();
        return Start::FromHere;
    case State::Finished:
        break;
    }
    // The rewind is the first change seen: the first step comes a period
    // after it.
    state_ = State::Playing;
    lastStep_ = clock_();
    due_ = *lastStep_ + periodMs();
    return Start::FromTheStart;
}

bool Player::pause()
{
    if (!running())
        return false;
    state_ = State::Paused;
    return true;
}

void Player::stop()
{
    state_ = State::Stopped;
}

bool Player::answered()
{
    if (state_ != State::Waiting)
        return false;
    state_ = State::Playing;
    lastStep_ = clock_();
    due_ = *lastStep_ + periodMs();
    return true;
}

Player::Tick Player::tick(const ExecutionTrace &trace, std::uint32_t position)
{
    if (state_ != State::Playing)
        return Tick::Nothing;
    const std::uint32_t last =
        kind_ == PlayerKind::Moves ? trace.at(trace.count()).movesMade : trace.count();
    if (position >= last) {
        state_ = State::Finished;
        return Tick::Finish;
    }
    const std::int64_t now = clock_();
    if (now < due_)
        return Tick::Nothing;
    if (waitsForGuess(kind_, games_, trace, position)) {
        state_ = State::Waiting;
        // Kept so that setGames() can decide later without the trace.
        waitingFor_ = kind_ == PlayerKind::Moves ? Instruction::Move : trace.at(position + 1).kind;
        return Tick::Wait;
    }
    // Keep to the schedule when a tick comes a little late; after a stall
    // start it afresh rather than catch up with a burst of steps.
    lastStep_ = now < due_ + periodMs() ? due_ : now;
    due_ = *lastStep_ + periodMs();
    return Tick::Step;
}

std::optional<std::int64_t> Player::nextDue() const
{
    if (state_ != State::Playing)
        return std::nullopt;
    return due_;
}

void Player::setGames(GuessingGames games)
{
    games_ = games;
    // Waiting at an Entry is always at a recursive call's: the outermost
    // call is never waited for.
    if (state_ == State::Waiting && !waitsForGuess(kind_, games_, waitingFor_)) {
        state_ = State::Playing;
        due_ = clock_();
        lastStep_.reset();
    }
}

bool Player::setSpeed(int speed)
{
    if (speed < 0 || speed >= int(SPEEDS.size()) || speed == speed_)
        return false;
    speed_ = speed;
    // With the last step at 1000 and the period cut from 600 to 300, the next is due at 1300, or
    // now if that has passed.
    if (state_ == State::Playing && lastStep_)
        due_ = std::max(clock_(), *lastStep_ + periodMs());
    return true;
}

bool Player::speedUp()
{
    return setSpeed(speed_ + 1);
}

bool Player::speedDown()
{
    return setSpeed(speed_ - 1);
}

}  // namespace hanoi
