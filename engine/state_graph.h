// Every position of the puzzle and the moves between them, laid out as a
// Sierpinski triangle: the picture of the whole game drawn beside the board.
#pragma once

#include "board.h"
#include "shortest_solution.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace hanoi {

// Throughout, n is the number of discs, 1 <= n <= NMAX.

// Positions are numbered 0 .. 3^n - 1 in base 3, one digit per disc: the
// digit of weight 3^(d-1) is towerOf[d] - 1. So disc 1 is the last digit,
// all discs on tower 1 is 0 and all on tower 3 is 3^n - 1.
std::uint32_t pointCount(DISQUE n);  // 3^n

// Every position has three legal moves (two of disc 1, one between the two
// other towers) except the three full towers, which have two; a move and its
// reverse join the same pair: (3 * 3^n - 3) / 2 pairs.
std::uint32_t segmentCount(DISQUE n);

std::uint32_t indexOf(DISQUE n, const Position &towerOf);
std::uint32_t indexOf(const Board &board);  // with board.N discs
Position positionAt(DISQUE n, std::uint32_t index);

// The position with all n discs on tower t.
std::uint32_t fullTowerIndex(DISQUE n, TOUR t);

// Two positions one legal move apart, a < b.
struct Segment {
    std::uint32_t a = 0, b = 0;
};

// The move from `from` to `to` when it is one legal move: a single disc
// changes tower, and it is on top of both towers (every smaller disc is on
// the third one). Nothing otherwise, and for from == to.
std::optional<MVT> moveBetween(DISQUE n, std::uint32_t from, std::uint32_t to);

// The positions one legal move away and the move that reaches each.
struct Neighbour {
    std::uint32_t index = 0;
    MVT move;
};
struct Neighbours {
    std::array<Neighbour, 3> list{};
    std::uint8_t count = 0;  // list[0 .. count-1] are meaningful
};
Neighbours neighboursOf(DISQUE n, std::uint32_t index);

// A board holding the position (each tower stacked largest first), watched
// by nobody.
Board boardAt(DISQUE n, std::uint32_t index);

// The positions the hint's moves pass through, from `from` to the goal (all
// discs on tower 3), both included: each next one is where the first move of
// shortestSolution leads. distance + 1 positions.
std::vector<std::uint32_t> hintPath(DISQUE n, std::uint32_t from);
// The same, knowing `before`, the hint's path from where the game stood
// before: a move along it, or back onto where the hint leads from here, only
// takes off or adds its first position; any other starts it afresh.
std::vector<std::uint32_t> hintPathAfter(DISQUE n, std::uint32_t from, const std::vector<std::uint32_t> &before);

// How many positions two paths share at their end, for paths that, once
// they meet, go on together (the hint's paths, which all end at the goal).
std::size_t commonEnd(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b);

// The drawing frame: an equilateral triangle of side 1, x to the right in
// [0, 1], y downward in [0, sqrt(3)/2]. Tour 1's corner is the top one,
// Tour 2's the bottom-left and Tour 3's the bottom-right.
struct Point {
    double x = 0, y = 0;
};

// The corner of the whole triangle where all discs on tower t are drawn.
Point cornerPoint(TOUR t);

// A position's point. The positions whose largest disc is on tower t fill
// the sub-triangle at t's corner, and so on down to disc 1. Inside that
// sub-triangle the corners of the two other towers are swapped, so that a
// move of the largest disc (the smaller ones all on the third tower) joins
// the two facing corners of neighbouring sub-triangles. A side is 2^n - 1
// steps, each sub-triangle 2^(n-1) - 1 steps with one step between two of
// them, so every segment is one step, 1 / (2^n - 1), long.
Point pointOf(DISQUE n, std::uint32_t index);

// The sub-triangle that the positions with disc n on tower t fill (for
// labels and tints): corners[u-1] is its corner on the side of tower u's
// corner of the whole triangle; corners[t-1] is that corner itself. For one
// disc the sub-triangle is the corner alone.
std::array<Point, 3> largestDiscTriangle(DISQUE n, TOUR t);

// The corners of a path as drawn through `points`: both its ends and every
// position where it turns, each given by how many positions before the
// path's end it stands (0: the last one), in increasing order. A path of the
// graph runs straight along the sides of its sub-triangles, so a path of
// 2^n positions has only a few corners. `corners` holds those of a path that
// ended with the same `kept` positions; those that still hold are kept and
// the others found again, so the cost follows what changed.
void updateCorners(const std::vector<Point> &points, const std::vector<std::uint32_t> &path, std::size_t kept,
                   std::vector<std::size_t> &corners);

// The whole graph for n discs, built at once for drawing.
class StateGraph {
public:
    explicit StateGraph(DISQUE n);

    DISQUE discs() const { return n_; }

    // points()[i] is pointOf(n, i).
    const std::vector<Point> &points() const { return points_; }

    // Each pair one legal move apart, once, grouped by the disc that moves
    // from disc 1 up.
    const std::vector<Segment> &segments() const { return segments_; }

    // distances()[i]: the fewest moves from position i to the goal, all
    // discs on tower 3.
    const std::vector<std::uint32_t> &distances() const { return distances_; }

    // The 2^n positions the recorded solution passes through, from all discs
    // on tower 1 to all on tower 3: the side between those two corners.
    const std::vector<std::uint32_t> &solutionPath() const { return solutionPath_; }

private:
    DISQUE n_;
    std::vector<Point> points_;
    std::vector<Segment> segments_;
    std::vector<std::uint32_t> distances_;
    std::vector<std::uint32_t> solutionPath_;
};

}  // namespace hanoi
