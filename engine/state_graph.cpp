#include "state_graph.h"

#include "film.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hanoi {

namespace {

std::uint32_t power3(int k)
{
    std::uint32_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 3;
    return p;
}

// The smallest disc on tower t, that is its top, or 0 when t is empty.
DISQUE topOf(DISQUE n, const Position &towerOf, TOUR t)
{
    for (DISQUE d = 1; d <= n; ++d)
        if (towerOf[d] == t)
            return d;
    return 0;
}

}  // namespace

std::uint32_t pointCount(DISQUE n)
{
    return power3(n);
}

std::uint32_t segmentCount(DISQUE n)
{
    return (power3(n + 1) - 3) / 2;
}

std::uint32_t indexOf(DISQUE n, const Position &towerOf)
{
    std::uint32_t index = 0;
    for (int d = n; d >= 1; --d)
        index = index * 3 + std::uint32_t(towerOf[d] - 1);
    return index;
}

std::uint32_t indexOf(const Board &board)
{
    return indexOf(board.N, positionOf(board));
}

Position positionAt(DISQUE n, std::uint32_t index)
{
    Position towerOf{};
    for (DISQUE d = 1; d <= n; ++d, index /= 3)
        towerOf[d] = TOUR(index % 3 + 1);
    return towerOf;
}

std::uint32_t fullTowerIndex(DISQUE n, TOUR t)
{
    // Every digit t - 1: (t - 1) * (1 + 3 + ... + 3^(n-1)).
    return (t - 1) * ((power3(n) - 1) / 2);
}

std::optional<MVT> moveBetween(DISQUE n, std::uint32_t from, std::uint32_t to)
{
    if (from == to)
        return std::nullopt;
    const Position p = positionAt(n, from);
    const Position q = positionAt(n, to);
    DISQUE moved = 0;
    for (DISQUE d = 1; d <= n; ++d) {
        if (p[d] == q[d])
            continue;
        if (moved != 0)
            return std::nullopt;  // two discs changed tower
        moved = d;
    }
    if (moved == 0)
        return std::nullopt;  // an index past the last position
    const TOUR spare = TOUR(6 - p[moved] - q[moved]);
    for (DISQUE d = 1; d < moved; ++d)
        if (p[d] != spare)
            return std::nullopt;  // a smaller disc covers it or its target
    return MVT{p[moved], q[moved]};
}

Neighbours neighboursOf(DISQUE n, std::uint32_t index)
{
    const Position p = positionAt(n, index);
    Neighbours result;
    // Disc 1 is always on top and may go anywhere.
    const TOUR home = p[1];
    for (TOUR t = 1; t <= 3; ++t)
        if (t != home)
            result.list[result.count++] = {index - (home - 1u) + (t - 1u), MVT{home, t}};
    // Between the two other towers the smaller top goes onto the other one,
    // unless both are empty.
    const TOUR b = TOUR(home == 1 ? 2 : 1);
    const TOUR c = TOUR(6 - home - b);
    const DISQUE topB = topOf(n, p, b);
    const DISQUE topC = topOf(n, p, c);
    if (topB == 0 && topC == 0)
        return result;
    const bool fromB = topC == 0 || (topB != 0 && topB < topC);
    const DISQUE d = fromB ? topB : topC;
    const TOUR from = fromB ? b : c;
    const TOUR to = fromB ? c : b;
    const std::uint32_t weight = power3(d - 1);
    result.list[result.count++] = {index - (from - 1u) * weight + (to - 1u) * weight, MVT{from, to}};
    return result;
}

Board boardAt(DISQUE n, std::uint32_t index)
{
    const Position towerOf = positionAt(n, index);
    Board board;
    board.N = n;
    for (int d = n; d >= 1; --d)
        board.POSE(DISQUE(d), towerOf[d]);
    return board;
}

std::vector<std::uint32_t> hintPath(DISQUE n, std::uint32_t from)
{
    std::vector<std::uint32_t> path{from};
    Position towerOf = positionAt(n, from);
    for (;;) {
        const ShortestSolution s = shortestSolution(n, towerOf);
        if (s.remaining == 0)
            return path;
        towerOf[s.disc] = s.to;
        path.push_back(indexOf(n, towerOf));
    }
}

std::vector<std::uint32_t> hintPathAfter(DISQUE n, std::uint32_t from, const std::vector<std::uint32_t> &before)
{
    if (before.size() >= 2 && before[1] == from)
        return {before.begin() + 1, before.end()};
    if (!before.empty() && before.front() != from) {
        Position towerOf = positionAt(n, from);
        const ShortestSolution s = shortestSolution(n, towerOf);
        if (s.remaining != 0) {
            towerOf[s.disc] = s.to;
            if (indexOf(n, towerOf) == before.front()) {
                std::vector<std::uint32_t> path;
                path.reserve(before.size() + 1);
                path.push_back(from);
                path.insert(path.end(), before.begin(), before.end());
                return path;
            }
        }
    }
    return hintPath(n, from);
}

std::size_t commonEnd(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b)
{
    // The k-th positions from the end are alike for every k below the
    // answer and for none from it: halve the range.
    std::size_t low = 0, high = std::min(a.size(), b.size());
    while (low < high) {
        const std::size_t k = low + (high - low + 1) / 2;  // is k shared?
        if (a[a.size() - k] == b[b.size() - k])
            low = k;
        else
            high = k - 1;
    }
    return low;
}

void updateCorners(const std::vector<Point> &points, const std::vector<std::uint32_t> &path, std::size_t kept,
                   std::vector<std::size_t> &corners)
{
    const std::size_t size = path.size();
    // A turn k positions from the end depends on the positions k - 1, k
    // and k + 1 from it.
    while (!corners.empty() && corners.back() + 2 > kept)
        corners.pop_back();
    if (size == 0)
        return;
    const auto at = [&](std::size_t k) { return points[path[size - 1 - k]]; };
    if (corners.empty()) {
        corners.push_back(0);
        kept = 0;  // nothing known of the turns
    }
    for (std::size_t k = std::max<std::size_t>(1, kept >= 1 ? kept - 1 : 0); k + 1 < size; ++k) {
        const Point a = at(k + 1), b = at(k), c = at(k - 1);
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double cross = ux * vy - uy * vx;
        if (std::abs(cross) > 1e-6 * (ux * ux + uy * uy) || ux * vx + uy * vy < 0)
            corners.push_back(k);
    }
    if (size > 1)
        corners.push_back(size - 1);
}

Point cornerPoint(TOUR t)
{
    const double h = std::sqrt(3.0) / 2;
    switch (t) {
    case 1:
        return {0.5, 0};
    case 2:
        return {0, h};
    default:
        return {1, h};
    }
}

Point pointOf(DISQUE n, std::uint32_t index)
{
    const Position p = positionAt(n, index);
    // corner[t]: the corner of the current sub-triangle where tower t's full
    // tower is drawn. The point is the sum, from the largest disc down, of
    // 2^(d-1) steps toward the corner of disc d's tower; the weights add up
    // to the side, 2^n - 1 steps.
    std::array<TOUR, 4> corner{0, 1, 2, 3};
    std::array<std::uint32_t, 4> weight{};
    for (int d = n; d >= 1; --d) {
        const TOUR t = p[d];
        weight[corner[t]] += 1u << (d - 1);
        const TOUR u = TOUR(t == 1 ? 2 : 1);
        const TOUR w = TOUR(6 - t - u);
        std::swap(corner[u], corner[w]);
    }
    const double side = double(solutionLength(n));
    Point result;
    for (TOUR g = 1; g <= 3; ++g) {
        const Point c = cornerPoint(g);
        result.x += weight[g] * c.x / side;
        result.y += weight[g] * c.y / side;
    }
    return result;
}

std::array<Point, 3> largestDiscTriangle(DISQUE n, TOUR t)
{
    // The sub-triangle starts 2^(n-1) steps from the opposite side toward
    // t's corner and is 2^(n-1) - 1 steps wide.
    const double side = double(solutionLength(n));
    const double toCorner = double(1u << (n - 1)) / side;
    const double width = double(solutionLength(n - 1)) / side;
    const Point c = cornerPoint(t);
    std::array<Point, 3> corners;
    for (TOUR u = 1; u <= 3; ++u) {
        const Point e = cornerPoint(u);
        corners[u - 1] = {toCorner * c.x + width * e.x, toCorner * c.y + width * e.y};
    }
    return corners;
}

StateGraph::StateGraph(DISQUE n)
    : n_(n)
{
    const std::uint32_t count = pointCount(n);

    points_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        points_.push_back(pointOf(n, i));

    // Disc d moves between towers t < u when every smaller disc is on the
    // third tower; the larger discs are anywhere.
    segments_.reserve(segmentCount(n));
    for (DISQUE d = 1; d <= n; ++d) {
        const std::uint32_t weight = power3(d - 1);
        const std::uint32_t smallerOnOne = (weight - 1) / 2;  // every smaller digit 1
        for (std::uint32_t larger = 0; larger < power3(n - d); ++larger)
            for (TOUR t = 1; t <= 2; ++t)
                for (TOUR u = TOUR(t + 1); u <= 3; ++u) {
                    const std::uint32_t spare = 6u - t - u;
                    const std::uint32_t base = larger * weight * 3 + (spare - 1) * smallerOnOne;
                    segments_.push_back({base + (t - 1u) * weight, base + (u - 1u) * weight});
                }
    }

    // Moves are their own reverse, so a breadth-first search from the goal
    // gives every position's distance to it.
    constexpr std::uint32_t unseen = std::numeric_limits<std::uint32_t>::max();
    distances_.assign(count, unseen);
    std::vector<std::uint32_t> queue;
    queue.reserve(count);
    const std::uint32_t goal = fullTowerIndex(n, 3);
    distances_[goal] = 0;
    queue.push_back(goal);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t i = queue[head];
        const Neighbours next = neighboursOf(n, i);
        for (std::uint8_t k = 0; k < next.count; ++k) {
            const std::uint32_t j = next.list[k].index;
            if (distances_[j] == unseen) {
                distances_[j] = distances_[i] + 1;
                queue.push_back(j);
            }
        }
    }

    Film film;
    film.record(n);
    Board board;
    board.N = n;
    board.EMPILE();
    solutionPath_.reserve(film.NBMVT + 1);
    solutionPath_.push_back(indexOf(board));
    while (film.PTMVT < film.NBMVT) {
        film.AVANCEFILM(board);
        solutionPath_.push_back(indexOf(board));
    }
}

}  // namespace hanoi
