#include "engine/render/gles/Atlas.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

namespace Bramblewick {

namespace {

constexpr Vec2i FirstAtlasSize{2048, 1024};
constexpr int LargestAtlasSide = 4096;
constexpr float LargestRasterSide = 2900;
/// Larger rasters get a texture of their own.
constexpr int LargestSharedSide = 1100;

/// Up to this many pixels on screen, a picture is rasterised one step finer. Filtering it down keeps thin lines and
/// small print even, wherever they fall between pixels.
constexpr float OversampledSide = 200;

/// A stand-in may be this many steps coarser or finer than the proper one.
constexpr int CoarsestStandIn = 2;
constexpr int FinestStandIn = 6;
constexpr int RestingFrames = 3;
/// Something that never rests gets its step after this long.
constexpr int LongestWait = 90;
constexpr std::int64_t SharpeningPixelsPerFrame = 150'000;

constexpr int OwnTextureLifetime = 1800;
constexpr int RecentFrames = 600;
constexpr int SweepInterval = 120;

std::int64_t Area(Vec2i size) {
    return static_cast<std::int64_t>(size.x) * size.y;
}

} // namespace

Atlas::Atlas(Quality quality)
    : _quality(quality), _maxSide(std::min(Texture::MaxSide(), LargestAtlasSide)), _shared(FirstAtlasSize),
      _packer(FirstAtlasSize) {}

void Atlas::BeginFrame() {
    _pixelsThisFrame = 0;
    if (++_frame % SweepInterval == 0) {
        DropOlderThan(OwnTextureLifetime, true);
    }
}

const Raster& Atlas::Get(const Picture& picture, float scale) {
    const int step = StepFor(picture.Size(), scale);
    Entry& entry = _entries[picture.Id()];
    const auto proper = entry.Steps.find(step);
    Raster* raster = proper != entry.Steps.end() ? &proper->second : StandIn(entry, step, scale);
    if (!raster) {
        // Making room may drop the entry, so it is looked up afresh.
        Raster made = Rasterize(picture, step);
        raster = &_entries[picture.Id()].Steps.emplace(step, std::move(made)).first->second;
    }
    raster->LastUsed = _frame;
    return *raster;
}

int Atlas::StepFor(Vec2 size, float scale) const {
    const float side = std::max(size.x, size.y);
    const float sideOnScreen = std::clamp(side * scale, 4.0f, LargestRasterSide);
    const float step = std::ceil(2 * std::log2(sideOnScreen / side) - 0.01f) + (sideOnScreen <= OversampledSide ? 1 : 0);
    const float largest = std::floor(2 * std::log2(std::min(LargestRasterSide, _maxSide - 2.0f) / side));
    return static_cast<int>(std::min(step, largest));
}

Raster* Atlas::StandIn(Entry& entry, int step, float scale) {
    if (_quality == Quality::Exact) {
        return nullptr;
    }
    auto nearest = entry.Steps.lower_bound(step);
    if (nearest == entry.Steps.end() || nearest->first > step + FinestStandIn) {
        if (nearest == entry.Steps.begin() || (--nearest)->first < step - CoarsestStandIn) {
            return nullptr;
        }
    }
    const bool mayWork = _pixelsThisFrame < SharpeningPixelsPerFrame;
    return HasWaitedEnough(entry.Demands[step], scale) && mayWork ? nullptr : &nearest->second;
}

bool Atlas::HasWaitedEnough(Demand& demand, float scale) const {
    if (demand.LastFrame != _frame) {
        const bool continues = demand.LastFrame == _frame - 1;
        demand = {continues ? demand.Since : _frame, continues && demand.Scale == scale ? demand.SteadySince : _frame,
                  _frame, scale};
    }
    return _frame - demand.SteadySince >= RestingFrames || _frame - demand.Since >= LongestWait;
}

Raster Atlas::Rasterize(const Picture& picture, int step) {
    const Vec2i size = glm::max(glm::round(picture.Size() * std::exp2(static_cast<float>(step) / 2)), 1.0f);
    const Bitmap bitmap = picture.Rasterize(size.x, size.y).WithRepeatedEdge();
    _pixelsThisFrame += Area(size);
    ++_rasterizeCount;

    Raster raster{.Size = size + 2};
    if (const std::optional<Vec2i> position = Place(raster.Size)) {
        raster.Position = *position;
        _shared.Write(*position, bitmap);
    } else {
        raster.OwnTexture.emplace(raster.Size).Write({0, 0}, bitmap);
    }
    return raster;
}

std::optional<Vec2i> Atlas::Place(Vec2i size) {
    if (std::max(size.x, size.y) > LargestSharedSide) {
        return std::nullopt;
    }
    if (const std::optional<Vec2i> position = _packer.Place(size)) {
        return position;
    }
    if (_lastRepack != _frame || _shared.Size() != Vec2i(_maxSide)) {
        Repack(size);
    }
    return _packer.Place(size);
}

/// Moves what is still in use into a fresh texture, a larger one if that would leave little room.
void Atlas::Repack(Vec2i incoming) {
    _lastRepack = _frame;
    DropOlderThan(_shared.Size() == Vec2i(_maxSide) ? 1 : RecentFrames, false);

    std::vector<Raster*> kept;
    std::int64_t needed = Area(incoming);
    for (auto& [id, entry] : _entries) {
        for (auto& [step, raster] : entry.Steps) {
            if (!raster.OwnTexture) {
                kept.push_back(&raster);
                needed += Area(raster.Size);
            }
        }
    }
    std::ranges::sort(kept, std::greater(), [](const Raster* raster) { return raster->Size.y; });

    Vec2i size = _shared.Size();
    while (size != Vec2i(_maxSide) && (needed > Area(size) / 2 || incoming.y > size.y / 4)) {
        int& shorter = size.y < size.x ? size.y : size.x;
        shorter = std::min(2 * shorter, _maxSide);
    }

    const Texture previous = std::exchange(_shared, Texture(size));
    const TextureFramebuffer source(previous);
    _packer = ShelfPacker(size);
    for (Raster* raster : kept) {
        const std::optional<Vec2i> position = _packer.Place(raster->Size);
        Texture& target = position ? _shared : raster->OwnTexture.emplace(raster->Size);
        const Vec2i from = std::exchange(raster->Position, position.value_or(Vec2i{}));
        target.CopyFromFramebuffer(from, raster->Size, raster->Position);
    }
}

void Atlas::DropOlderThan(std::int64_t frames, bool ownTextures) {
    for (auto& [id, entry] : _entries) {
        std::erase_if(entry.Steps, [&](const auto& step) {
            return step.second.OwnTexture.has_value() == ownTextures && _frame - step.second.LastUsed > frames;
        });
    }
    std::erase_if(_entries, [](const auto& entry) { return entry.second.Steps.empty(); });
}

} // namespace Bramblewick
