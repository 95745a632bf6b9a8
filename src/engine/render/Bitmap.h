#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Bramblewick {

/// Colour with premultiplied alpha.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Like the screen, it has its origin at the bottom left.
class Bitmap {
public:
    /// Fully transparent.
    Bitmap(int width, int height);

    /// Decodes a PNG, or draws an SVG at the size that its root states. Throws when it cannot.
    static Bitmap Decode(std::string_view fileContent);

    int Width() const { return _width; }
    int Height() const { return _height; }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    /// Filtered, so that shrinking loses no thin line.
    Bitmap Resized(int width, int height) const;

    /// With the edge pixels repeated once all around, so that filtering in an atlas reads nothing foreign.
    Bitmap WithRepeatedEdge() const;

    /// For opaque pictures. Creates missing folders; throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace Bramblewick
