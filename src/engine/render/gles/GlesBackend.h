#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gles/Atlas.h"

#include <memory>

namespace Bramblewick {

/// Whole pixels of the framebuffer, from `Min` up to but not including `Max`, counted from the bottom left.
struct PixelArea {
    Vec2i Min{0, 0};
    Vec2i Max{0, 0};

    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    PixelArea Within(const PixelArea& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    bool operator==(const PixelArea&) const = default;
};

/// Draws lists with OpenGL ES 3. The context that is current when it is made must stay current for its whole life.
/// A new draw call starts at a change of texture, and at an opaque sheet that covers the screen's width from its foot
/// upwards, such as the board's backdrop: the pixels behind that are left out.
class GlesBackend {
public:
    /// Throws when the device rejects the shaders.
    explicit GlesBackend(Atlas::Quality quality);
    ~GlesBackend();

    /// Covers the framebuffer that is bound.
    void Draw(const DrawList& list);

    /// The first half of `Draw`, and all of it that is not the driver's work: pictures, vertices and batches. Returns
    /// whether they would show anything other than those prepared before, down to a pixel rewritten in a texture.
    bool Prepare(const DrawList& list);

    /// The second half of `Draw`: the driver's work for what `Prepare` made.
    void Submit();

    /// Where the frame prepared last can differ, pixel for pixel, from the one prepared before: empty when nowhere,
    /// none when that cannot be told and the whole screen must be drawn. A triangle counts as changed when its
    /// vertices, texture, the version of the texture's pixels or the rows hidden under it differ from those of the
    /// triangle in its place before, and the area covers where such a triangle was and where it is. The screen's size,
    /// the background or the number of runs changing, or a changed corner at or behind the eye, change everything.
    std::optional<PixelArea> Damage() const;

    /// `Submit` cut to an area: over a framebuffer that holds the frame prepared before, it draws only there, and sends
    /// the device only the triangles that reach into it.
    void Submit(const PixelArea& area);

    /// The comparison that `Prepare` ends with: whether the frame prepared last sends the device what the one before
    /// it sent.
    bool IsAsBefore() const;

    /// Of the latest frame.
    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    int RasterizeCount() const { return _atlas.RasterizeCount(); }

private:
    struct Batch {
        const Texture* Source;
        std::uint64_t Version;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
        /// How many rows at the foot of the screen something later covers.
        int HiddenRows;

        bool operator==(const Batch&) const = default;
    };

    /// How one run of the list was drawn.
    struct RunLook {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        /// Null when the run was not drawn.
        const Texture* Source = nullptr;
        std::uint64_t Version = 0;
        int HiddenRows = 0;

        bool LooksAs(const RunLook& other) const {
            return IndexCount == other.IndexCount && Source == other.Source && Version == other.Version &&
                   HiddenRows == other.HiddenRows;
        }
    };

    void AddBehind(const Batch& batch);
    void KeepTrianglesReaching(const PixelArea& area);
    void Send(const PixelArea& area, std::span<const std::uint32_t> indices);

    Atlas _atlas;
    std::unique_ptr<Picture> _white;
    unsigned _program;
    GlObject _vertexArray;
    GlObject _vertexBuffer;
    GlObject _indexBuffer;
    std::vector<Atlas::Ticket> _tickets;
    Vec2 _screen{0, 0};
    Color _background{0, 0, 0, 0};
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    /// From front to back.
    std::vector<Batch> _batches;
    /// The same of the frame prepared before. Each frame swaps them, so that their storage is kept.
    Vec2 _screenBefore{0, 0};
    Color _backgroundBefore{0, 0, 0, 0};
    std::vector<DrawVertex> _verticesBefore;
    std::vector<std::uint32_t> _indicesBefore;
    std::vector<Batch> _batchesBefore;
    /// Of each run of the list, of the frame prepared last and of the one before.
    std::vector<RunLook> _runs;
    std::vector<RunLook> _runsBefore;
    /// What `Send` draws of each batch: its first index and count in the indices it sends.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _sentRanges;
    /// The indices of the triangles that reach into the area that is drawn.
    std::vector<std::uint32_t> _keptIndices;
};

} // namespace Bramblewick
