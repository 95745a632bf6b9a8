#pragma once

#include "engine/render/gles/GridPacker.h"
#include "engine/render/gles/RasterWorkers.h"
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
    /// The picture is opaque from side to side up to this share of its height; negative when not even its foot is.
    float OpaqueUpTo = -1;
};

/// Keeps pictures as pixels, nearly all of them in one texture, where the longest unused make way for new ones.
///
/// Resolutions come in steps of the square root of two. A picture whose size on screen is changing is stretched from
/// the nearest step at hand, and gets its proper step once it has come to rest.
///
/// A frame calls `BeginFrame`, `Request` for each of its pictures, `Collect`, and then `Find` for each request.
class Atlas {
    struct Entry;

public:
    enum class Quality {
        /// Only the first frame waits for its pictures as long as they take. A large one begins as a coarse draft.
        Smooth,
        /// Always uses the proper step at once.
        Exact,
    };

    /// Good for one frame.
    struct Ticket {
        Entry* Source;
        int Step;

        bool operator==(const Ticket&) const = default;
    };

    explicit Atlas(Quality quality);

    void BeginFrame();
    /// Asks for a picture at `scale` screen pixels per unit, and has it rasterised if need be.
    Ticket Request(const Picture& picture, float scale);
    /// Takes in what has been rasterised, and waits briefly for pictures that have nothing to stand in for them.
    void Collect();
    /// The nearest step at hand. None while the picture's first raster is still being made.
    static const Raster* Find(Ticket ticket) { return Nearest(*ticket.Source, ticket.Step).second; }

    const Texture& TextureOf(const Raster& raster) const { return raster.OwnTexture ? *raster.OwnTexture : *_shared; }

    /// How many times a picture has been turned into pixels, or is being.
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
        int JobCount = 0;
    };

    struct Job {
        Ticket For;
        bool IsUrgent;
        std::future<Bitmap> Pixels;
    };

    int StepFor(Vec2 size, float scale) const;
    static std::pair<int, Raster*> Nearest(Entry& entry, int step);
    void Supply(const Picture& picture, Ticket ticket, float scale);
    bool HasWaitedEnough(Demand& demand, float scale) const;
    void StartJob(const Picture& picture, Ticket ticket, bool urgent);

    void Store(Ticket ticket, const Bitmap& bitmap);
    std::optional<Vec2i> Place(Vec2i size);
    bool EvictLongestUnused();
    bool GrowIfCrowded();
    void DropUnusedTextures();

    Quality _quality;
    int _maxSide;
    std::optional<Texture> _shared;
    GridPacker _packer;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<Job> _jobs;
    std::int64_t _frame = 0;
    int _rasterizeCount = 0;
    RasterWorkers _workers;
};

} // namespace Bramblewick
