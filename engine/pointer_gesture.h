// Playing by hand with a pointer (mouse or one finger): picking a disc up,
// dragging it to a tower, or clicking towers as if typing their keys. The
// view feeds pointer events in board coordinates and does what it is told;
// the board is only read, never changed, and must not change during a
// gesture (cancel it first).
#pragma once

#include "board.h"
#include "board_geometry.h"
#include "types.h"

#include <array>

namespace hanoi {

// A position on the board, in pixels: x from the left edge, y downwards.
struct BoardPoint {
    double x = 0;
    double y = 0;
};

// The tower whose column holds p, or 0 outside the board. A column runs from
// BOARD_TOP down to labelBottom (the bottom edge of the tower's label, which
// depends on the font), both included; the right-hand column includes the
// board's right edge.
TOUR columnAt(BoardPoint p, double labelBottom);

// The pointer's shape.
enum class PointerShape { Arrow, OpenHand, ClosedHand };

class PointerGesture {
public:
    enum class Kind {
        Nothing,
        PickedUp,     // tower, disc: a press took the top disc of tower
        DragStarted,  // offset, allowed: the disc now follows the pointer
        DragMoved,    // offset, allowed
        Move,         // mvt, disc: dropped where it may go; play the move
        Refused,      // mvt, disc, onto: dropped on a smaller disc
        SentBack,     // tower, disc: dropped home or off the board; no message
        Click,        // tower: same as typing that tower's key
        Cancelled,    // dragCancelled: a second press ended the gesture
    };

    struct Result {
        Kind kind = Kind::Nothing;
        TOUR tower = 0;    // the tower pressed (the source of a drag)
        DISQUE disc = 0;   // the disc picked up
        MVT mvt;           // Move, Refused: from the tower pressed to the one dropped on
        DISQUE onto = 0;   // Refused: the smaller disc on top of mvt.T2
        // The disc is drawn at its place at rest moved by offset (pointer
        // minus press point).
        BoardPoint offset;
        // allowed[t]: the disc may go to tower t (index 0 unused, as on Board).
        std::array<bool, 4> allowed{};
        bool dragCancelled = false;
    };

    // labelBottom: see columnAt. dragDistance: how far (as the sum of the
    // horizontal and vertical distances, like Qt's start drag distance) the
    // pointer must move from the press before a disc follows it.
    PointerGesture(double labelBottom, double dragDistance)
        : labelBottom_(labelBottom), dragDistance_(dragDistance)
    {
    }

    // The label's font changed.
    void setLabelBottom(double labelBottom) { labelBottom_ = labelBottom; }
    // The board is drawn at another scale: the same distance on screen.
    void setDragDistance(double dragDistance) { dragDistance_ = dragDistance; }
    double labelBottom() const { return labelBottom_; }

    // Starts a gesture on the column at p (an empty tower gives nothing to
    // pick up, but may still be clicked). A press off the board starts
    // nothing. A press while a gesture is under way (a second button) cancels
    // it and starts nothing.
    Result press(BoardPoint p, const Board &board);

    // Nothing until the pointer has moved dragDistance from the press with a
    // disc picked up; then DragStarted, and DragMoved ever after.
    Result move(BoardPoint p, const Board &board);

    // Ends the gesture: the drop of a drag (a release dragDistance away from
    // the press drops the disc picked up, moves reported or not), or a click
    // when no drag started and the release is on the column pressed.
    Result release(BoardPoint p, const Board &board);

    // Ends the gesture with nothing done (Escape, focus lost, mode or disc
    // count changed). Says whether a drag was under way, so that the view
    // draws the disc back at home.
    bool cancel();

    bool dragging() const { return state_ == State::Dragging; }
    // A press has started a gesture that no release or cancel has ended yet.
    bool underWay() const { return state_ != State::Idle; }

    // The pointer's shape at p: a closed hand while dragging; an open hand
    // over a column whose top disc may go somewhere; the arrow elsewhere.
    PointerShape shapeAt(BoardPoint p, const Board &board) const;

private:
    enum class State { Idle, Pressed, Dragging };

    bool startsDrag(BoardPoint p) const;
    Result dragResult(Kind kind, BoardPoint p, const Board &board) const;

    double labelBottom_;
    double dragDistance_;
    State state_ = State::Idle;
    BoardPoint pressPoint_;
    TOUR tower_ = 0;
    DISQUE disc_ = 0;  // 0: the tower pressed was empty
};

}  // namespace hanoi
