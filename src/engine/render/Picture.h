#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Bramblewick {

class Bitmap;
class OutlinePicture;

/// Anything that can be turned into pixels at a chosen size: a sprite, a glyph, or the outline of either.
/// A picture never changes, so the back end may keep its pixels for as long as it likes.
class Picture {
public:
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture();

    /// Unique in the process and never reused, unlike the address.
    std::uint64_t Id() const { return _id; }

    /// The natural size, in the picture's own units.
    Vec2 Size() const { return _size; }

    /// The whole picture stretched over `width` by `height` pixels.
    virtual Bitmap Rasterize(int width, int height) const = 0;

    /// What keeps the picture alive while another thread rasterises it. None for one that only the main thread may.
    virtual std::shared_ptr<const Picture> LendToWorker() const { return nullptr; }

    /// The white silhouette, grown by about `width` of this picture's units. It lives as long as this picture.
    const OutlinePicture& Outline(float width) const;

protected:
    explicit Picture(Vec2 size);

private:
    std::uint64_t _id;
    Vec2 _size;
    mutable std::map<float, std::unique_ptr<OutlinePicture>> _outlines;
};

} // namespace Bramblewick
