/*
 * Draws a silhouette by rasterising the inner picture into the middle of a larger bitmap and
 * stamping a disc on each sufficiently opaque pixel. Discs on the shape's rim are wide and make
 * the band, while those inside cover just their own pixel. The inner picture is held by reference,
 * so it has to outlive the outline.
 */
#include "engine/render/OutlinePicture.h"

#include "engine/render/Bitmap.h"

namespace Bramblewick {

namespace {

/// Leaves room for the smoothed edge around a shape that touches the sides of its picture.
constexpr float MarginPerWidth = 1.25f;
constexpr int SolidAlpha = 112;

bool IsSolid(const Bitmap& shape, int x, int y) {
    return x >= 0 && y >= 0 && x < shape.Width() && y < shape.Height() && shape.At(x, y).A >= SolidAlpha;
}

bool IsOnEdge(const Bitmap& shape, int x, int y) {
    return !IsSolid(shape, x - 1, y) || !IsSolid(shape, x + 1, y) || !IsSolid(shape, x, y - 1) ||
           !IsSolid(shape, x, y + 1);
}

// Coverage falls from 1 to 0 over the last pixel: with radius 3.5, a pixel 2.5 away is full and
// one 3 away gets half, alpha 127. Taking the maximum keeps overlapping discs from darkening each
// other's result.
void StampDisc(Bitmap& target, Vec2i center, float radius) {
    const int reach = static_cast<int>(radius);
    const Vec2i from = glm::max(center - reach, 0);
    const Vec2i to = glm::min(center + reach, Vec2i(target.Width() - 1, target.Height() - 1));
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            Pixel& pixel = target.At(x, y);
            if (pixel.A == 255) {
                continue;
            }
            const float coverage = Clamp01(radius - glm::length(Vec2(x - center.x, y - center.y)));
            const auto alpha = std::max(pixel.A, static_cast<std::uint8_t>(coverage * 255));
            pixel = {alpha, alpha, alpha, alpha};
        }
    }
}

} // namespace

OutlinePicture::OutlinePicture(const Picture& inner, float width)
    : Picture(inner.Size() + 2 * width * MarginPerWidth), _inner(inner), _width(width) {}

Bitmap OutlinePicture::Rasterize(int width, int height) const {
    const float scale = static_cast<float>(width) / Size().x;
    // The cap leaves the inner picture at least one pixel: a 10 by 10 bitmap allows a margin of 4,
    // so 2 by 2 remain.
    const int margin = std::min(static_cast<int>(std::lround(Margin() * scale)), (std::min(width, height) - 1) / 2);
    const Bitmap shape = _inner.Rasterize(width - 2 * margin, height - 2 * margin);

    Bitmap outline(width, height);
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            if (IsSolid(shape, x, y)) {
                // Adding the pixel's own alpha carries the smoothing of the shape's edge over to
                // the rim of the band.
                const float reach = _width * scale + static_cast<float>(shape.At(x, y).A) / 255;
                StampDisc(outline, {x + margin, y + margin}, IsOnEdge(shape, x, y) ? reach : 1);
            }
        }
    }
    return outline;
}

// The returned pointer shares ownership of the inner picture but points to this outline. That
// suffices for outlines made by `Picture::Outline`, since the inner picture owns them.
std::shared_ptr<const Picture> OutlinePicture::LendToWorker() const {
    const std::shared_ptr<const Picture> owner = _inner.LendToWorker();
    return owner ? std::shared_ptr<const Picture>(owner, this) : nullptr;
}

} // namespace Bramblewick
