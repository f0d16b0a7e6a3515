#include "graph_neighbours.h"

#include "board.h"
#include "state_graph.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using hanoi::DISQUE;
using hanoi::TowardGoal;

namespace {

struct Expected {
    hanoi::TOUR from, to;
    DISQUE disc;
    std::uint32_t distance;
    TowardGoal toward;
};

void expectNeighbours(DISQUE n, std::uint32_t index, const std::vector<Expected> &expected)
{
    const std::vector<hanoi::NeighbourMove> found = hanoi::neighbourMoves(n, index);
    ASSERT_EQ(found.size(), expected.size()) << "position " << index;
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].move.T1, expected[k].from) << "neighbour " << k;
        EXPECT_EQ(found[k].move.T2, expected[k].to) << "neighbour " << k;
        EXPECT_EQ(found[k].disc, expected[k].disc) << "neighbour " << k;
        EXPECT_EQ(found[k].distance, expected[k].distance) << "neighbour " << k;
        EXPECT_EQ(found[k].toward, expected[k].toward) << "neighbour " << k;
    }
}

}  // namespace

// Two discs, where the three kinds meet: from the start, disc 1 onto Tour 2
// is the shortest way and onto Tour 3 no nearer; one move on, disc 2 goes
// nearer and disc 1 back or across goes further; the goal's two moves lead
// away from it.
TEST(GraphNeighbours, TwoDiscs)
{
    expectNeighbours(2, 0, {{1, 2, 1, 2, TowardGoal::Closer}, {1, 3, 1, 3, TowardGoal::AsFar}});
    expectNeighbours(2, 1,  // disc 1 on Tour 2
                     {{1, 3, 2, 1, TowardGoal::Closer}, {2, 1, 1, 3, TowardGoal::Further},
                      {2, 3, 1, 3, TowardGoal::Further}});
    expectNeighbours(2, 8, {{3, 1, 1, 1, TowardGoal::Further}, {3, 2, 1, 1, TowardGoal::Further}});
}

// Every position up to six discs: the neighbours are the graph's, each
// once, in the buttons' order; the disc is the top of the tower left; the
// distance is the graph's own, found by a search from the goal, and the
// comparison follows it.
TEST(GraphNeighbours, AgreeWithTheGraph)
{
    for (DISQUE n = 1; n <= 6; ++n) {
        const hanoi::StateGraph graph(n);
        for (std::uint32_t i = 0; i < hanoi::pointCount(n); ++i) {
            const std::vector<hanoi::NeighbourMove> found = hanoi::neighbourMoves(n, i);
            const hanoi::Neighbours next = hanoi::neighboursOf(n, i);
            ASSERT_EQ(found.size(), next.count) << "n=" << int(n) << " position " << i;
            std::set<std::uint32_t> reached;
            for (std::uint8_t k = 0; k < next.count; ++k)
                reached.insert(next.list[k].index);
            const hanoi::Board board = hanoi::boardAt(n, i);
            for (std::size_t k = 0; k < found.size(); ++k) {
                const hanoi::NeighbourMove &m = found[k];
                const auto where = [&] { return "n=" + std::to_string(n) + " position " + std::to_string(i)
                                                + " neighbour " + std::to_string(k); };
                EXPECT_EQ(reached.count(m.index), 1u) << where();
                if (k > 0) {
                    EXPECT_LT(std::tie(found[k - 1].move.T1, found[k - 1].move.T2), std::tie(m.move.T1, m.move.T2))
                        << where();
                }
                const auto move = hanoi::moveBetween(n, i, m.index);
                ASSERT_TRUE(move) << where();
                EXPECT_EQ(move->T1, m.move.T1) << where();
                EXPECT_EQ(move->T2, m.move.T2) << where();
                EXPECT_EQ(m.disc, board.top(m.move.T1)) << where();
                EXPECT_EQ(m.distance, graph.distances()[m.index]) << where();
                const std::uint32_t here = graph.distances()[i];
                EXPECT_EQ(m.toward, m.distance < here   ? TowardGoal::Closer
                                    : m.distance > here ? TowardGoal::Further
                                                        : TowardGoal::AsFar)
                    << where();
            }
        }
    }
}
