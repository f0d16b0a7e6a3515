// The positions one legal move from a position, as the graph of positions
// reads them to a pupil from the keyboard: the move that leads there, the
// disc it moves, and how far the goal is from there.
#pragma once

#include "types.h"

#include <cstdint>
#include <vector>

namespace hanoi {

// Where a neighbour stands against the position it is a move from.
enum class TowardGoal { Closer, AsFar, Further };

struct NeighbourMove {
    std::uint32_t index = 0;  // the position reached, as in state_graph.h
    MVT move;
    DISQUE disc = 0;             // the disc that moves
    std::uint32_t distance = 0;  // the fewest moves from there to the goal
    TowardGoal toward = TowardGoal::AsFar;
};

// The two or three neighbours of position `index` with n discs, in the
// order of the six move buttons: by the tower left, then the tower
// reached.
std::vector<NeighbourMove> neighbourMoves(DISQUE n, std::uint32_t index);

}  // namespace hanoi
