#include "engine/render/gles/GlesBackend.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>

namespace Bramblewick {

namespace {

constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
layout(location = 3) in float greyscaleIn;
out vec2 uv;
out vec4 tint;
flat out float greyscale;
void main() {
    gl_Position = vec4(position.xy / screenSize * 2.0 - position.z, 0.0, position.z);
    uv = uvIn;
    tint = tintIn;
    greyscale = greyscaleIn;
})";

// A software rasteriser pays for every instruction on every pixel, so all other effects are geometry or baked pictures.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
flat in float greyscale;
out vec4 color;
void main() {
    vec4 texel = texture(picture, uv);
    color = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), greyscale), texel.a) * tint;
})";

class WhitePicture final : public Picture {
public:
    WhitePicture() : Picture({1, 1}) {}

    Bitmap Rasterize(int width, int height) const override {
        Bitmap bitmap(width, height);
        std::fill_n(&bitmap.At(0, 0), width * height, Pixel{255, 255, 255, 255});
        return bitmap;
    }
};

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : {std::pair(GL_VERTEX_SHADER, VertexShader), {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("OpenGL ES 3 rejects the shaders: {0}", reason.data()));
    }
    return program;
}

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offset));
}

void MapOnto(const Raster& raster, const Texture& texture, std::span<DrawVertex> vertices) {
    const Vec2 origin = Vec2(raster.Position + 1) / Vec2(texture.Size());
    const Vec2 extent = Vec2(raster.Size - 2) / Vec2(texture.Size());
    for (DrawVertex& vertex : vertices) {
        vertex.Uv = origin + vertex.Uv * extent;
    }
}

template <class T>
void Upload(GLenum target, const GlObject& buffer, std::span<const T> items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

} // namespace

GlesBackend::GlesBackend(Atlas::Quality quality)
    : _atlas(quality), _white(std::make_unique<WhitePicture>()), _program(BuildProgram()),
      _vertexArray(&glGenVertexArrays, &glDeleteVertexArrays), _vertexBuffer(&glGenBuffers, &glDeleteBuffers),
      _indexBuffer(&glGenBuffers, &glDeleteBuffers) {
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(DrawVertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, Tint));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(DrawVertex, Greyscale));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlesBackend::~GlesBackend() {
    glDeleteProgram(_program);
}

void GlesBackend::Draw(const DrawList& list) {
    Prepare(list);

    const Vec2 screen = list.ScreenSize();
    const Color background = list.Background();
    glViewport(0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y));
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "screenSize"), screen.x, screen.y);
    glBindVertexArray(_vertexArray.Name());
    Upload<DrawVertex>(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, list.Indices());

    for (const Batch& batch : _batches) {
        batch.Source->Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t)));
    }
}

void GlesBackend::Prepare(const DrawList& list) {
    _atlas.BeginFrame();
    _tickets.clear();
    for (const DrawRun& run : list.Runs()) {
        _tickets.push_back(run.Source ? _atlas.Request(*run.Source, run.Scale) : _atlas.Request(*_white, 1));
    }
    _atlas.Collect();

    _batches.clear();
    _vertices.assign(list.Vertices().begin(), list.Vertices().end());
    std::size_t firstVertex = 0;
    std::uint32_t firstIndex = 0;
    for (std::size_t i = 0; i < _tickets.size(); ++i) {
        const DrawRun& run = list.Runs()[i];
        if (const Raster* raster = Atlas::Find(_tickets[i])) {
            const Texture& texture = _atlas.TextureOf(*raster);
            MapOnto(*raster, texture, std::span(_vertices).subspan(firstVertex, run.VertexCount));
            AddToBatches({&texture, firstIndex, run.IndexCount});
        }
        firstVertex += run.VertexCount;
        firstIndex += run.IndexCount;
    }
}

void GlesBackend::AddToBatches(const Batch& next) {
    Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (last && last->Source == next.Source && last->FirstIndex + last->IndexCount == next.FirstIndex) {
        last->IndexCount += next.IndexCount;
    } else {
        _batches.push_back(next);
    }
}

} // namespace Bramblewick
