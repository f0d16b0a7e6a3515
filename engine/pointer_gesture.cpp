/*
 * Turns press, move and release events into results for the caller, through the states Idle,
 * Pressed and Dragging. press() records the point, the tower and its top disc; move() and
 * release() measure from that point, and release() or cancel() returns to Idle. The recorded disc
 * is not read again from the board, so a board changed in mid-gesture would no longer match it.
 */
#include "pointer_gesture.h"

#include <cmath>

namespace hanoi {

TOUR columnAt(BoardPoint p, double labelBottom)
{
    if (p.y < BOARD_TOP || p.y > labelBottom || p.x < 0 || p.x > BOARD_WIDTH)
        return 0;
    // A shared edge belongs to the column on its right: x equal to COLUMN_WIDTH gives 2.
    if (p.x < COLUMN_WIDTH)
        return 1;
    if (p.x < 2 * COLUMN_WIDTH)
        return 2;
    return 3;
}

static bool canMoveSomewhere(TOUR t, const Board &board)
{
    for (TOUR to = 1; to <= 3; ++to)
        if (board.MVTPOSSIBLE(t, to))
            return true;
    return false;
}

PointerGesture::Result PointerGesture::press(BoardPoint p, const Board &board)
{
    Result result;
    if (state_ != State::Idle) {
        result.kind = Kind::Cancelled;
        result.dragCancelled = cancel();
        return result;
    }
    const TOUR t = columnAt(p, labelBottom_);
    if (t == 0)
        return result;
    // An empty tower also enters Pressed, though the result stays Nothing, so that release() can
    // still report a click.
    state_ = State::Pressed;
    pressPoint_ = p;
    tower_ = t;
    disc_ = board.HAUTEUR[t] == 0 ? 0 : board.top(t);
    if (disc_ != 0) {
        result.kind = Kind::PickedUp;
        result.tower = t;
        result.disc = disc_;
    }
    return result;
}

bool PointerGesture::startsDrag(BoardPoint p) const
{
    // The two axes add up: with dragDistance_ at 10, a shift of 6 across and 4 down is enough.
    return state_ == State::Pressed && disc_ != 0
           && std::abs(p.x - pressPoint_.x) + std::abs(p.y - pressPoint_.y) >= dragDistance_;
}

PointerGesture::Result PointerGesture::move(BoardPoint p, const Board &board)
{
    // Tested first so that bringing the disc back near the press point does not end the drag.
    if (state_ == State::Dragging)
        return dragResult(Kind::DragMoved, p, board);
    if (startsDrag(p)) {
        state_ = State::Dragging;
        return dragResult(Kind::DragStarted, p, board);
    }
    return {};
}

PointerGesture::Result PointerGesture::dragResult(Kind kind, BoardPoint p, const Board &board) const
{
    Result result;
    result.kind = kind;
    result.tower = tower_;
    result.disc = disc_;
    result.offset = {p.x - pressPoint_.x, p.y - pressPoint_.y};
    for (TOUR to = 1; to <= 3; ++to)
        result.allowed[to] = board.MVTPOSSIBLE(tower_, to);
    return result;
}

PointerGesture::Result PointerGesture::release(BoardPoint p, const Board &board)
{
    Result result;
    if (state_ == State::Idle)
        return result;
    // A release far from the press is a drop even if no move was reported
    // in between.
    if (startsDrag(p))
        state_ = State::Dragging;
    const TOUR to = columnAt(p, labelBottom_);
    if (state_ == State::Pressed) {
        // Pressing one column and letting go over another is no click.
        if (to == tower_) {
            result.kind = Kind::Click;
            result.tower = tower_;
        }
        cancel();
        return result;
    }
    result.tower = tower_;
    result.disc = disc_;
    if (to == 0 || to == tower_) {
        result.kind = Kind::SentBack;
    } else {
        result.mvt = {tower_, to};
        if (board.MVTPOSSIBLE(tower_, to)) {
            result.kind = Kind::Move;
        } else {
            result.kind = Kind::Refused;
            // The towers differ and the source holds a disc, so a refusal means a smaller disc
            // lies on the target for top() to read.
            result.onto = board.top(to);
        }
    }
    // Reset comes last: it clears tower_ and disc_, which the result is copied from.
    cancel();
    return result;
}

bool PointerGesture::cancel()
{
    const bool wasDragging = state_ == State::Dragging;
    state_ = State::Idle;
    tower_ = 0;
    disc_ = 0;
    return wasDragging;
}

PointerShape PointerGesture::shapeAt(BoardPoint p, const Board &board) const
{
    if (state_ == State::Dragging)
        return PointerShape::ClosedHand;
    const TOUR t = columnAt(p, labelBottom_);
    if (t != 0 && canMoveSomewhere(t, board))
        return PointerShape::OpenHand;
    return PointerShape::Arrow;
}

}  // namespace hanoi
