#include "engine/render/Picture.h"

#include "engine/render/OutlinePicture.h"

namespace Bramblewick {

namespace {

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

Picture::Picture(Vec2 size) : _id(NextId()), _size(size) {}

Picture::~Picture() = default;

const OutlinePicture& Picture::Outline(float width) const {
    // Widths come in steps so that an animated one makes a bounded number of pictures.
    constexpr float Step = 0.5f;
    const float widest = std::max({_size.x, _size.y, Step});
    const float stepped = std::clamp(std::round(width / Step) * Step, Step, widest);
    auto& outline = _outlines[stepped];
    if (!outline) {
        outline = std::make_unique<OutlinePicture>(*this, stepped);
    }
    return *outline;
}

} // namespace Bramblewick
