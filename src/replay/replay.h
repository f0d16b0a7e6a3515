// The one writer of the replay: the film, its move cursor and the
// instruction the procedure stands at move only through it.
#pragma once

#include "board.h"
#include "call_chain.h"
#include "replay_cursor.h"

#include <QObject>

#include <cstdint>
#include <vector>

// Shaped like QUndoStack: the views (labels, step buttons, the execution
// window, the guessing game) subscribe to changed() and show the position;
// the handlers only ask it to move. One changed() per change, none when a
// request changes nothing.
class Replay : public QObject {
    Q_OBJECT

public:
    Replay(hanoi::Board &board, QObject *parent) : QObject(parent), board_(board) {}

    // A new recording for n discs, standing before the first call; the
    // board stacked on tower 1 by the caller.
    void record(hanoi::DISQUE n)
    {
        cursor_.record(n);
        ++recordings_;
        emit changed();
    }
    // A pupil's program made these moves: they become the film, standing at
    // its start; the board stacked on tower 1 by the caller.
    void recordMoves(hanoi::DISQUE n, const std::vector<hanoi::MVT> &moves)
    {
        cursor_.recordMoves(n, moves);
        ++recordings_;
        emit changed();
    }
    // The same, with the program's run step by step and its lines: the
    // execution window then replays it, each step a position.
    void recordProgram(hanoi::DISQUE n, const std::vector<hanoi::MVT> &moves, std::vector<hanoi::ProgramStep> steps,
                       std::vector<std::string> lines)
    {
        cursor_.recordProgram(n, moves, std::move(steps), std::move(lines));
        ++recordings_;
        emit changed();
    }
    // A game by hand starts: the board was restacked, the cursor starts again.
    void rewind()
    {
        if (cursor_.rewind())
            emit changed();
    }
    void goToInstruction(std::uint32_t p)
    {
        emit aboutToMove(p);
        emit boardChanging(true);
        const bool moved = cursor_.goToInstruction(p, board_);
        emit boardChanging(false);
        if (moved)
            emit changed();
    }
    void goToMove(std::uint32_t k)
    {
        goToInstruction(k <= moveCount() ? cursor_.trace().positionOfMove(k) : instruction());
    }

    std::uint32_t instruction() const { return cursor_.instruction(); }
    std::uint32_t move() const { return cursor_.film().PTMVT; }
    std::uint32_t moveCount() const { return cursor_.film().NBMVT; }
    const hanoi::Film &film() const { return cursor_.film(); }
    const hanoi::ExecutionTrace &trace() const { return cursor_.trace(); }
    // How many films were recorded: a view that keeps what it derived from
    // the film knows when to derive it again.
    std::uint32_t recordings() const { return recordings_; }
    // Whether the film is a pupil's program's: its moves, without the
    // recursive solution's calls.
    bool pupilFilm() const { return cursor_.trace().movesOnly(); }
    // The disc move k (1 .. moveCount()) carries.
    hanoi::DISQUE discOfMove(std::uint32_t k) const
    {
        return pupilFilm() ? trace().at(trace().positionOfMove(k)).call.n : hanoi::callChainOf(trace().discs(), k).disc;
    }

signals:
    // A step or a jump to instruction `p` was asked for, before it is made:
    // playing pauses unless the player asked for it or waited for it.
    void aboutToMove(std::uint32_t p);
    void changed();
    // Around the moves one request puts on the board (true before, false
    // once all are made): the board is described once, not after each move.
    // A jump over many moves otherwise floods a screen reader with changes,
    // and it then drops what is announced.
    void boardChanging(bool started);

private:
    hanoi::Board &board_;
    hanoi::ReplayCursor cursor_;
    std::uint32_t recordings_ = 0;
};
