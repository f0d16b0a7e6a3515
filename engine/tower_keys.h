// Moves typed on the keyboard: a source tower, then a target tower.
#pragma once

#include "types.h"

namespace hanoi {

class TowerKeys {
public:
    // What the last key asks for: nothing, or the move pending() -> to.
    struct Result {
        bool move = false;
        MVT mvt;
    };

    // A tower key (1 to 3). The first names the source; the second, if it
    // names another tower, completes the move and the pair starts afresh.
    Result tower(TOUR t);
    // Escape or any other key forgets a pending source. (A modifier pressed
    // on its own is not a key here: it forgets nothing.)
    void other() { source_ = 0; }

    // The source tower waiting for its target, or 0.
    TOUR pending() const { return source_; }

private:
    TOUR source_ = 0;
};

}  // namespace hanoi
