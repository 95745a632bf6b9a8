/*
 * Allocates texture storage of fixed size, fills it from bitmaps or the bound framebuffer, and
 * lets a texture take the place of that framebuffer for a while. Creating, writing and copying
 * leave the texture bound. They also take a fresh number from one shared counter, by which
 * `GlesBackend` tells whether pixels changed between frames.
 */
#include "engine/render/gles/Texture.h"

#include "engine/render/Bitmap.h"

#include <GLES3/gl3.h>

namespace Bramblewick {

namespace {

/// Textures live on the thread of their context.
std::uint64_t NextVersion() {
    static std::uint64_t latest = 0;
    return ++latest;
}

} // namespace

Texture::Texture(Vec2i size) : _object(&glGenTextures, &glDeleteTextures), _size(size), _version(NextVersion()) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With the default, repeating wrap, linear filtering at an edge would blend in pixels from the
    // opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

int Texture::MaxSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _object.Name());
}

void Texture::Write(Vec2i position, const Bitmap& bitmap) {
    _version = NextVersion();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, bitmap.Width(), bitmap.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, &bitmap.At(0, 0));
}

void Texture::CopyFromFramebuffer(Vec2i from, Vec2i size, Vec2i to) {
    _version = NextVersion();
    Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, from.x, from.y, size.x, size.y);
}

TextureFramebuffer::TextureFramebuffer(const Texture& texture)
    : _object(&glGenFramebuffers, &glDeleteFramebuffers), _size(texture.Size()) {
    // Kept for the destructor to bind again, so nested objects must end in reverse order.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _object.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._object.Name(), 0);
}

TextureFramebuffer::~TextureFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_previous));
}

Bitmap TextureFramebuffer::Read() const {
    Bitmap bitmap(_size.x, _size.y);
    // Reads from whichever framebuffer is bound, so this object's must still be; the bottom row
    // comes first.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.At(0, 0));
    return bitmap;
}

} // namespace Bramblewick
