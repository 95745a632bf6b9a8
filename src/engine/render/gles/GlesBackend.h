#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gles/Atlas.h"

#include <memory>

namespace Bramblewick {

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

    void AddBehind(const Batch& batch);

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
};

} // namespace Bramblewick
