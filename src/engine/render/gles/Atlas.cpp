#include "engine/render/gles/Atlas.h"

#include "engine/render/Picture.h"

namespace Bramblewick {

namespace {

constexpr Vec2i FirstAtlasSize{2048, 2048};
constexpr float LargestRasterSide = 2900;
/// A raster gets a texture of its own if it would take more than this share of the shared one's area.
constexpr int LargestSharedAreaDivisor = 12;
constexpr int CrowdedPercent = 80;

/// Up to this many pixels on screen, a picture is rasterised one step finer. Filtering it down keeps thin lines and
/// small print even, wherever they fall between pixels.
constexpr float OversampledSide = 200;

/// A stand-in may be this many steps coarser or finer than the proper one.
constexpr int CoarsestStandIn = 2;
constexpr int FinestStandIn = 6;
constexpr int RestingFrames = 3;
/// Something that never rests gets its step after this long.
constexpr int LongestWait = 90;

/// A raster of more pixels takes too long for a frame to wait for it.
constexpr std::int64_t LargestUrgentArea = 200'000;
/// An eighth of each side. The decoder's time goes with a drawing's rows times its shapes, and the first frame waits
/// for the draft.
constexpr int DraftSteps = 6;
constexpr std::chrono::milliseconds Patience{10};

constexpr int OwnTextureLifetime = 120;
constexpr int SweepInterval = 30;

std::int64_t Area(Vec2i size) {
    return static_cast<std::int64_t>(size.x) * size.y;
}

bool MayShare(Vec2i size, Vec2i room) {
    return Area(size) <= Area(room) / LargestSharedAreaDivisor && size.x <= room.x && size.y <= room.y;
}

Vec2i SizeAt(const Picture& picture, int step) {
    return glm::max(glm::round(picture.Size() * std::exp2(static_cast<float>(step) / 2)), 1.0f);
}

float OpaqueShareOfHeight(const Bitmap& padded) {
    const auto isOpaque = [&padded](int y) {
        return std::ranges::all_of(std::span(&padded.At(0, y), static_cast<std::size_t>(padded.Width())),
                                   [](const Pixel& pixel) { return pixel.A == 255; });
    };
    int rows = 0;
    while (rows < padded.Height() && isOpaque(rows)) {
        ++rows;
    }
    // One row is the repeated edge, and filtering reads half a row further up.
    return (static_cast<float>(rows) - 1.5f) / static_cast<float>(padded.Height() - 2);
}

} // namespace

Atlas::Atlas(Quality quality)
    : _quality(quality), _maxSide(std::min(Texture::MaxSide(), GridPacker::LongestSide)), _packer(FirstAtlasSize) {}

void Atlas::BeginFrame() {
    if (++_frame % SweepInterval == 0) {
        DropUnusedTextures();
    }
}

Atlas::Ticket Atlas::Request(const Picture& picture, float scale) {
    const Ticket ticket{&_entries[picture.Id()], StepFor(picture.Size(), scale)};
    const auto [step, raster] = Nearest(*ticket.Source, ticket.Step);
    if (raster) {
        raster->LastUsed = _frame;
    }
    if (!raster || step != ticket.Step) {
        Supply(picture, ticket, scale);
    }
    return ticket;
}

void Atlas::Collect() {
    if (!_shared) {
        // Making it takes about as long as the first pictures, so it is done while the workers are at those.
        _shared.emplace(FirstAtlasSize);
    }
    const bool waitsToTheEnd = _quality == Quality::Exact || _frame == 1;
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (const Job& job : _jobs) {
        if (job.IsUrgent && waitsToTheEnd) {
            job.Pixels.wait();
        } else if (job.IsUrgent) {
            job.Pixels.wait_until(deadline);
        }
    }
    for (auto job = _jobs.begin(); job != _jobs.end();) {
        if (job->Pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        Job done = std::move(*job);
        job = _jobs.erase(job);
        --done.For.Source->JobCount;
        Store(done.For, done.Pixels.get());
    }
}

int Atlas::StepFor(Vec2 size, float scale) const {
    const float side = std::max(size.x, size.y);
    const float sideOnScreen = std::clamp(side * scale, 4.0f, LargestRasterSide);
    const float step =
        std::ceil(2 * std::log2(sideOnScreen / side) - 0.01f) + (sideOnScreen <= OversampledSide ? 1 : 0);
    const float largest = std::floor(2 * std::log2(std::min(LargestRasterSide, _maxSide - 2.0f) / side));
    return static_cast<int>(std::min(step, largest));
}

/// A finer step is preferred, unless it is too fine to be filtered down.
std::pair<int, Raster*> Atlas::Nearest(Entry& entry, int step) {
    if (entry.Steps.empty()) {
        return {};
    }
    auto nearest = entry.Steps.lower_bound(step);
    if (nearest != entry.Steps.begin() && (nearest == entry.Steps.end() || nearest->first > step + FinestStandIn)) {
        --nearest;
    }
    return {nearest->first, &nearest->second};
}

void Atlas::Supply(const Picture& picture, Ticket ticket, float scale) {
    if (_quality == Quality::Exact) {
        StartJob(picture, ticket, true);
        return;
    }
    Entry& entry = *ticket.Source;
    const auto [step, raster] = Nearest(entry, ticket.Step);
    if (raster && step >= ticket.Step - CoarsestStandIn && step <= ticket.Step + FinestStandIn) {
        if (HasWaitedEnough(entry.Demands[ticket.Step], scale)) {
            StartJob(picture, ticket, false);
        }
    } else if (entry.JobCount == 0 || _frame == 1) {
        const bool isLarge = Area(SizeAt(picture, ticket.Step)) > LargestUrgentArea;
        if (isLarge && !raster) {
            StartJob(picture, {&entry, ticket.Step - DraftSteps}, true);
        }
        StartJob(picture, ticket, !isLarge);
    }
}

bool Atlas::HasWaitedEnough(Demand& demand, float scale) const {
    if (demand.LastFrame != _frame) {
        const bool continues = demand.LastFrame == _frame - 1;
        demand = {continues ? demand.Since : _frame, continues && demand.Scale == scale ? demand.SteadySince : _frame,
                  _frame, scale};
    }
    return _frame - demand.SteadySince >= RestingFrames || _frame - demand.Since >= LongestWait;
}

void Atlas::StartJob(const Picture& picture, Ticket ticket, bool urgent) {
    if (std::ranges::find(_jobs, ticket, &Job::For) != _jobs.end()) {
        return;
    }
    const std::shared_ptr<const Picture> lent = picture.LendToWorker();
    RasterWorkers::Work work([source = &picture, lent, size = SizeAt(picture, ticket.Step)] {
        return source->Rasterize(size.x, size.y).WithRepeatedEdge();
    });
    _jobs.push_back({ticket, urgent, work.get_future()});
    ++ticket.Source->JobCount;
    ++_rasterizeCount;
    if (lent) {
        _workers.Add(std::move(work), urgent);
    } else {
        work();
    }
}

void Atlas::Store(Ticket ticket, const Bitmap& bitmap) {
    Raster raster{
        .Size = {bitmap.Width(), bitmap.Height()}, .LastUsed = _frame, .OpaqueUpTo = OpaqueShareOfHeight(bitmap)};
    if (const std::optional<Vec2i> position = Place(raster.Size)) {
        raster.Position = *position;
        _shared->Write(*position, bitmap);
    } else {
        raster.OwnTexture.emplace(raster.Size).Write({0, 0}, bitmap);
    }
    ticket.Source->Steps.emplace(ticket.Step, std::move(raster));
}

std::optional<Vec2i> Atlas::Place(Vec2i size) {
    if (!MayShare(size, _shared->Size())) {
        return std::nullopt;
    }
    do {
        if (const std::optional<Vec2i> position = _packer.Place(size)) {
            return position;
        }
    } while (EvictLongestUnused());
    return GrowIfCrowded() ? _packer.Place(size) : std::nullopt;
}

/// Evicts everything that was last drawn in the same frame. False when the present frame needs all there is.
bool Atlas::EvictLongestUnused() {
    std::int64_t oldest = _frame;
    for (const auto& [id, entry] : _entries) {
        for (const auto& [step, raster] : entry.Steps) {
            oldest = raster.OwnTexture ? oldest : std::min(oldest, raster.LastUsed);
        }
    }
    if (oldest == _frame) {
        return false;
    }
    for (auto& [id, entry] : _entries) {
        std::erase_if(entry.Steps, [&](const auto& step) {
            const bool evicted = !step.second.OwnTexture && step.second.LastUsed == oldest;
            if (evicted) {
                _packer.Free(step.second.Position, step.second.Size);
            }
            return evicted;
        });
    }
    return true;
}

/// Moving everything into a larger texture is dear, so gaps of the wrong shape alone are no reason for it.
/// Those that found no gap earlier count as well, and move in with the rest.
bool Atlas::GrowIfCrowded() {
    std::vector<Raster*> kept;
    std::int64_t needed = 0;
    for (auto& [id, entry] : _entries) {
        for (auto& [step, raster] : entry.Steps) {
            if (raster.LastUsed == _frame && MayShare(raster.Size, _shared->Size())) {
                kept.push_back(&raster);
                needed += Area(raster.Size);
            }
        }
    }
    Vec2i size = _shared->Size();
    if (size == Vec2i(_maxSide) || needed < Area(size) * CrowdedPercent / 100) {
        return false;
    }
    int& shorter = size.y < size.x ? size.y : size.x;
    shorter = std::min(2 * shorter, _maxSide);
    std::ranges::sort(kept, std::greater(), [](const Raster* raster) { return raster->Size.y; });

    const Texture previous = std::exchange(*_shared, Texture(size));
    _packer = GridPacker(size);
    for (Raster* raster : kept) {
        const std::optional<Texture> own = std::exchange(raster->OwnTexture, std::nullopt);
        const TextureFramebuffer source(own ? *own : previous);
        const std::optional<Vec2i> position = _packer.Place(raster->Size);
        Texture& target = position ? *_shared : raster->OwnTexture.emplace(raster->Size);
        const Vec2i from = std::exchange(raster->Position, position.value_or(Vec2i{}));
        target.CopyFromFramebuffer(from, raster->Size, raster->Position);
    }
    return true;
}

void Atlas::DropUnusedTextures() {
    for (auto& [id, entry] : _entries) {
        std::erase_if(entry.Steps, [this](const auto& step) {
            return step.second.OwnTexture && _frame - step.second.LastUsed > OwnTextureLifetime;
        });
    }
    std::erase_if(_entries, [](const auto& entry) { return entry.second.Steps.empty() && entry.second.JobCount == 0; });
}

} // namespace Bramblewick
