#pragma once

#include "engine/render/gles/ShelfPacker.h"
#include "engine/render/gles/Texture.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace Bramblewick {

class Picture;

/// The pixels of one picture at one resolution.
struct Raster {
    /// Both count the repeated edge of one pixel.
    Vec2i Position{};
    Vec2i Size{};
    /// None when it lies in the shared texture.
    std::optional<Texture> OwnTexture;
    std::int64_t LastUsed = 0;
};

/// Keeps pictures as pixels, nearly all of them in one texture.
///
/// Resolutions come in steps of the square root of two. A picture whose size on screen is changing is stretched from
/// the nearest step at hand, and gets its proper step once it has come to rest.
class Atlas {
public:
    enum class Quality {
        /// Spreads the work for sharper pictures over frames.
        Smooth,
        /// Always uses the proper step at once.
        Exact,
    };

    explicit Atlas(Quality quality);

    void BeginFrame();

    /// The raster to draw for `scale` screen pixels per unit. It lasts for this frame, but later calls may move it.
    const Raster& Get(const Picture& picture, float scale);

    const Texture& TextureOf(const Raster& raster) const { return raster.OwnTexture ? *raster.OwnTexture : _shared; }

    /// How many times a picture has been turned into pixels.
    int RasterizeCount() const { return _rasterizeCount; }

private:
    /// How long a missing step has been asked for.
    struct Demand {
        std::int64_t Since = 0;
        std::int64_t SteadySince = 0;
        std::int64_t LastFrame = -2;
        float Scale = 0;
    };

    struct Entry {
        std::map<int, Raster> Steps;
        std::map<int, Demand> Demands;
    };

    int StepFor(Vec2 size, float scale) const;
    Raster* StandIn(Entry& entry, int step, float scale);
    bool HasWaitedEnough(Demand& demand, float scale) const;
    Raster Rasterize(const Picture& picture, int step);
    std::optional<Vec2i> Place(Vec2i size);
    void Repack(Vec2i incoming);
    void DropOlderThan(std::int64_t frames, bool ownTextures);

    Quality _quality;
    int _maxSide;
    Texture _shared;
    ShelfPacker _packer;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::int64_t _frame = 0;
    std::int64_t _pixelsThisFrame = 0;
    std::int64_t _lastRepack = -1;
    int _rasterizeCount = 0;
};

} // namespace Bramblewick
