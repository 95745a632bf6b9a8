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

    /// The first half of `Draw`, and all of it that is not the driver's work: pictures, vertices and batches.
    void Prepare(const DrawList& list);

    /// Of the latest frame.
    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    int RasterizeCount() const { return _atlas.RasterizeCount(); }

private:
    struct Batch {
        const Texture* Source;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
        /// How many rows at the foot of the screen something later covers.
        int HiddenRows;
    };

    void AddBehind(const Batch& batch);

    Atlas _atlas;
    std::unique_ptr<Picture> _white;
    unsigned _program;
    GlObject _vertexArray;
    GlObject _vertexBuffer;
    GlObject _indexBuffer;
    std::vector<Atlas::Ticket> _tickets;
    std::vector<DrawVertex> _vertices;
    /// From front to back.
    std::vector<Batch> _batches;
};

} // namespace Bramblewick
