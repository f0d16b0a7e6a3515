#include "player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using hanoi::GuessingGames;
using hanoi::Instruction;
using hanoi::Player;
using hanoi::PlayerKind;

namespace {

// A player with its clock in the test's hands, driven as the window drives
// it: the replay takes a step on each Step, and the player is asked again
// right after each step so that the last one finishes at once.
struct Driven {
    Driven(PlayerKind kind, hanoi::DISQUE discs) : player(kind, [this] { return now; })
    {
        trace.record(discs);
    }

    // Runs a script of commands, each a letter and a time in ms:
    //   P play, p pause, s stop, a the pupil answers (the guess takes its
    //   step), t one tick, r time runs to then (a tick at each due time, as
    //   the window's timer gives them), + / - faster / slower,
    //   M move game, C call game, N no game.
    // Returns what happened, as "step@600 wait@1200 ...".
    std::string run(const std::string &script)
    {
        std::istringstream commands(script);
        std::string command;
        while (commands >> command) {
            const char what = command[0];
            now = std::atoll(command.c_str() + 1);
            switch (what) {
            case 'P': {
                const Player::Start start = player.play();
                if (start == Player::Start::FromTheStart)
                    position = 0;
                note(start == Player::Start::Unchanged ? "unchanged"
                     : start == Player::Start::FromHere ? "start"
                                                        : "rewind");
                break;
            }
            case 'p':
                if (player.pause())
                    note("paused");
                break;
            case 's': player.stop(); break;
            case 'a':
                ++position;
                if (player.answered())
                    note("answer");
                tick();
                break;
            case 't': tick(); break;
            case 'r': runTo(now); break;
            case '+': player.speedUp(); break;
            case '-': player.speedDown(); break;
            case 'M': player.setGames({true, false}); break;
            case 'C': player.setGames({false, true}); break;
            case 'N': player.setGames({}); break;
            default: ADD_FAILURE() << "unknown command " << command;
            }
        }
        return log.empty() ? log : log.substr(1);
    }

    void runTo(std::int64_t until)
    {
        for (int guard = 0; guard < 1000; ++guard) {
            const std::optional<std::int64_t> due = player.nextDue();
            if (!due || *due > until)
                break;
            now = *due;
            tick();
        }
        now = until;
    }

    void tick()
    {
        switch (player.tick(trace, position)) {
        case Player::Tick::Nothing: break;
        case Player::Tick::Step:
            note("step");
            ++position;
            tick();
            break;
        case Player::Tick::Wait: note("wait"); break;
        case Player::Tick::Finish: note("finish"); break;
        }
    }

    void note(const char *what) { log += " " + std::string(what) + "@" + std::to_string(now); }

    std::int64_t now = 0;
    hanoi::ExecutionTrace trace;
    std::uint32_t position = 0;
    Player player;
    std::string log;
};

const char *nameOf(Player::State s)
{
    switch (s) {
    case Player::State::Stopped: return "Stopped";
    case Player::State::Playing: return "Playing";
    case Player::State::Waiting: return "Waiting";
    case Player::State::Paused: return "Paused";
    case Player::State::Finished: return "Finished";
    }
    return "?";
}

}  // namespace

// The move player over two discs' three moves, at "Normale" (600 ms).
TEST(Player, Schedule)
{
    const struct {
        int discs;
        const char *script, *log;
        Player::State state;
    } cases[] = {
        // Steps at once, then one per period; the last step finishes.
        {2, "P0 r5000", "start@0 step@0 step@600 step@1200 finish@1200", Player::State::Finished},
        {2, "P0 t0 t599", "start@0 step@0", Player::State::Playing},
        {0, "P0 t0", "start@0 finish@0", Player::State::Finished},
        // Pause stops the steps; play resumes at once.
        {2, "P0 r700 p700 r5000", "start@0 step@0 step@600 paused@700", Player::State::Paused},
        {2, "P0 r700 p700 P1000 r5000", "start@0 step@0 step@600 paused@700 start@1000 step@1000 finish@1000",
         Player::State::Finished},
        {2, "p0 s0", "", Player::State::Stopped},
        {2, "P0 r100 s100 r5000", "start@0 step@0", Player::State::Stopped},
        {2, "P0 r100 s100 P6000 r6000", "start@0 step@0 start@6000 step@6000", Player::State::Playing},
        {2, "P0 t0 P100 r5000", "start@0 step@0 unchanged@100 step@600 step@1200 finish@1200", Player::State::Finished},
        // Recommencer: rewinds, then steps a period later.
        {2, "P0 r2000 P3000 r9000",
         "start@0 step@0 step@600 step@1200 finish@1200 rewind@3000 step@3600 step@4200 step@4800 finish@4800",
         Player::State::Finished},
        // A late tick keeps the schedule; a stall starts it afresh, no burst.
        {2, "P0 t0 t650 r5000", "start@0 step@0 step@650 step@1200 finish@1200", Player::State::Finished},
        {2, "P0 t0 t5000 r9000", "start@0 step@0 step@5000 step@5600 finish@5600", Player::State::Finished},
        {2, "P0 t0 t1200 t1200", "start@0 step@0 step@1200", Player::State::Playing},
        // A new speed counts from the last step.
        {2, "P0 t0 +100 r5000", "start@0 step@0 step@300 step@600 finish@600", Player::State::Finished},
        {2, "P0 t0 +700 r5000", "start@0 step@0 step@700 step@1000 finish@1000", Player::State::Finished},
        {2, "P0 t0 -100 r5000", "start@0 step@0 step@1000 step@2000 finish@2000", Player::State::Finished},
        {2, "P0 -0 r5000", "start@0 step@0 step@1000 step@2000 finish@2000", Player::State::Finished},
        // The move game: a wait before each move; the answer is the step.
        {2, "M0 P0 r5000 a5000 r5600 a6000 r9000 a9500 r20000",
         "start@0 wait@0 answer@5000 wait@5600 answer@6000 wait@6600 answer@9500 finish@9500",
         Player::State::Finished},
        {2, "C0 P0 r5000", "start@0 step@0 step@600 step@1200 finish@1200", Player::State::Finished},
        {2, "M0 P0 r5000 p5000 P6000 r6000", "start@0 wait@0 paused@5000 start@6000 wait@6000",
         Player::State::Waiting},
        {2, "M0 P0 r5000 s5000", "start@0 wait@0", Player::State::Stopped},
        // The game unticked while waiting: playing goes on at once.
        {2, "M0 P0 r100 N100 r5000", "start@0 wait@0 step@100 step@700 step@1300 finish@1300",
         Player::State::Finished},
        {2, "M0 P0 r100 C100 r100", "start@0 wait@0 step@100", Player::State::Playing},
    };
    for (const auto &c : cases) {
        Driven d(PlayerKind::Moves, hanoi::DISQUE(c.discs));
        EXPECT_EQ(d.run(c.script), c.log) << c.script;
        EXPECT_STREQ(nameOf(d.player.state()), nameOf(c.state)) << c.script;
        EXPECT_EQ(d.player.nextDue().has_value(), c.state == Player::State::Playing) << c.script;
    }
}

// The instruction player over two discs' run, each guess answered at once.
// Positions 0, 3 and 9 (the start and the two calls) come before an Entry,
// but the outermost call, entered from the start, is given, not guessed;
// 5, 7 and 11 come before a Move.
TEST(Player, InstructionPlayerWaitsAtCallsAndBeforeMoves)
{
    const struct {
        GuessingGames games;
        std::vector<std::uint32_t> waits;
    } cases[] = {
        {{false, false}, {}},
        {{false, true}, {3, 9}},
        {{true, false}, {5, 7, 11}},
        {{true, true}, {3, 5, 7, 9, 11}},
    };
    for (const auto &c : cases) {
        Driven d(PlayerKind::Instructions, 2);
        d.player.setGames(c.games);
        d.player.play();
        std::vector<std::uint32_t> waits;
        for (int guard = 0; guard < 100 && d.player.nextDue(); ++guard) {
            d.now = *d.player.nextDue();
            switch (d.player.tick(d.trace, d.position)) {
            case Player::Tick::Step: ++d.position; break;
            case Player::Tick::Wait:
                waits.push_back(d.position);
                ++d.position;
                EXPECT_TRUE(d.player.answered());
                break;
            default: break;
            }
        }
        EXPECT_EQ(waits, c.waits) << c.games.moves << c.games.calls;
        EXPECT_EQ(d.position, d.trace.count());
        EXPECT_EQ(d.player.state(), Player::State::Finished);
    }
}

TEST(Player, WaitsForGuessByKindGameAndInstruction)
{
    // Expected under the games none, moves, calls, both.
    const struct {
        Instruction next;
        bool instructions[4], moves[4];
    } cases[] = {
        {Instruction::Entry, {false, false, true, true}, {false, true, false, true}},
        {Instruction::Test, {false, false, false, false}, {false, true, false, true}},
        {Instruction::FirstCall, {false, false, false, false}, {false, true, false, true}},
        {Instruction::Move, {false, true, false, true}, {false, true, false, true}},
        {Instruction::SecondCall, {false, false, false, false}, {false, true, false, true}},
        {Instruction::End, {false, false, false, false}, {false, true, false, true}},
    };
    const GuessingGames games[4] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &c : cases) {
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(hanoi::waitsForGuess(PlayerKind::Instructions, games[g], c.next), c.instructions[g])
                << int(c.next) << " games " << g;
            EXPECT_EQ(hanoi::waitsForGuess(PlayerKind::Moves, games[g], c.next), c.moves[g])
                << int(c.next) << " games " << g;
        }
    }
}

TEST(Player, SpeedFromSetting)
{
    const struct {
        const char *stored;
        int speed;
    } cases[] = {
        {"", 2},   {"abc", 2}, {"-1", 2}, {"7", 2},  {"5", 2},    {"2", 2},
        {"0", 0},  {"4", 4},   {"1", 1},  {" 3", 2}, {"3 ", 2},   {"+3", 2},
        {"3.0", 2}, {"3a", 2}, {"99999999999999999999", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hanoi::speedFromSetting(c.stored), c.speed) << '"' << c.stored << '"';
}

TEST(Player, SpeedsAreClampedAndNamedInUtf8)
{
    Player player(PlayerKind::Moves, [] { return std::int64_t(0); });
    EXPECT_EQ(player.periodMs(), 600);
    EXPECT_TRUE(player.speedUp());
    EXPECT_TRUE(player.speedUp());
    EXPECT_FALSE(player.speedUp());
    EXPECT_EQ(player.periodMs(), 100);
    EXPECT_FALSE(player.setSpeed(5));
    EXPECT_FALSE(player.setSpeed(-1));
    EXPECT_TRUE(player.setSpeed(0));
    EXPECT_FALSE(player.speedDown());
    EXPECT_EQ(player.periodMs(), 2000);
    // The accents reach the window as UTF-8, whatever the compiler's charset.
    EXPECT_STREQ(hanoi::SPEEDS[0].name, "Tr\xC3\xA8s lente");
    EXPECT_STREQ(hanoi::SPEEDS[4].name, "Tr\xC3\xA8s rapide");
}

TEST(Player, GlideAndAnnouncementFollowTheSpeed)
{
    const struct {
        int speed, glideMs;
        bool announced;
    } cases[] = {
        {0, 400, true}, {1, 400, false}, {2, 400, false}, {3, 200, false}, {4, 66, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(hanoi::playedGlideMs(hanoi::SPEEDS[c.speed].periodMs), c.glideMs) << c.speed;
        EXPECT_EQ(hanoi::announcesEachMove(c.speed), c.announced) << c.speed;
    }
}
