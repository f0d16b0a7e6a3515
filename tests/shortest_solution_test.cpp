#include "board.h"
#include "film.h"
#include "shortest_solution.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

using hanoi::DISQUE;
using hanoi::Position;

namespace {

// Positions of n discs numbered 0..3^n - 1: digit d-1 in base 3 is disc d's
// tower minus one.
Position decode(DISQUE n, int code)
{
    Position p{};
    for (int d = 1; d <= n; ++d, code /= 3)
        p[d] = hanoi::TOUR(code % 3 + 1);
    return p;
}

int encode(DISQUE n, const Position &p)
{
    int code = 0;
    for (int d = n; d >= 1; --d)
        code = code * 3 + (p[d] - 1);
    return code;
}

// The top disc of tower t in p (the smallest there), or 0.
int topOf(DISQUE n, const Position &p, int t)
{
    for (int d = 1; d <= n; ++d)
        if (p[d] == t)
            return d;
    return 0;
}

// Distances to the goal (every disc on tower 3) by breadth-first search over
// all positions; moves are their own inverse, so searching from the goal
// gives the distance to it.
std::vector<int> distancesToGoal(DISQUE n)
{
    int count = 1;
    for (int i = 0; i < n; ++i)
        count *= 3;
    std::vector<int> dist(count, -1);
    Position goal{};
    for (int d = 1; d <= n; ++d)
        goal[d] = 3;
    std::deque<int> queue{encode(n, goal)};
    dist[queue.front()] = 0;
    while (!queue.empty()) {
        const int code = queue.front();
        queue.pop_front();
        const Position p = decode(n, code);
        for (int from = 1; from <= 3; ++from)
            for (int to = 1; to <= 3; ++to) {
                const int d = topOf(n, p, from);
                const int onto = topOf(n, p, to);
                if (from == to || d == 0 || (onto != 0 && onto < d))
                    continue;
                Position q = p;
                q[d] = hanoi::TOUR(to);
                const int next = encode(n, q);
                if (dist[next] < 0) {
                    dist[next] = dist[code] + 1;
                    queue.push_back(next);
                }
            }
    }
    return dist;
}

}  // namespace

// Every position of up to six discs: the count is the true distance, and the
// hinted move is legal and brings the goal one move nearer.
TEST(ShortestSolution, ExactForEveryPositionUpToSixDiscs)
{
    for (DISQUE n = 1; n <= 6; ++n) {
        const std::vector<int> dist = distancesToGoal(n);
        for (int code = 0; code < int(dist.size()); ++code) {
            const Position p = decode(n, code);
            const hanoi::ShortestSolution s = hanoi::shortestSolution(n, p);
            ASSERT_EQ(int(s.remaining), dist[code]) << "n=" << int(n) << " position " << code;
            if (s.remaining == 0) {
                EXPECT_EQ(s.steps, 0);
                continue;
            }
            ASSERT_EQ(p[s.disc], s.from);
            ASSERT_EQ(topOf(n, p, s.from), s.disc);
            const int onto = topOf(n, p, s.to);
            ASSERT_TRUE(s.from != s.to && (onto == 0 || onto > s.disc));
            Position q = p;
            q[s.disc] = s.to;
            ASSERT_EQ(dist[encode(n, q)], dist[code] - 1);
            // The reasons, from the largest disc not on tower 3 down to the
            // disc that moves: each misplaced disc's target is where the one
            // before must clear its smaller discs, and every disc in between
            // is there already.
            ASSERT_GE(s.steps, 1);
            hanoi::TOUR target = 3;
            int above = n + 1;
            for (int i = 0; i < s.steps; ++i) {
                const hanoi::Misplaced &m = s.misplaced[i];
                for (int d = above - 1; d > m.disc; --d)
                    ASSERT_EQ(p[d], target) << "n=" << int(n) << " position " << code << " disc " << d;
                ASSERT_EQ(m.to, target);
                ASSERT_NE(p[m.disc], m.to);
                ASSERT_EQ(6 - p[m.disc] - m.to, m.spare);
                target = m.spare;
                above = m.disc;
            }
            EXPECT_EQ(s.misplaced[s.steps - 1].disc, s.disc);
            EXPECT_EQ(s.misplaced[s.steps - 1].to, s.to);
        }
    }
}

TEST(ShortestSolution, NamedPositions)
{
    struct Case {
        const char *name;
        DISQUE n;
        std::vector<int> towers;  // of discs 1..n
        int d, a, b, r;
        std::vector<std::array<int, 3>> misplaced;  // disc, target, spare
    };
    const Case cases[] = {
        {"start, 4 discs", 4, {1, 1, 1, 1}, 1, 1, 2, 15, {{4, 3, 2}, {3, 2, 3}, {2, 3, 2}, {1, 2, 3}}},
        {"start, 3 discs", 3, {1, 1, 1}, 1, 1, 3, 7, {{3, 3, 2}, {2, 2, 3}, {1, 3, 2}}},
        {"largest already home", 3, {1, 1, 3}, 1, 1, 2, 3, {{2, 3, 2}, {1, 2, 3}}},
        {"only disc 1 astray", 4, {2, 3, 3, 3}, 1, 2, 3, 1, {{1, 3, 1}}},
        {"largest free to move", 3, {2, 2, 1}, 3, 1, 3, 4, {{3, 3, 2}}},
        {"clear disc 1 first", 2, {3, 1}, 1, 3, 2, 3, {{2, 3, 2}, {1, 2, 1}}},
        {"a disc in between already cleared", 4, {1, 2, 2, 1}, 1, 1, 2, 9, {{4, 3, 2}, {1, 2, 3}}},
        {"solved", 3, {3, 3, 3}, 0, 0, 0, 0, {}},
    };
    for (const Case &c : cases) {
        Position p{};
        for (int d = 1; d <= c.n; ++d)
            p[d] = hanoi::TOUR(c.towers[d - 1]);
        const hanoi::ShortestSolution s = hanoi::shortestSolution(c.n, p);
        EXPECT_EQ(int(s.remaining), c.r) << c.name;
        EXPECT_EQ(s.disc, c.d) << c.name;
        EXPECT_EQ(s.from, c.a) << c.name;
        EXPECT_EQ(s.to, c.b) << c.name;
        ASSERT_EQ(s.steps, c.misplaced.size()) << c.name;
        for (std::size_t i = 0; i < c.misplaced.size(); ++i) {
            EXPECT_EQ(s.misplaced[i].disc, c.misplaced[i][0]) << c.name << " step " << i;
            EXPECT_EQ(s.misplaced[i].to, c.misplaced[i][1]) << c.name << " step " << i;
            EXPECT_EQ(s.misplaced[i].spare, c.misplaced[i][2]) << c.name << " step " << i;
        }
    }
}

// From the start the hint is the recorded solution's first move.
TEST(ShortestSolution, StartAgreesWithTheFilm)
{
    for (DISQUE n = 1; n <= 9; ++n) {
        hanoi::Board b;
        b.N = n;
        b.EMPILE();
        hanoi::Film film;
        film.record(n);
        const hanoi::ShortestSolution s = hanoi::shortestSolution(n, hanoi::positionOf(b));
        EXPECT_EQ(s.remaining, (1u << n) - 1);
        EXPECT_EQ(s.from, film.FILM[1].T1);
        EXPECT_EQ(s.to, film.FILM[1].T2);
    }
}
