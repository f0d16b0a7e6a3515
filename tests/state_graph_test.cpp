#include "board.h"
#include "film.h"
#include "shortest_solution.h"
#include "state_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using hanoi::DISQUE;
using hanoi::Point;
using hanoi::Position;
using hanoi::TOUR;

namespace {

constexpr double eps = 1e-9;

// A board holding the position, each tower stacked largest first.
hanoi::Board boardAt(DISQUE n, const Position &towerOf)
{
    hanoi::Board b;
    b.N = n;
    for (int d = n; d >= 1; --d)
        b.POSE(DISQUE(d), towerOf[d]);
    return b;
}

struct Reached {
    std::uint32_t index;
    TOUR from, to;
    bool operator<(const Reached &o) const
    {
        return std::tie(index, from, to) < std::tie(o.index, o.from, o.to);
    }
};

// What the board's own move rule allows from a position, and where each
// move leads.
std::set<Reached> legalMovesFrom(DISQUE n, std::uint32_t index)
{
    std::set<Reached> reached;
    const hanoi::Board start = boardAt(n, hanoi::positionAt(n, index));
    for (TOUR from = 1; from <= 3; ++from)
        for (TOUR to = 1; to <= 3; ++to) {
            if (from == to || !start.MVTPOSSIBLE(from, to))
                continue;
            hanoi::Board b = start;
            b.FIGDEPLACE(from, to);
            reached.insert({hanoi::indexOf(b), from, to});
        }
    return reached;
}

double distance(Point p, Point q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

bool inside(Point p, const std::array<Point, 3> &tri)
{
    // p is inside when it is on the same side of each edge as the third
    // corner (or on the edge).
    for (int i = 0; i < 3; ++i) {
        const Point a = tri[i], b = tri[(i + 1) % 3], c = tri[(i + 2) % 3];
        const double sideP = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const double sideC = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (sideP * sideC < -eps)
            return false;
    }
    return true;
}

}  // namespace

TEST(StateGraph, Counts)
{
    struct Case {
        DISQUE n;
        std::uint32_t points, segments;
    };
    const Case cases[] = {{1, 3, 3}, {2, 9, 12}, {3, 27, 39}, {4, 81, 120}, {9, 19683, 29523}};
    for (const Case &c : cases) {
        EXPECT_EQ(hanoi::pointCount(c.n), c.points) << "n=" << int(c.n);
        EXPECT_EQ(hanoi::segmentCount(c.n), c.segments) << "n=" << int(c.n);
        const hanoi::StateGraph g(c.n);
        EXPECT_EQ(g.points().size(), c.points) << "n=" << int(c.n);
        EXPECT_EQ(g.segments().size(), c.segments) << "n=" << int(c.n);
        EXPECT_EQ(g.distances().size(), c.points) << "n=" << int(c.n);
        EXPECT_EQ(g.solutionPath().size(), 1u << c.n) << "n=" << int(c.n);
    }
}

TEST(StateGraph, Indices)
{
    // Named positions: disc 1 is the last base-3 digit.
    struct Case {
        DISQUE n;
        std::vector<int> towers;  // of discs 1..n
        std::uint32_t index;
    };
    const Case cases[] = {
        {3, {1, 1, 1}, 0},
        {3, {2, 1, 1}, 1},
        {3, {1, 2, 1}, 3},
        {3, {2, 1, 3}, 19},
        {3, {3, 3, 3}, 26},
        {9, {3, 3, 3, 3, 3, 3, 3, 3, 3}, 19682},
    };
    for (const Case &c : cases) {
        Position p{};
        for (int d = 1; d <= c.n; ++d)
            p[d] = TOUR(c.towers[d - 1]);
        EXPECT_EQ(hanoi::indexOf(c.n, p), c.index);
        EXPECT_EQ(hanoi::indexOf(boardAt(c.n, p)), c.index);
        EXPECT_EQ(hanoi::positionAt(c.n, c.index), p);
    }
    for (DISQUE n = 1; n <= 6; ++n) {
        for (std::uint32_t i = 0; i < hanoi::pointCount(n); ++i)
            ASSERT_EQ(hanoi::indexOf(n, hanoi::positionAt(n, i)), i) << "n=" << int(n);
        for (TOUR t = 1; t <= 3; ++t) {
            hanoi::Board b;
            b.N = n;
            for (int d = n; d >= 1; --d)
                b.POSE(DISQUE(d), t);
            EXPECT_EQ(hanoi::fullTowerIndex(n, t), hanoi::indexOf(b)) << "n=" << int(n) << " tower " << int(t);
        }
    }
}

// The segments are exactly the pairs the board's move rule joins, each once,
// and the neighbours of every position are the board's legal moves.
TEST(StateGraph, SegmentsAndNeighboursAreTheLegalMoves)
{
    for (DISQUE n = 1; n <= 6; ++n) {
        const hanoi::StateGraph g(n);
        std::set<std::pair<std::uint32_t, std::uint32_t>> expected;
        for (std::uint32_t i = 0; i < hanoi::pointCount(n); ++i) {
            const std::set<Reached> legal = legalMovesFrom(n, i);
            std::set<Reached> found;
            const hanoi::Neighbours nb = hanoi::neighboursOf(n, i);
            for (int k = 0; k < nb.count; ++k)
                found.insert({nb.list[k].index, nb.list[k].move.T1, nb.list[k].move.T2});
            ASSERT_EQ(found.size(), nb.count) << "n=" << int(n) << " position " << i << ": a neighbour twice";
            ASSERT_EQ(found.size(), legal.size()) << "n=" << int(n) << " position " << i;
            ASSERT_TRUE(std::equal(found.begin(), found.end(), legal.begin(), [](const Reached &a, const Reached &b) {
                return a.index == b.index && a.from == b.from && a.to == b.to;
            })) << "n=" << int(n) << " position " << i;
            const bool corner = i == hanoi::fullTowerIndex(n, 1) || i == hanoi::fullTowerIndex(n, 2) ||
                                i == hanoi::fullTowerIndex(n, 3);
            EXPECT_EQ(nb.count, corner ? 2 : 3) << "n=" << int(n) << " position " << i;
            for (const Reached &r : legal)
                if (i < r.index)
                    expected.insert({i, r.index});
        }
        std::set<std::pair<std::uint32_t, std::uint32_t>> listed;
        for (const hanoi::Segment &s : g.segments()) {
            ASSERT_LT(s.a, s.b) << "n=" << int(n);
            ASSERT_TRUE(listed.insert({s.a, s.b}).second) << "n=" << int(n) << " segment " << s.a << "-" << s.b << " twice";
        }
        EXPECT_EQ(listed, expected) << "n=" << int(n);
    }
}

// Every pair of positions, against the board's rule: a move and its reverse,
// and nothing for pairs further apart or equal.
TEST(StateGraph, MoveBetweenEveryPair)
{
    for (DISQUE n = 1; n <= 4; ++n)
        for (std::uint32_t a = 0; a < hanoi::pointCount(n); ++a) {
            const std::set<Reached> legal = legalMovesFrom(n, a);
            for (std::uint32_t b = 0; b < hanoi::pointCount(n); ++b) {
                const auto move = hanoi::moveBetween(n, a, b);
                const auto it = std::find_if(legal.begin(), legal.end(), [b](const Reached &r) { return r.index == b; });
                ASSERT_EQ(move.has_value(), it != legal.end()) << "n=" << int(n) << " " << a << "->" << b;
                if (move) {
                    EXPECT_EQ(move->T1, it->from) << "n=" << int(n) << " " << a << "->" << b;
                    EXPECT_EQ(move->T2, it->to) << "n=" << int(n) << " " << a << "->" << b;
                }
            }
        }
}

// The corners, one common length for every segment (which only holds when
// the sub-triangles are placed and turned right), no two positions on one
// point, and each largest-disc sub-triangle holding its positions.
TEST(StateGraph, Layout)
{
    const double h = std::sqrt(3.0) / 2;
    const Point corners[] = {{}, {0.5, 0}, {0, h}, {1, h}};
    for (TOUR t = 1; t <= 3; ++t) {
        EXPECT_NEAR(hanoi::cornerPoint(t).x, corners[t].x, eps);
        EXPECT_NEAR(hanoi::cornerPoint(t).y, corners[t].y, eps);
    }
    for (DISQUE n = 1; n <= 6; ++n) {
        const hanoi::StateGraph g(n);
        const std::vector<Point> &pts = g.points();
        const double side = double((1u << n) - 1);
        const double step = 1 / side;
        for (TOUR t = 1; t <= 3; ++t)
            EXPECT_NEAR(distance(pts[hanoi::fullTowerIndex(n, t)], corners[t]), 0, eps) << "n=" << int(n);

        for (const hanoi::Segment &s : g.segments())
            ASSERT_NEAR(distance(pts[s.a], pts[s.b]), step, eps)
                << "n=" << int(n) << " segment " << s.a << "-" << s.b;

        // The points lie on a lattice of half steps across and rows down.
        std::set<std::pair<long, long>> seen;
        for (std::uint32_t i = 0; i < pts.size(); ++i) {
            const std::pair<long, long> cell{std::lround(pts[i].x * side * 2), std::lround(pts[i].y * side / h)};
            ASSERT_TRUE(seen.insert(cell).second) << "n=" << int(n) << " position " << i << " on another's point";
            ASSERT_EQ(hanoi::pointOf(n, i).x, pts[i].x);
            ASSERT_EQ(hanoi::pointOf(n, i).y, pts[i].y);
        }

        for (TOUR t = 1; t <= 3; ++t) {
            const std::array<Point, 3> tri = hanoi::largestDiscTriangle(n, t);
            // Its corners are positions: all discs on t at t's corner, and
            // facing tower u's corner, the smaller discs on the third tower,
            // ready for disc n to move to u.
            for (TOUR u = 1; u <= 3; ++u) {
                Position p{};
                for (int d = 1; d < n; ++d)
                    p[d] = u == t ? t : TOUR(6 - t - u);
                p[n] = t;
                EXPECT_NEAR(distance(tri[u - 1], pts[hanoi::indexOf(n, p)]), 0, eps)
                    << "n=" << int(n) << " disc on " << int(t) << ", corner toward " << int(u);
            }
            for (std::uint32_t i = 0; i < pts.size(); ++i) {
                if (hanoi::positionAt(n, i)[n] == t) {
                    ASSERT_TRUE(inside(pts[i], tri)) << "n=" << int(n) << " position " << i;
                }
            }
        }
    }
}

TEST(StateGraph, DistancesToTheGoal)
{
    for (DISQUE n = 1; n <= 6; ++n) {
        const hanoi::StateGraph g(n);
        const std::uint32_t full = (1u << n) - 1;
        EXPECT_EQ(g.distances()[hanoi::fullTowerIndex(n, 1)], full) << "n=" << int(n);
        EXPECT_EQ(g.distances()[hanoi::fullTowerIndex(n, 2)], full) << "n=" << int(n);
        EXPECT_EQ(g.distances()[hanoi::fullTowerIndex(n, 3)], 0u) << "n=" << int(n);
        for (std::uint32_t i = 0; i < hanoi::pointCount(n); ++i)
            ASSERT_EQ(g.distances()[i], hanoi::shortestSolution(n, hanoi::positionAt(n, i)).remaining)
                << "n=" << int(n) << " position " << i;
    }
}

// The recorded solution walks the side from Tour 1's corner to Tour 3's,
// one step at a time, each step one of the film's moves.
TEST(StateGraph, SolutionRunsAlongOneSide)
{
    for (DISQUE n = 1; n <= 6; ++n) {
        const hanoi::StateGraph g(n);
        const std::vector<std::uint32_t> &path = g.solutionPath();
        ASSERT_EQ(path.size(), 1u << n) << "n=" << int(n);
        EXPECT_EQ(path.front(), hanoi::fullTowerIndex(n, 1)) << "n=" << int(n);
        EXPECT_EQ(path.back(), hanoi::fullTowerIndex(n, 3)) << "n=" << int(n);
        hanoi::Film film;
        film.record(n);
        const Point a = hanoi::cornerPoint(1), b = hanoi::cornerPoint(3);
        const double side = double(path.size() - 1);
        for (std::size_t k = 0; k < path.size(); ++k) {
            const Point p = g.points()[path[k]];
            const Point expected{a.x + (b.x - a.x) * k / side, a.y + (b.y - a.y) * k / side};
            ASSERT_NEAR(distance(p, expected), 0, eps) << "n=" << int(n) << " step " << k;
            if (k == 0)
                continue;
            const auto move = hanoi::moveBetween(n, path[k - 1], path[k]);
            ASSERT_TRUE(move) << "n=" << int(n) << " step " << k;
            EXPECT_EQ(move->T1, film.FILM[k].T1) << "n=" << int(n) << " step " << k;
            EXPECT_EQ(move->T2, film.FILM[k].T2) << "n=" << int(n) << " step " << k;
        }
    }
}

// The hint's path followed from the one before, for every position and
// every legal move from it (along the hint, back onto it, or off it), and
// from a path of another position or none: always the path computed afresh.
TEST(StateGraph, HintPathAfterAMove)
{
    for (DISQUE n = 1; n <= 4; ++n)
        for (std::uint32_t i = 0; i < hanoi::pointCount(n); ++i) {
            const std::vector<std::uint32_t> before = hanoi::hintPath(n, i);
            EXPECT_EQ(hanoi::hintPathAfter(n, i, before), before) << "n=" << int(n) << " position " << i;
            EXPECT_EQ(hanoi::hintPathAfter(n, i, {}), before) << "n=" << int(n) << " position " << i;
            const hanoi::Neighbours next = hanoi::neighboursOf(n, i);
            for (int k = 0; k < next.count; ++k) {
                const std::uint32_t to = next.list[k].index;
                EXPECT_EQ(hanoi::hintPathAfter(n, to, before), hanoi::hintPath(n, to))
                    << "n=" << int(n) << " from " << i << " to " << to;
            }
            const std::uint32_t far = hanoi::pointCount(n) - 1 - i;
            EXPECT_EQ(hanoi::hintPathAfter(n, far, before), hanoi::hintPath(n, far))
                << "n=" << int(n) << " from " << i << " to " << far;
        }
}

// The corners of the hint's paths, found afresh or kept from the path before
// a move: the same, each path position on the straight piece between two
// corners, and few of them (a path runs along sub-triangles' sides). Paths
// that meet share their end: its length is where they meet.
TEST(StateGraph, PathCornersAndCommonEnd)
{
    const auto straight = [](const Point &a, const Point &b, const Point &p) {
        return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) < eps;
    };
    for (DISQUE n = 1; n <= 5; ++n) {
        const hanoi::StateGraph g(n);
        for (std::uint32_t i = 0; i < hanoi::pointCount(n); ++i) {
            const std::vector<std::uint32_t> path = hanoi::hintPath(n, i);
            std::vector<std::size_t> fresh;
            hanoi::updateCorners(g.points(), path, 0, fresh);
            ASSERT_FALSE(fresh.empty());
            EXPECT_EQ(fresh.front(), 0u);
            EXPECT_EQ(fresh.back(), path.size() - 1);
            EXPECT_LE(fresh.size(), 2u * n + 1) << "n=" << int(n) << " position " << i;
            for (std::size_t c = 0; c + 1 < fresh.size(); ++c)
                for (std::size_t k = fresh[c]; k <= fresh[c + 1]; ++k)
                    ASSERT_TRUE(straight(g.points()[path[path.size() - 1 - fresh[c]]],
                                         g.points()[path[path.size() - 1 - fresh[c + 1]]],
                                         g.points()[path[path.size() - 1 - k]]))
                        << "n=" << int(n) << " position " << i << " corner " << c;

            const hanoi::Neighbours next = hanoi::neighboursOf(n, i);
            for (int m = 0; m < next.count; ++m) {
                const std::vector<std::uint32_t> after = hanoi::hintPath(n, next.list[m].index);
                const std::size_t kept = hanoi::commonEnd(path, after);
                std::size_t shared = 0;
                while (shared < std::min(path.size(), after.size())
                       && path[path.size() - 1 - shared] == after[after.size() - 1 - shared])
                    ++shared;
                ASSERT_EQ(kept, shared) << "n=" << int(n) << " from " << i << " to " << next.list[m].index;
                std::vector<std::size_t> followed = fresh, afresh;
                hanoi::updateCorners(g.points(), after, kept, followed);
                hanoi::updateCorners(g.points(), after, 0, afresh);
                EXPECT_EQ(followed, afresh) << "n=" << int(n) << " from " << i << " to " << next.list[m].index;
            }
        }
    }
    EXPECT_EQ(hanoi::commonEnd({}, {1, 2}), 0u);
    EXPECT_EQ(hanoi::commonEnd({3, 2}, {1, 2}), 1u);
    EXPECT_EQ(hanoi::commonEnd({5, 4, 2}, {4, 2}), 2u);
}

// The hint's path: from any position to the goal in as many moves as its
// distance, each move the hint's own first move there; and the board of a
// position holds it.
TEST(StateGraph, HintPathAndBoards)
{
    for (DISQUE n = 1; n <= 6; ++n) {
        const hanoi::StateGraph g(n);
        for (std::uint32_t i = 0; i < hanoi::pointCount(n); ++i) {
            const hanoi::Board b = hanoi::boardAt(n, i);
            ASSERT_EQ(hanoi::indexOf(b), i) << "n=" << int(n) << " position " << i;
            ASSERT_EQ(b.HAUTEUR[1] + b.HAUTEUR[2] + b.HAUTEUR[3], n) << "n=" << int(n) << " position " << i;

            const std::vector<std::uint32_t> path = hanoi::hintPath(n, i);
            ASSERT_EQ(path.size(), g.distances()[i] + 1) << "n=" << int(n) << " position " << i;
            EXPECT_EQ(path.front(), i);
            EXPECT_EQ(path.back(), hanoi::fullTowerIndex(n, 3));
            for (std::size_t k = 1; k < path.size(); ++k) {
                const hanoi::ShortestSolution s = hanoi::shortestSolution(n, hanoi::positionAt(n, path[k - 1]));
                const auto move = hanoi::moveBetween(n, path[k - 1], path[k]);
                ASSERT_TRUE(move) << "n=" << int(n) << " position " << i << " step " << k;
                EXPECT_EQ(move->T1, s.from);
                EXPECT_EQ(move->T2, s.to);
            }
        }
    }
}
