// Which recursive calls of the solver record a given move of the film.
#pragma once

#include "types.h"

#include <array>
#include <cstdint>

namespace hanoi {

// One call hanoi(n, source, transit, but).
struct HanoiCall {
    DISQUE n = 0;
    TOUR source = 0, transit = 0, but = 0;
};

// The calls open when move k is recorded, outermost first, ending in the
// call whose own move it is; then that move and the disc it carries.
struct CallChain {
    std::array<HanoiCall, NMAX> calls{};
    std::uint8_t depth = 0;  // calls[0 .. depth-1] are meaningful
    MVT move;
    DISQUE disc = 0;
};

// The chain for move k (1 <= k <= 2^n - 1) of the solution for n discs from
// tower 1 to tower 3. Follows one branch of the recursion: O(n), no film
// needed.
CallChain callChainOf(DISQUE n, std::uint32_t k);

}  // namespace hanoi
