// The positions a game by hand has gone through since it started, as
// indices of the graph of positions: it only grows, until a new game starts
// it again.
#pragma once

#include <cstdint>
#include <vector>

namespace hanoi {

class PlayedPath {
public:
    void start(std::uint32_t position)
    {
        positions_.assign(1, position);
        ++games_;
    }
    void add(std::uint32_t position) { positions_.push_back(position); }

    const std::vector<std::uint32_t> &positions() const { return positions_; }
    // The games started so far: a follower that saw another game draws
    // this one afresh, one that saw this one only what was added since.
    std::uint32_t game() const { return games_; }

private:
    std::vector<std::uint32_t> positions_;
    std::uint32_t games_ = 0;
};

}  // namespace hanoi
