// The replay playing by itself: one step per period, the move player a move
// at a time (as "next move" does), the instruction player an instruction at
// a time. The window owns the real timer and asks this player, at the time
// it gives, what to do.
#pragma once

#include "execution_trace.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace hanoi {

// A playing speed: its name in the speed control, and the time between steps.
struct Speed {
    const char *name;  // UTF-8
    int periodMs;
};

// Slowest first.
inline constexpr std::array<Speed, 5> SPEEDS{{
    {"Tr\u00e8s lente", 2000},
    {"Lente", 1000},
    {"Normale", 600},
    {"Rapide", 300},
    {"Tr\u00e8s rapide", 100},
}};
constexpr int DEFAULT_SPEED = 2;  // "Normale"

// The speed index a stored setting names: a plain decimal index into SPEEDS.
// Anything else (missing, so empty; corrupt; out of range) is the default.
int speedFromSetting(std::string_view stored);

// How long a played move's disc glides: short enough that it lands well
// before the next step is due.
int playedGlideMs(int periodMs);
// How long the disc glides for a step taken by hand.
constexpr int HAND_STEP_GLIDE_MS = 250;

// How long a screen reader takes to say a played move in its short form
// ("7 : disque 3, 1 vers 3."): with espeak-ng in French at its default
// rate, 2.0 to 2.3 s for the moves of four discs, more for three-digit
// numbers. A screen reader queues what it is given: sent faster, the words
// pile up ever further behind the moves.
constexpr int SHORT_MOVE_SPEECH_MS = 2000;

// Whether each played step is said aloud at this speed: only when its
// period leaves the time to say a move; at faster speeds the start says
// that steps are not said.
bool announcesEachMove(int speed);

// The guessing games the pupil has ticked.
struct GuessingGames {
    bool moves = false;  // guess each next move
    bool calls = false;  // guess the arguments of each recursive call
};

enum class PlayerKind : std::uint8_t { Moves, Instructions };

// Whether playing waits for the pupil's guess before stepping to `next`:
// the instruction at p + 1 for the instruction player; the move player
// always steps to a Move. An Entry comes right after a call instruction (or
// the start, before the outermost call): the call guessed is the one entered.
bool waitsForGuess(PlayerKind kind, GuessingGames games, Instruction next);
// The same, standing at `position` of `trace`: the outermost call, entered
// from the start, has its arguments given, so there is nothing to guess.
bool waitsForGuess(PlayerKind kind, GuessingGames games, const ExecutionTrace &trace, std::uint32_t position);

// Now, in milliseconds from any fixed origin.
using Clock = std::function<std::int64_t()>;

class Player {
public:
    enum class State : std::uint8_t {
        Stopped,   // nothing played yet, or stopped
        Playing,   // a step is due at nextDue()
        Waiting,   // for the pupil's guess; no step is due
        Paused,
        Finished,  // the last step was taken
    };
    // What play() asks of the caller.
    enum class Start : std::uint8_t {
        Unchanged,     // it was already playing
        FromHere,      // the first step is due at once
        FromTheStart,  // "Recommencer": rewind the replay to its start; the
                       // first step is due one period later, so that the
                       // start is seen
    };
    // What to do now, as tick() says.
    enum class Tick : std::uint8_t {
        Nothing,  // no step is due yet
        Step,     // take one step
        Wait,     // ask the pupil for a guess; state Waiting
        Finish,   // the replay is at its end; state Finished
    };

    Player(PlayerKind kind, Clock clock);

    // Jouer, or Recommencer once finished.
    Start play();
    // Pause. Any other command on the replay while it plays (a step, a jump,
    // an instruction step, a tree activation) pauses first: when this says
    // it paused something, the caller tells the pupil it paused.
    bool pause();
    // As pause, but back to Stopped: the disc count is picked again, the
    // mode changes, the window closes.
    void stop();
    // The pupil's guess was taken (the guess takes its step itself): playing
    // goes on, the next step due one period later. Says whether it waited.
    bool answered();

    // Asks what to do now, the replay standing at `position` of `trace`: the
    // moves made for the move player, the instruction for the instruction
    // player. At the end it finishes at once, due or not: call it again
    // right after a step so that the last step ends the play.
    Tick tick(const ExecutionTrace &trace, std::uint32_t position);

    // When the next step is due, while playing; none otherwise.
    std::optional<std::int64_t> nextDue() const;

    // The games ticked. When the game being waited for is unticked, playing
    // goes on at once.
    void setGames(GuessingGames games);

    // Speed changes while playing keep the time of the last step: the next
    // step comes one new period after it (at once if that is past). Each
    // says whether the speed changed.
    bool setSpeed(int speed);
    bool speedUp();    // shorter periods, up to the fastest
    bool speedDown();  // longer periods, down to the slowest

    int speed() const { return speed_; }
    int periodMs() const { return SPEEDS[speed_].periodMs; }
    State state() const { return state_; }
    // Playing or waiting for a guess: the button offers Pause.
    bool running() const { return state_ == State::Playing || state_ == State::Waiting; }
    PlayerKind kind() const { return kind_; }

private:
    PlayerKind kind_;
    Clock clock_;
    GuessingGames games_;
    State state_ = State::Stopped;
    int speed_ = DEFAULT_SPEED;
    // While Playing: when the next step is due, and when the schedule counts
    // from (the last step's due time; none when the first step is due at once).
    std::int64_t due_ = 0;
    std::optional<std::int64_t> lastStep_;
    Instruction waitingFor_ = Instruction::None;  // meaningful while Waiting
};

}  // namespace hanoi
