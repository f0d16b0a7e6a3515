/*
 * Checks the pointer rules without a window, feeding points to a PointerGesture and to columnAt
 * over small boards built from strings. The usual path is press, then some moves, then release;
 * each call takes the board and hands back a Result, which describe turns into a phrase that the
 * tests compare. The board is passed as const, so a reported move is never carried out here and
 * the towers stay as they were built. Further tests cover cancelling, the pointer's shape and the
 * fixed measures of the board.
 */
#include "pointer_gesture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using hanoi::BoardPoint;
using hanoi::PointerGesture;
using hanoi::PointerShape;
using Kind = PointerGesture::Kind;

namespace {

constexpr double LABEL_BOTTOM = 520;
// Measured from the press as horizontal plus vertical distance, and reaching it is enough: 6 + 4
// starts a drag, 6 + 3 does not.
constexpr double DRAG_DISTANCE = 10;

// Towers as strings of discs from the bottom up: {"43", "2", "1"}.
hanoi::Board boardOf(const std::vector<std::string> &towers)
{
    hanoi::Board b;
    // Needs three strings, an empty one for an empty tower. Towers count from 1 and the vector
    // from 0, hence t - 1.
    for (hanoi::TOUR t = 1; t <= 3; ++t)
        for (char c : towers[t - 1]) {
            // One character is one disc, so these boards can hold discs 1 to 9 only. The first
            // character is placed first and ends at the bottom.
            b.POSE(hanoi::DISQUE(c - '0'), t);
            // N ends as the number of discs on all towers together: 4 for {"43", "2", "1"}.
            ++b.N;
        }
    return b;
}

// Disc 3 is stuck on tower 1 (both other tops are smaller); no tower empty.
const std::vector<std::string> STUCK = {"43", "2", "1"};
// The start of a game: towers 2 and 3 empty.
const std::vector<std::string> START = {"321", "", ""};

// Puts the kind and the fields that matter for it in one string, so that a single comparison
// checks them all and a failure can be read directly. Drag kinds leave out offset and allowed,
// which need checks of their own.
std::string describe(const PointerGesture::Result &r)
{
    const auto n = [](int v) { return std::to_string(v); };
    switch (r.kind) {
    case Kind::Nothing: return "nothing";
    case Kind::PickedUp: return "picked up " + n(r.disc) + " from " + n(r.tower);
    case Kind::DragStarted: return "drag started";
    case Kind::DragMoved: return "drag moved";
    case Kind::Move: return "move " + n(r.mvt.T1) + ">" + n(r.mvt.T2) + " disc " + n(r.disc);
    case Kind::Refused:
        return "refused " + n(r.mvt.T1) + ">" + n(r.mvt.T2) + " disc " + n(r.disc) + " onto " + n(r.onto);
    case Kind::SentBack: return "sent back " + n(r.disc) + " to " + n(r.tower);
    case Kind::Click: return "click " + n(r.tower);
    // Cancelled covers two cases: a carried disc that must go home, and a press that had not yet
    // become a drag.
    case Kind::Cancelled: return r.dragCancelled ? "drag cancelled" : "cancelled";
    }
    // Reached only if kind holds a value that the switch does not list.
    return "?";
}

}  // namespace

TEST(PointerGesture, ColumnBounds)
{
    // Columns are 400 wide and a shared edge belongs to the right one: 400 is tower 2, 800 is
    // tower 3. The outer edges 0 and 1200 are inside, as are the heights 100 and LABEL_BOTTOM. The
    // fractions catch conversion to whole numbers: -0.5 cut to 0 would fall in tower 1, and 399.9
    // rounded to 400 in tower 2.
    const struct {
        BoardPoint p;
        int tower;
    } cases[] = {
        {{-0.5, 300}, 0},  {{0, 300}, 1},    {{399, 300}, 1},   {{399.9, 300}, 1},
        {{400, 300}, 2},   {{799, 300}, 2},  {{800, 300}, 3},   {{1200, 300}, 3},
        {{1201, 300}, 0},  {{600, 99}, 0},   {{600, 100}, 2},   {{600, LABEL_BOTTOM}, 2},
        {{600, LABEL_BOTTOM + 1}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hanoi::columnAt(c.p, LABEL_BOTTOM), c.tower) << c.p.x << ", " << c.p.y;
    // The label's bottom follows the font.
    EXPECT_EQ(hanoi::columnAt({600, 560}, 560), 2);
}

// The designed places, and what they must leave room for: the widest disc
// within its tower's column, a full tower below the board's top.
TEST(BoardGeometry, DesignedPlaces)
{
    // Entry 0 is a filler so that towers index from 1; the other three are the middles of the
    // 400-wide columns.
    EXPECT_EQ(hanoi::TOWER_AXES, (std::array<int, 4>{0, 200, 600, 1000}));
    EXPECT_EQ(hanoi::BASE, 350);
    EXPECT_EQ(hanoi::DISCEPAISSEUR, 25);
    EXPECT_EQ(hanoi::discHalfWidth(1), 20);
    EXPECT_EQ(hanoi::discHalfWidth(hanoi::NMAX), 180);
    const int widest = hanoi::discHalfWidth(hanoi::NMAX);
    // With a half width of 180, the widest disc on tower 1 runs from 20 to 380, and on tower 3
    // from 820 to 1180. Both edges must give the same column as the axis.
    for (hanoi::TOUR t = 1; t <= 3; ++t)
        for (int x : {hanoi::TOWER_AXES[t] - widest, hanoi::TOWER_AXES[t], hanoi::TOWER_AXES[t] + widest})
            EXPECT_EQ(hanoi::columnAt({double(x), 300}, LABEL_BOTTOM), t) << x;
    // Heights grow downwards, so a full tower's top is BASE less 25 for each disc. Raising NMAX or
    // the thickness can break this.
    EXPECT_GE(hanoi::BASE - hanoi::NMAX * hanoi::DISCEPAISSEUR, hanoi::BOARD_TOP);
}

// One gesture: a press, the pointer's moves, a release; what the release says.
TEST(PointerGesture, ReleaseEndsTheGesture)
{
    // An empty moves list means the release alone must notice the distance: 1000 to 200 is a drag
    // even with no move between. A short press that crosses from 398 to 401 is neither drag nor
    // click, since the columns differ. On an empty tower distance does not count, so 450,150 to
    // 750,500 is still a click.
    const struct {
        const char *what;
        std::vector<std::string> board;
        BoardPoint press;
        std::vector<BoardPoint> moves;
        BoardPoint release;
        const char *result;
    } cases[] = {
        {"legal drag", STUCK, {600, 300}, {{400, 300}}, {200, 300}, "move 2>1 disc 2"},
        {"drag onto a smaller disc", STUCK, {600, 300}, {{900, 300}}, {1000, 300}, "refused 2>3 disc 2 onto 1"},
        {"low press takes the top disc", STUCK, {200, 510}, {{500, 510}}, {600, 510}, "refused 1>2 disc 3 onto 2"},
        {"top disc onto an empty tower", START, {150, 480}, {{1000, 200}}, {1000, 200}, "move 1>3 disc 1"},
        {"drop at home", STUCK, {1000, 300}, {{600, 300}}, {1100, 150}, "sent back 1 to 3"},
        {"drop above the board", STUCK, {1000, 300}, {{1000, 200}}, {1000, 99}, "sent back 1 to 3"},
        {"drop right of the board", STUCK, {1000, 300}, {{1250, 300}}, {1201, 300}, "sent back 1 to 3"},
        {"drop on the label's bottom edge", STUCK, {1000, 300}, {{600, 400}}, {600, LABEL_BOTTOM}, "move 3>2 disc 1"},
        {"drop just below the label", STUCK, {1000, 300}, {{600, 400}}, {600, LABEL_BOTTOM + 1}, "sent back 1 to 3"},
        {"release far away, no move reported", STUCK, {1000, 300}, {}, {200, 300}, "move 3>1 disc 1"},
        {"drop at x = 399", STUCK, {1000, 300}, {{500, 300}}, {399, 300}, "move 3>1 disc 1"},
        {"drop at x = 400", STUCK, {1000, 300}, {{500, 300}}, {400, 300}, "move 3>2 disc 1"},
        {"drop at x = 1200", START, {200, 300}, {{900, 300}}, {1200, 300}, "move 1>3 disc 1"},
        {"click", STUCK, {200, 300}, {}, {200, 300}, "click 1"},
        {"wobble under the drag distance", STUCK, {200, 300}, {{206, 303}}, {203, 305}, "click 1"},
        {"drag distance reached, back home", STUCK, {200, 300}, {{206, 304}, {200, 300}}, {200, 300}, "sent back 3 to 1"},
        {"click on an empty tower", START, {450, 150}, {}, {750, 500}, "click 2"},
        {"empty tower: no drag, no click elsewhere", START, {600, 300}, {{1000, 300}}, {1000, 300}, "nothing"},
        {"press then release across a column edge", STUCK, {398, 300}, {}, {401, 300}, "nothing"},
        {"press above the board", STUCK, {600, 99}, {{600, 300}}, {600, 300}, "nothing"},
        {"press below the label", STUCK, {600, LABEL_BOTTOM + 1}, {{600, 300}}, {200, 300}, "nothing"},
        {"release above the board", STUCK, {600, 100}, {}, {600, 99}, "nothing"},
        {"click on the label's bottom edge", STUCK, {1000, LABEL_BOTTOM}, {}, {1000, LABEL_BOTTOM}, "click 3"},
    };
    for (const auto &c : cases) {
        const hanoi::Board board = boardOf(c.board);
        // A new gesture for each row, so no row depends on how the one before it ended.
        PointerGesture g(LABEL_BOTTOM, DRAG_DISTANCE);
        g.press(c.press, board);
        // Any press on a column starts a gesture, an empty tower's too (it
        // may be clicked); a press off the board does not.
        EXPECT_EQ(g.underWay(), hanoi::columnAt(c.press, LABEL_BOTTOM) != 0) << c.what;
        for (BoardPoint p : c.moves)
            g.move(p, board);
        // The release gives its verdict and also clears the state, which the next two checks
        // require even when the verdict is "nothing".
        EXPECT_EQ(describe(g.release(c.release, board)), c.result) << c.what;
        EXPECT_FALSE(g.dragging()) << c.what;
        EXPECT_FALSE(g.underWay()) << c.what;
    }
}

TEST(PointerGesture, DragFollowsThePointerAndNamesItsTargets)
{
    const hanoi::Board board = boardOf(STUCK);
    PointerGesture g(LABEL_BOTTOM, DRAG_DISTANCE);

    EXPECT_EQ(describe(g.press({600, 300}, board)), "picked up 2 from 2");
    EXPECT_EQ(g.move({605, 304}, board).kind, Kind::Nothing);  // 9 px
    EXPECT_FALSE(g.dragging());

    PointerGesture::Result r = g.move({595, 305}, board);  // 10 px
    EXPECT_EQ(r.kind, Kind::DragStarted);
    // The offset is the pointer's place less the press: 595 - 600 and 305 - 300.
    EXPECT_EQ(r.offset.x, -5);
    EXPECT_EQ(r.offset.y, 5);
    // Disc 2 may go onto disc 3 (tower 1), not onto disc 1, nor stay home.
    EXPECT_TRUE(r.allowed[1]);
    EXPECT_FALSE(r.allowed[2]);
    EXPECT_FALSE(r.allowed[3]);

    r = g.move({300, 250}, board);
    EXPECT_EQ(r.kind, Kind::DragMoved);
    // Still counted from the press at 600,300, not from the previous move, which would give -295
    // and -55.
    EXPECT_EQ(r.offset.x, -300);
    EXPECT_EQ(r.offset.y, -50);
    EXPECT_EQ(r.disc, 2);
    EXPECT_TRUE(r.allowed[1]);

    // Back within the drag distance, and even off the board, it is still a drag.
    EXPECT_EQ(g.move({600, 300}, board).kind, Kind::DragMoved);
    EXPECT_EQ(g.move({600, 20}, board).kind, Kind::DragMoved);
    EXPECT_TRUE(g.dragging());
}

TEST(PointerGesture, CancelledGesturesDoNothing)
{
    const hanoi::Board board = boardOf(START);
    // The same gesture serves every step below, so anything left over from one cancelled gesture
    // would show in the next.
    PointerGesture g(LABEL_BOTTOM, DRAG_DISTANCE);

    // The return value tells whether a drag was cancelled, not whether a gesture was: it is also
    // false further down for a press that had not moved.
    EXPECT_FALSE(g.cancel());  // nothing under way

    g.press({200, 300}, board);
    g.move({600, 300}, board);
    EXPECT_TRUE(g.cancel());
    EXPECT_FALSE(g.dragging());
    EXPECT_FALSE(g.underWay());
    EXPECT_EQ(describe(g.release({600, 300}, board)), "nothing");

    // A press not yet a drag: cancelled, its release is no click.
    g.press({200, 300}, board);
    EXPECT_FALSE(g.cancel());
    EXPECT_EQ(describe(g.release({200, 300}, board)), "nothing");

    // A second button during a drag, then both released.
    g.press({200, 300}, board);
    g.move({600, 300}, board);
    // The second press ends the drag and begins nothing itself, although it lands on a column.
    // Both buttons' releases must then find nothing to act on.
    EXPECT_EQ(describe(g.press({600, 300}, board)), "drag cancelled");
    EXPECT_EQ(describe(g.release({600, 300}, board)), "nothing");
    EXPECT_EQ(describe(g.release({600, 300}, board)), "nothing");

    // A second button before the drag started.
    g.press({200, 300}, board);
    EXPECT_TRUE(g.underWay());
    EXPECT_EQ(describe(g.press({200, 300}, board)), "cancelled");
    EXPECT_FALSE(g.underWay());
    EXPECT_EQ(describe(g.release({200, 300}, board)), "nothing");

    // Afterwards the pointer plays again.
    g.press({200, 300}, board);
    EXPECT_EQ(describe(g.release({200, 300}, board)), "click 1");
}

TEST(PointerGesture, PointerShape)
{
    const hanoi::Board stuck = boardOf(STUCK);
    const hanoi::Board start = boardOf(START);
    PointerGesture g(LABEL_BOTTOM, DRAG_DISTANCE);

    const struct {
        // A reference, so the two boards above must outlive this table.
        const hanoi::Board &board;
        BoardPoint p;
        PointerShape shape;
    } hovers[] = {
        {stuck, {200, 300}, PointerShape::Arrow},  // disc 3 can go nowhere
        {stuck, {600, 300}, PointerShape::OpenHand},
        {stuck, {1000, LABEL_BOTTOM}, PointerShape::OpenHand},
        {stuck, {1000, LABEL_BOTTOM + 1}, PointerShape::Arrow},
        {stuck, {600, 99}, PointerShape::Arrow},
        {start, {200, 300}, PointerShape::OpenHand},
        {start, {600, 300}, PointerShape::Arrow},  // empty
    };
    // Nothing is pressed during this loop; the shape depends only on the point and the board.
    for (const auto &h : hovers)
        EXPECT_EQ(g.shapeAt(h.p, h.board), h.shape) << h.p.x << ", " << h.p.y;

    // Pressed but not yet dragging: still the hover's shape.
    g.press({600, 300}, stuck);
    EXPECT_EQ(g.shapeAt({600, 300}, stuck), PointerShape::OpenHand);
    // 200 away from the press, so the drag has begun and the hand stays closed wherever the
    // pointer goes, even at height 20 above the board.
    g.move({400, 300}, stuck);
    EXPECT_EQ(g.shapeAt({400, 300}, stuck), PointerShape::ClosedHand);
    EXPECT_EQ(g.shapeAt({600, 20}, stuck), PointerShape::ClosedHand);
    g.release({200, 300}, stuck);
    // The release reported a move but the board is unchanged, so disc 3 still tops tower 1 with
    // nowhere to go, hence the arrow.
    EXPECT_EQ(g.shapeAt({200, 300}, stuck), PointerShape::Arrow);
}
