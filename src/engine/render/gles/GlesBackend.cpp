/*
 * Turns a `DrawList` into OpenGL draw calls and skips work that would not show. `Prepare` sets the
 * last frame's data aside, gets a raster for each run from the atlas, and walks the runs from
 * front to back to learn how many rows at the foot of the screen are hidden and to join neighbours
 * into batches. `Damage` compares the two frames to bound the pixels that changed. `Submit` sends
 * everything, or just the triangles that reach an area. Both read what `Prepare` stored, so it has
 * to run first.
 */
#include "engine/render/gles/GlesBackend.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace Bramblewick {

namespace {

// A position's z serves as the divisor of its x and y. On a screen 800 wide, x 800 with z 1 lands
// on the right edge, and with z 2 in the middle. Passing z on as w makes the hardware divide and
// also interpolates the picture in perspective.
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

// Used for runs without a picture, so that plain coloured shapes go through the same shader and
// the tint alone gives their colour.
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
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexShader), {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // A shader that is still attached is just marked here, and goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // The stages are not checked one by one: a stage that failed to compile makes linking fail
    // too.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("OpenGL ES 3 rejects the shaders: {0}", reason.data()));
    }
    // There is no other shader, and the compiler's tables take megabytes.
    glReleaseShaderCompiler();
    return program;
}

// Bytes are normalised, so a tint of 255 reaches the shader as 1.0. The offset refers to the array
// buffer bound at the time of the call.
void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offset));
}

// Turns coordinates that run from 0 to 1 over the picture into ones on the texture, leaving out
// the repeated edge. A raster at 100 of size 52 in a texture 2048 wide maps 0 to 101/2048 and 1 to
// 151/2048. The vertices are changed in place, so this may run just once on them.
void MapOnto(const Raster& raster, const Texture& texture, std::span<DrawVertex> vertices) {
    const Vec2 origin = Vec2(raster.Position + 1) / Vec2(texture.Size());
    const Vec2 extent = Vec2(raster.Size - 2) / Vec2(texture.Size());
    for (DrawVertex& vertex : vertices) {
        vertex.Uv = origin + vertex.Uv * extent;
    }
}

// Distance in screen pixels within which two edges count as the same.
constexpr float Slack = 0.01f;

struct Box {
    Vec2 Min;
    Vec2 Max;
};

/// None unless the quad is an upright rectangle that hides all behind it.
std::optional<Box> OpaqueBox(std::span<const DrawVertex, 4> quad, const Raster& raster) {
    const Vec2 first(quad[0].Position);
    const Vec2 opposite(quad[2].Position);
    const Box box{glm::min(first, opposite), glm::max(first, opposite)};
    unsigned corners = 0;
    for (const DrawVertex& vertex : quad) {
        const Vec2 fromMin = glm::abs(Vec2(vertex.Position) - box.Min);
        // The nearer edge is taken for x and y separately, so both are small just when the vertex
        // sits on a corner of the box.
        const Vec2 fromCorner = glm::min(fromMin, glm::abs(Vec2(vertex.Position) - box.Max));
        if (std::max(fromCorner.x, fromCorner.y) > Slack || std::abs(vertex.Position.z - 1) > 1e-6f ||
            vertex.Tint[3] != 255 || vertex.Uv.y > raster.OpaqueUpTo) {
            return std::nullopt;
        }
        // Each corner has its own bit: 1 and 2 for the lower left and right, 4 and 8 for the
        // upper. A quad that is folded or has no width or height leaves a bit unset and is
        // refused.
        corners |= 1u << ((fromMin.x > Slack ? 1 : 0) + (fromMin.y > Slack ? 2 : 0));
    }
    return corners == 0b1111 ? std::optional(box) : std::nullopt;
}

/// The upper right corner of an opaque quad among these triangles that covers what lies above and right of `point`.
std::optional<Vec2> CoverFrom(Vec2 point, const DrawList& list, std::span<const std::uint32_t> indices,
                              const Raster& raster) {
    // Moved slightly inwards, so that a quad starting right at the point counts and one ending
    // there does not.
    const Vec2 inside = point + Slack;
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 3) {
        const std::uint32_t first = indices[i];
        // A quad shows by its indices: two triangles that share their first vertex, with its four
        // vertices in a row from there.
        if (indices[i + 1] != first + 1 || indices[i + 3] != first) {
            continue;
        }
        const std::optional<Box> box = OpaqueBox(list.Vertices().subspan(first).first<4>(), raster);
        if (box && box->Min.x <= inside.x && box->Min.y <= inside.y && box->Max.x > inside.x && box->Max.y > inside.y) {
            return box->Max;
        }
    }
    return std::nullopt;
}

/// Adds to the height that is hidden already each row of opaque quads that reaches across the whole screen.
float HeightHiddenBy(const DrawList& list, std::span<const std::uint32_t> indices, const Raster& raster, float hidden) {
    const Vec2 screen = list.ScreenSize();
    // How far across the present row is covered, and the lowest top among its quads so far. On a
    // screen of 800 by 600, quads from 0 to 500 up to 300 and from 500 to 800 up to 200 lead to
    // 500,300 and then 800,200, so 200 is hidden.
    Vec2 reached(0, screen.y);
    while (const std::optional<Vec2> corner = CoverFrom({reached.x, hidden}, list, indices, raster)) {
        reached = {corner->x, std::min(reached.y, corner->y)};
        if (reached.x >= screen.x - Slack) {
            // The height is capped at the screen's, so once all of it is hidden a quad that
            // reaches beyond would be found again and again without this way out.
            if (reached.y <= hidden) {
                break;
            }
            hidden = std::exchange(reached, {0, screen.y}).y;
        }
    }
    return hidden;
}

// Compares y / z with the row without dividing, which holds for positive z.
bool LiesBelow(std::span<const DrawVertex> vertices, int row) {
    return std::ranges::all_of(vertices, [row](const DrawVertex& vertex) {
        return vertex.Position.y <= static_cast<float>(row) * vertex.Position.z;
    });
}

/// The screen pixels that triangles can reach: none once a corner lies at or behind the eye, where the projection
/// folds, or is no number.
class ScreenBounds {
public:
    void Add(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
        for (const std::uint32_t index : indices) {
            const Vec3 position = vertices[index].Position;
            const Vec2 pixel = Vec2(position) / position.z;
            // Written as a negation so that a z that is no number is caught too. Once set, the
            // flag stays.
            _unbounded = _unbounded || !(position.z > 0) || !std::isfinite(pixel.x) || !std::isfinite(pixel.y);
            _low = glm::min(_low, pixel);
            _high = glm::max(_high, pixel);
        }
    }

    /// With a pixel to spare on each side for rounding, and cut to the screen.
    std::optional<PixelArea> Pixels(Vec2i screen) const {
        if (_unbounded) {
            return std::nullopt;
        }
        // Still the starting values, so nothing was added and no pixel is reached.
        if (_low.x > _high.x) {
            return PixelArea{};
        }
        // Clamping comes before the conversion to integers, as a float beyond their range has no
        // defined result. From 10.4 to 20.2 becomes 9 to 22.
        const Vec2 low = glm::clamp(glm::floor(_low) - 1.0f, Vec2(0), Vec2(screen));
        const Vec2 high = glm::clamp(glm::ceil(_high) + 1.0f, Vec2(0), Vec2(screen));
        return PixelArea{Vec2i(low), Vec2i(high)};
    }

private:
    Vec2 _low{std::numeric_limits<float>::max()};
    Vec2 _high{std::numeric_limits<float>::lowest()};
    bool _unbounded = false;
};

// New storage on each call spares the driver from waiting for draws that still read the old. The
// binding of an index buffer belongs to the bound vertex array, so the right one has to be bound
// first.
template <class T>
void Upload(GLenum target, const GlObject& buffer, std::span<const T> items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

} // namespace

GlesBackend::GlesBackend(Atlas::Quality quality)
    : _atlas(quality),
      _white(std::make_unique<WhitePicture>()),
      _program(BuildProgram()),
      _vertexArray(&glGenVertexArrays, &glDeleteVertexArrays),
      _vertexBuffer(&glGenBuffers, &glDeleteBuffers),
      _indexBuffer(&glGenBuffers, &glDeleteBuffers) {
    // The vertex array remembers the attributes and the buffer behind them, so later frames need
    // only bind it again.
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(DrawVertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, Tint));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(DrawVertex, Greyscale));
    glEnable(GL_BLEND);
    // Suits colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlesBackend::~GlesBackend() {
    glDeleteProgram(_program);
}

void GlesBackend::Draw(const DrawList& list) {
    Prepare(list);
    Submit();
}

void GlesBackend::Submit() {
    _sentRanges.clear();
    for (const Batch& batch : _batches) {
        // Kept in step with the batches, one range for each, because `Send` looks both up by the
        // same number.
        _sentRanges.emplace_back(batch.FirstIndex, batch.IndexCount);
    }
    Send({{0, 0}, Vec2i(_screen)}, _indices);
}

// The scissor leaves pixels outside the area alone, so the target must still hold the earlier
// frame there.
void GlesBackend::Submit(const PixelArea& area) {
    KeepTrianglesReaching(area);
    Send(area, _keptIndices);
}

void GlesBackend::Send(const PixelArea& area, std::span<const std::uint32_t> indices) {
    const Vec2 screen = _screen;
    const Color background = _background;
    const auto cutTo = [](const PixelArea& cut) {
        const Vec2i size = cut.Max - cut.Min;
        glScissor(cut.Min.x, cut.Min.y, size.x, size.y);
    };
    glViewport(0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y));
    // Clearing obeys the scissor as well, so it has to be on before the clear.
    glEnable(GL_SCISSOR_TEST);
    cutTo(area);
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "screenSize"), screen.x, screen.y);
    glBindVertexArray(_vertexArray.Name());
    // All vertices go up even for a small area, because the indices that were kept still count
    // from the first one.
    Upload<DrawVertex>(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, indices);

    // Batches were gathered from front to back, and blending needs the farthest first.
    for (std::size_t i = _batches.size(); i-- > 0;) {
        const Batch& batch = _batches[i];
        const auto [firstIndex, indexCount] = _sentRanges[i];
        // Rows below this are covered by opaque pictures nearer the front, so filling them would
        // be wasted.
        const PixelArea cut = area.Within({{0, batch.HiddenRows}, Vec2i(screen)});
        if (indexCount == 0 || cut.IsEmpty()) {
            continue;
        }
        cutTo(cut);
        batch.Source->Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
}

bool GlesBackend::Prepare(const DrawList& list) {
    _screenBefore = std::exchange(_screen, list.ScreenSize());
    _backgroundBefore = std::exchange(_background, list.Background());
    // Swapping instead of copying keeps both frames and lets their memory be used again.
    std::swap(_vertices, _verticesBefore);
    std::swap(_indices, _indicesBefore);
    std::swap(_batches, _batchesBefore);
    std::swap(_runs, _runsBefore);
    _atlas.BeginFrame();
    _tickets.clear();
    for (const DrawRun& run : list.Runs()) {
        _tickets.push_back(run.Source ? _atlas.Request(*run.Source, run.Scale) : _atlas.Request(*_white, 1));
    }
    // Storing new rasters can evict or move others, so textures and positions are looked up only
    // after this.
    _atlas.Collect();

    _batches.clear();
    _runs.assign(list.Runs().size(), {});
    _vertices.assign(list.Vertices().begin(), list.Vertices().end());
    _indices.assign(list.Indices().begin(), list.Indices().end());
    std::size_t firstVertex = _vertices.size();
    auto firstIndex = static_cast<std::uint32_t>(list.Indices().size());
    float hiddenHeight = 0;
    // From front to back, as what hides a run is drawn after it. The first vertex and index are
    // found by counting down from the ends.
    for (std::size_t i = _tickets.size(); i-- > 0;) {
        const DrawRun& run = list.Runs()[i];
        firstVertex -= run.VertexCount;
        firstIndex -= run.IndexCount;
        // Stays without a source if no raster is at hand yet; such a run is not drawn, and
        // `Damage` counts no pixels for it.
        _runs[i] = {.FirstIndex = firstIndex, .IndexCount = run.IndexCount};
        if (const Raster* raster = Atlas::Find(_tickets[i])) {
            const Texture& texture = _atlas.TextureOf(*raster);
            const std::span vertices = std::span(_vertices).subspan(firstVertex, run.VertexCount);
            // Rounded down, so a row that is hidden in part is still drawn.
            const int hiddenRows = static_cast<int>(hiddenHeight);
            // What is wholly hidden needs no texture of its own, and so no draw call.
            const bool isHidden = hiddenRows > 0 && LiesBelow(vertices, hiddenRows);
            // Rows can be hidden only by a run handled earlier, so there is a batch to take the
            // texture from.
            const Texture& source = isHidden ? *_batches.back().Source : texture;
            AddBehind({&source, source.Version(), firstIndex, run.IndexCount, hiddenRows});
            _runs[i] = {firstIndex, run.IndexCount, &source, source.Version(), hiddenRows};
            if (raster->OpaqueUpTo > 0) {
                const std::span indices = list.Indices().subspan(firstIndex, run.IndexCount);
                // Comes after the run's own batch is added, so that a run does not hide itself. It
                // reads the list's vertices, whose coordinates still run over the picture.
                hiddenHeight = HeightHiddenBy(list, indices, *raster, hiddenHeight);
            }
            MapOnto(*raster, texture, vertices);
        }
    }

    return !IsAsBefore();
}

// Bytes are compared, so that a number that is not equal to itself cannot hide a change.
static_assert(sizeof(DrawVertex) == sizeof(Vec3) + sizeof(Vec2) + 4 + sizeof(float), "a vertex has no padding");

bool GlesBackend::IsAsBefore() const {
    const auto sameBytes = []<class T>(const std::vector<T>& now, const std::vector<T>& before) {
        return now.size() == before.size() && std::memcmp(now.data(), before.data(), now.size() * sizeof(T)) == 0;
    };
    return _screen == _screenBefore && _background == _backgroundBefore && _batches == _batchesBefore &&
           sameBytes(_vertices, _verticesBefore) && sameBytes(_indices, _indicesBefore);
}

std::optional<PixelArea> GlesBackend::Damage() const {
    // Such a change cannot be traced to single runs, so no bounds are given.
    if (_screen != _screenBefore || _background != _backgroundBefore || _runs.size() != _runsBefore.size()) {
        return std::nullopt;
    }
    ScreenBounds bounds;
    const auto addRun = [&bounds](const RunLook& run, std::span<const DrawVertex> vertices,
                                  std::span<const std::uint32_t> indices) {
        if (run.Source) {
            bounds.Add(vertices, indices.subspan(run.FirstIndex, run.IndexCount));
        }
    };
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        const RunLook& now = _runs[i];
        const RunLook& before = _runsBefore[i];
        if (!now.LooksAs(before)) {
            // Both places count: the new one has to be painted, and the old one painted over.
            addRun(now, _vertices, _indices);
            addRun(before, _verticesBefore, _indicesBefore);
            continue;
        }
        if (!now.Source) {
            continue;
        }
        for (std::uint32_t k = 0; k + 3 <= now.IndexCount; k += 3) {
            const std::span triangle = std::span(_indices).subspan(now.FirstIndex + k, 3);
            const std::span triangleBefore = std::span(_indicesBefore).subspan(before.FirstIndex + k, 3);
            // Compares the vertices behind the indices, not the indices, which shift when an
            // earlier run gains or loses vertices.
            const bool same = std::ranges::equal(triangle, triangleBefore, [&](std::uint32_t a, std::uint32_t b) {
                return std::memcmp(&_vertices[a], &_verticesBefore[b], sizeof(DrawVertex)) == 0;
            });
            if (!same) {
                bounds.Add(_vertices, triangle);
                bounds.Add(_verticesBefore, triangleBefore);
            }
        }
    }
    return bounds.Pixels(Vec2i(_screen));
}

void GlesBackend::KeepTrianglesReaching(const PixelArea& area) {
    _keptIndices.clear();
    _sentRanges.clear();
    for (const Batch& batch : _batches) {
        // Counts within the kept indices, since those are what is uploaded. A batch that keeps no
        // triangle still gets a range, of length zero, so the numbering holds.
        const auto first = static_cast<std::uint32_t>(_keptIndices.size());
        const std::span indices = std::span(_indices).subspan(batch.FirstIndex, batch.IndexCount);
        for (std::size_t k = 0; k + 3 <= indices.size(); k += 3) {
            const std::span triangle = indices.subspan(k, 3);
            ScreenBounds bounds;
            bounds.Add(_vertices, triangle);
            const std::optional<PixelArea> reach = bounds.Pixels(Vec2i(_screen));
            // A triangle whose reach cannot be told is kept.
            if (!reach || !reach->Within(area).IsEmpty()) {
                _keptIndices.insert(_keptIndices.end(), triangle.begin(), triangle.end());
            }
        }
        _sentRanges.emplace_back(first, static_cast<std::uint32_t>(_keptIndices.size()) - first);
    }
}

// Runs arrive from the end of the index list, so a run that ends where the last batch begins can
// extend it downwards: 6 indices from 6 and a batch of 6 from 12 make 12 from 6. The drawing order
// inside stays that of the list. Hidden rows must agree because a batch has a single scissor.
void GlesBackend::AddBehind(const Batch& batch) {
    Batch* next = _batches.empty() ? nullptr : &_batches.back();
    if (next && next->Source == batch.Source && next->HiddenRows == batch.HiddenRows &&
        next->FirstIndex == batch.FirstIndex + batch.IndexCount) {
        next->FirstIndex = batch.FirstIndex;
        next->IndexCount += batch.IndexCount;
    } else {
        _batches.push_back(batch);
    }
}

} // namespace Bramblewick
