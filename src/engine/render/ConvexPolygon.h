#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace Bramblewick {

/// A convex polygon that can be cut without touching the heap. `Point` needs a `Between(from, to, t)` beside it.
template <class Point, std::size_t Capacity>
class ConvexPolygon {
public:
    ConvexPolygon() = default;

    explicit ConvexPolygon(std::span<const Point> points) {
        for (const Point& point : points) {
            Add(point);
        }
    }

    /// Points beyond the capacity are dropped.
    void Add(const Point& point) {
        if (_count < Capacity) {
            _points[_count++] = point;
        }
    }

    std::span<Point> Points() { return {_points.data(), _count}; }
    std::span<const Point> Points() const { return {_points.data(), _count}; }

    /// The part in which `distance`, a linear function of a point, is not negative.
    template <class Distance>
    ConvexPolygon Cut(Distance distance) const {
        ConvexPolygon kept;
        for (std::size_t i = 0; i < _count; ++i) {
            const Point& from = _points[i];
            const Point& to = _points[i + 1 == _count ? 0 : i + 1];
            const float fromDistance = distance(from);
            const float toDistance = distance(to);
            if (fromDistance >= 0) {
                kept.Add(from);
            }
            // Always measured from the inside, so that neighbours cut their shared edge at the very same point.
            if (fromDistance > 0 && toDistance < 0) {
                kept.Add(Between(from, to, fromDistance / (fromDistance - toDistance)));
            } else if (fromDistance < 0 && toDistance > 0) {
                kept.Add(Between(to, from, toDistance / (toDistance - fromDistance)));
            }
        }
        return kept;
    }

private:
    std::array<Point, Capacity> _points;
    std::size_t _count = 0;
};

} // namespace Bramblewick
