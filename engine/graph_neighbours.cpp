/*
 * Turns the graph's neighbours of one position into a sorted list of described moves. Each gets
 * its disc from the starting position and its distance from a fresh shortest-solution computation,
 * which is then compared with the starting distance.
 */
#include "graph_neighbours.h"

#include "shortest_solution.h"
#include "state_graph.h"

#include <algorithm>

namespace hanoi {

std::vector<NeighbourMove> neighbourMoves(DISQUE n, std::uint32_t index)
{
    const Position here = positionAt(n, index);
    const std::uint32_t distance = shortestSolution(n, here).remaining;
    const Neighbours next = neighboursOf(n, index);
    std::vector<NeighbourMove> out;
    for (std::uint8_t k = 0; k < next.count; ++k) {
        const Neighbour &nb = next.list[k];
        NeighbourMove m;
        m.index = nb.index;
        // here[d] is the tower disc d stands on. Discs are tried from 1 upwards, and the loop
        // stops once m.disc is no longer 0, so the smallest disc on the tower is kept.
        m.move = nb.move;
        // The top of the tower left: its smallest disc.
        for (DISQUE d = 1; d <= n && !m.disc; ++d)
            if (here[d] == nb.move.T1)
                m.disc = d;
        m.distance = shortestSolution(n, positionAt(n, nb.index)).remaining;
        m.toward = m.distance < distance   ? TowardGoal::Closer
                   : m.distance > distance ? TowardGoal::Further
                                           : TowardGoal::AsFar;
        out.push_back(m);
    }
    // Orders by T1, then by T2, whatever order neighboursOf used.
    std::sort(out.begin(), out.end(), [](const NeighbourMove &a, const NeighbourMove &b) {
        return a.move.T1 != b.move.T1 ? a.move.T1 < b.move.T1 : a.move.T2 < b.move.T2;
    });
    return out;
}

}  // namespace hanoi
