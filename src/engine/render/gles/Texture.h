#pragma once

#include "engine/core/Math.h"
#include "engine/render/gles/GlObject.h"

#include <cstdint>

namespace Bramblewick {

class Bitmap;

/// Linearly filtered RGBA pixels on the graphics device. Its content is undefined until written.
class Texture {
public:
    explicit Texture(Vec2i size);

    /// The longest side that the device allows.
    static int MaxSide();

    Vec2i Size() const { return _size; }
    /// Changes with every `Write` and copy, and is never the same for two textures.
    std::uint64_t Version() const { return _version; }
    void Bind() const;
    void Write(Vec2i position, const Bitmap& bitmap);

    /// Copies from the framebuffer that is bound.
    void CopyFromFramebuffer(Vec2i from, Vec2i size, Vec2i to);

private:
    friend class TextureFramebuffer;

    GlObject _object;
    Vec2i _size;
    std::uint64_t _version;
};

/// While it exists, drawing and reading go to a texture.
class TextureFramebuffer {
public:
    explicit TextureFramebuffer(const Texture& texture);
    ~TextureFramebuffer();

    Bitmap Read() const;

private:
    GlObject _object;
    Vec2i _size;
    int _previous = 0;
};

} // namespace Bramblewick
