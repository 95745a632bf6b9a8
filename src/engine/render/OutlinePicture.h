#pragma once

#include "engine/render/Picture.h"

namespace Bramblewick {

/// The white silhouette of another picture, grown evenly. Faint parts, such as a soft shadow, do not count.
class OutlinePicture final : public Picture {
public:
    OutlinePicture(const Picture& inner, float width);

    /// How far it reaches beyond the inner picture on each side, in the inner picture's units.
    float Margin() const { return (Size().x - _inner.Size().x) / 2; }

    Bitmap Rasterize(int width, int height) const override;
    std::shared_ptr<const Picture> LendToWorker() const override;

private:
    const Picture& _inner;
    float _width;
};

} // namespace Bramblewick
