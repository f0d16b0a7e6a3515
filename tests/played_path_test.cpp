#include "played_path.h"

#include "board.h"
#include "state_graph.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using hanoi::Board;
using hanoi::MVT;
using hanoi::PlayedPath;

namespace {

// A game on four discs played as the window plays it: "12" a new move,
// "u" takes the last move back, "r" plays it again. Each action is written
// to the log: the move made and what it did ("12", "21<", "12>"), or "-"
// when there was nothing to take back or to play again.
struct Game {
    Board board;
    PlayedPath path;
    std::string log;

    Game()
    {
        board.N = 4;
        board.EMPILE();
        path.start(hanoi::indexOf(board));
    }

    void make(MVT m, PlayedPath::Step asked)
    {
        path.nextIs(asked);
        board.FIGDEPLACE(m.T1, m.T2);
        const PlayedPath::Step did = path.add(m, hanoi::indexOf(board));
        log += std::to_string(m.T1) + std::to_string(m.T2);
        log += did == PlayedPath::Step::TakenBack ? "<" : did == PlayedPath::Step::PlayedAgain ? ">" : "";
        log += ' ';
    }

    void play(const std::string &actions)
    {
        std::istringstream in(actions);
        for (std::string a; in >> a;) {
            const MVT m = a == "u" ? path.undoMove() : a == "r" ? path.redoMove() : MVT{hanoi::TOUR(a[0] - '0'), hanoi::TOUR(a[1] - '0')};
            if (!m.T1)
                log += "- ";
            else
                make(m, a == "u" ? PlayedPath::Step::TakenBack
                        : a == "r" ? PlayedPath::Step::PlayedAgain
                                   : PlayedPath::Step::Played);
        }
    }
};

std::string moveText(MVT m)
{
    return m.T1 ? std::to_string(m.T1) + std::to_string(m.T2) : "-";
}

}  // namespace

// What each action did, the moves counted, and what can then be taken back
// and played again; the path always ends where the board stands, one
// position longer than the moves.
TEST(PlayedPath, TakesBackAndPlaysAgain)
{
    const struct {
        const char *actions, *log;
        std::size_t moves;
        const char *undo, *redo;
    } cases[] = {
        {"", "", 0, "-", "-"},
        {"u r", "- - ", 0, "-", "-"},
        {"12 13", "12 13 ", 2, "31", "-"},
        {"12 13 u", "12 13 31< ", 1, "21", "13"},
        {"12 13 u u u", "12 13 31< 21< - ", 0, "-", "12"},
        // Played again in the order taken back, and no further.
        {"12 13 u u r r r", "12 13 31< 21< 12> 13> - ", 2, "31", "-"},
        // A new move drops what could be played again.
        {"12 13 u 23", "12 13 31< 23 ", 2, "32", "-"},
        {"12 13 u u r 13 r", "12 13 31< 21< 12> 13 - ", 2, "31", "-"},
        // The reverse move made by hand is a move of its own.
        {"12 21", "12 21 ", 2, "12", "-"},
        {"12 21 u", "12 21 12< ", 1, "21", "21"},
    };
    for (const auto &c : cases) {
        Game g;
        g.play(c.actions);
        EXPECT_EQ(g.log, c.log) << c.actions;
        EXPECT_EQ(g.path.moveCount(), c.moves) << c.actions;
        EXPECT_EQ(moveText(g.path.undoMove()), c.undo) << c.actions;
        EXPECT_EQ(moveText(g.path.redoMove()), c.redo) << c.actions;
        ASSERT_EQ(g.path.positions().size(), c.moves + 1) << c.actions;
        EXPECT_EQ(g.path.positions().back(), hanoi::indexOf(g.board)) << c.actions;
    }
}

// Taken back and played again, the path is the one first played.
TEST(PlayedPath, PlayedAgainIsTheSamePath)
{
    Game once, again;
    once.play("12 13 23 12");
    again.play("12 13 23 12 u u u r r r");
    EXPECT_EQ(again.path.positions(), once.path.positions());
}

// A move that is not the one announced is a new move; an announcement
// holds for the next move only, and not past a new game.
TEST(PlayedPath, AnUnannouncedMoveIsNew)
{
    Game g;
    g.play("12 13 u");
    g.make({2, 3}, PlayedPath::Step::TakenBack);  // not the reverse of 1 -> 2
    EXPECT_EQ(g.log, "12 13 31< 23 ");
    EXPECT_EQ(moveText(g.path.redoMove()), "-");
    EXPECT_EQ(g.path.moveCount(), 2u);

    g.path.nextIs(PlayedPath::Step::TakenBack);
    g.path.start(hanoi::indexOf(g.board));
    g.board.FIGDEPLACE(3, 2);
    EXPECT_EQ(g.path.add({3, 2}, hanoi::indexOf(g.board)), PlayedPath::Step::Played);
    g.board.FIGDEPLACE(2, 3);
    EXPECT_EQ(g.path.add({2, 3}, hanoi::indexOf(g.board)), PlayedPath::Step::Played);
    EXPECT_EQ(g.path.moveCount(), 2u);
}

// A new game empties both stacks; a follower of the path is told to draw it
// afresh by a new game and by a move taken back, not by a move made or
// played again.
TEST(PlayedPath, NewGameAndFollowers)
{
    Game g;
    g.play("12 13 u");
    const std::uint32_t before = g.path.game();
    g.play("r 23");
    EXPECT_EQ(g.path.game(), before);
    g.play("u");
    EXPECT_NE(g.path.game(), before);
    const std::uint32_t taken = g.path.game();
    g.path.start(hanoi::indexOf(g.board));
    EXPECT_NE(g.path.game(), taken);
    EXPECT_EQ(moveText(g.path.undoMove()), "-");
    EXPECT_EQ(moveText(g.path.redoMove()), "-");
    EXPECT_EQ(g.path.positions().size(), 1u);
}
