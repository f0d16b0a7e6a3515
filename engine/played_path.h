// A game by hand since it started: the moves made, and the positions they
// went through as indices of the graph of positions, the first the full
// tower. Kept as an undo stack keeps its commands: the last move can be
// taken back, and a move taken back played again until a new move is made;
// a new game starts it empty.
#pragma once

#include "types.h"

#include <cstdint>
#include <vector>

namespace hanoi {

class PlayedPath {
public:
    // What a move did to the game.
    enum class Step {
        Played,      // a new move: what was taken back can no longer be played again
        TakenBack,   // the last move, made backwards
        PlayedAgain  // the last move taken back, made again
    };

    void start(std::uint32_t position)
    {
        positions_.assign(1, position);
        moves_.clear();
        takenBack_.clear();
        next_ = Step::Played;
        ++games_;
    }

    // The move that takes the last one back (T1 = 0 when none was made).
    MVT undoMove() const { return moves_.empty() ? MVT{} : MVT{moves_.back().T2, moves_.back().T1}; }
    // The last move taken back (T1 = 0 when there is none).
    MVT redoMove() const { return takenBack_.empty() ? MVT{} : takenBack_.back(); }
    // The next move made is undoMove() or redoMove(), asked for as such.
    void nextIs(Step step) { next_ = step; }

    // A move made, and the position it led to. Says what it was: the move
    // announced by nextIs() if it is that one, else a new one.
    Step add(MVT move, std::uint32_t position)
    {
        const Step step = next_;
        next_ = Step::Played;
        const MVT undo = undoMove(), redo = redoMove();
        if (step == Step::TakenBack && undo.T1 && same(move, undo)) {
            takenBack_.push_back(moves_.back());
            moves_.pop_back();
            positions_.pop_back();
            // Not a continuation of what a follower saw: it draws it afresh.
            ++games_;
            return Step::TakenBack;
        }
        if (step == Step::PlayedAgain && redo.T1 && same(move, redo)) {
            takenBack_.pop_back();
            moves_.push_back(move);
            positions_.push_back(position);
            return Step::PlayedAgain;
        }
        takenBack_.clear();
        moves_.push_back(move);
        positions_.push_back(position);
        return Step::Played;
    }

    // The moves of the game as it now stands.
    std::size_t moveCount() const { return moves_.size(); }
    const std::vector<std::uint32_t> &positions() const { return positions_; }
    // Changes with each game started and each move taken back: a follower
    // that saw another value draws the path afresh, one that saw this one
    // only what was added since.
    std::uint32_t game() const { return games_; }

private:
    static bool same(MVT a, MVT b) { return a.T1 == b.T1 && a.T2 == b.T2; }

    std::vector<std::uint32_t> positions_;  // one more than the moves
    std::vector<MVT> moves_;
    std::vector<MVT> takenBack_;  // the last taken back at the end
    Step next_ = Step::Played;
    std::uint32_t games_ = 0;
};

}  // namespace hanoi
