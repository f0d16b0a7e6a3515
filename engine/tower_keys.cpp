#include "tower_keys.h"

namespace hanoi {

TowerKeys::Result TowerKeys::tower(TOUR t)
{
    Result result;
    if (source_ == 0) {
        source_ = t;
    } else {
        // The same tower twice is no move.
        result.move = t != source_;
        result.mvt = {source_, t};
        source_ = 0;
    }
    return result;
}

}  // namespace hanoi
