/*
 * Moves pictures between image files and memory, leaving decoding, scaling and writing to SDL and
 * SDL_image. Surfaces begin with their top row and bitmaps with their bottom row, so `Decode` and
 * `SavePng` copy row by row through `RowFromBottom`. Decoding also multiplies the colours by their
 * alpha, and the other methods take the pixels as they are.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

namespace Bramblewick {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership. A null result becomes an exception at once, before another SDL call can replace
// the error text.
Surface Own(SDL_Surface* surface) {
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, &SDL_FreeSurface};
}

/// Shares the bitmap's pixels.
Surface View(Bitmap& bitmap) {
    // The surface borrows the bitmap's memory and leaves it alone when freed, so the bitmap must
    // outlive it and have at least one pixel.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(&bitmap.At(0, 0), bitmap.Width(), bitmap.Height(), 32,
                                                  bitmap.Width() * static_cast<int>(sizeof(Pixel)),
                                                  SDL_PIXELFORMAT_RGBA32));
}

/// Image files run from the top down.
Pixel* RowFromBottom(const SDL_Surface& surface, int y) {
    // With a height of 4, y = 0 gives row 3 of the surface. The offset is in bytes, because the
    // pitch may include padding after a row.
    return reinterpret_cast<Pixel*>(static_cast<std::byte*>(surface.pixels) +
                                    static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch);
}

void Premultiply(const Pixel* from, Pixel* to, int count) {
    // SDL offers this for one format only, but that has its alpha in the same byte and treats the colours alike.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    const int pitch = count * static_cast<int>(sizeof(Pixel));
    SDL_PremultiplyAlpha(count, 1, SDL_PIXELFORMAT_ARGB8888, from, pitch, SDL_PIXELFORMAT_ARGB8888, to, pitch);
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Decode(std::string_view fileContent) {
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails.
    Surface surface = Own(IMG_Load_RW(SDL_RWFromConstMem(fileContent.data(), static_cast<int>(fileContent.size())), 1));
    // The rows are read as `Pixel` below, so any other layout must be converted first.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap._height; ++y) {
        Premultiply(RowFromBottom(*surface, y), &bitmap.At(0, y), bitmap._width);
    }
    return bitmap;
}

Bitmap Bitmap::Resized(int width, int height) const {
    // A linear filter reads two pixels each way, so one pass may at most halve a side.
    Bitmap current = *this;
    // Going from 100 to 30 wide takes the steps 50 and 30, as half of 50 would fall below the
    // goal. Growing gets there in one pass. Both views are upside down alike, so the picture keeps
    // its orientation.
    while (current._width != width || current._height != height) {
        Bitmap next(std::max(width, current._width / 2), std::max(height, current._height / 2));
        SDL_SoftStretchLinear(View(current).get(), nullptr, View(next).get(), nullptr);
        current = std::move(next);
    }
    return current;
}

Bitmap Bitmap::WithRepeatedEdge() const {
    Bitmap padded(_width + 2, _height + 2);
    for (int y = 0; y < padded._height; ++y) {
        // For a height of 4 the padded rows 0 to 5 come from rows 0, 0, 1, 2, 3, 3, so the corners
        // are filled as well.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, _height - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, _width, &padded.At(1, y));
        padded.At(_width + 1, y) = row[_width - 1];
    }
    return padded;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < _height; ++y) {
        // The premultiplied colours are written without dividing by alpha, which is right only
        // where alpha is 255.
        std::copy_n(&At(0, y), _width, RowFromBottom(*surface, y));
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {0}: {1}", file.string(), SDL_GetError()));
    }
}

} // namespace Bramblewick
