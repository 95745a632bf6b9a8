/*
 * Reads a sprite's size and borders when it is opened, and goes back to the file for pixels each
 * time it is rasterised. SVG files are rewritten to the requested size and then decoded, whereas
 * PNG files are decoded as they are and resized if needed. A file that fails on opening raises a
 * `DataError`; one that fails later is logged, and drawing goes on.
 */
#include "engine/render/SpriteImage.h"

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SvgOutlines.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace Bramblewick {

namespace {

bool IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

// The caller owns the document because the returned node points into it. Without an `svg` root the
// node is null and its attributes read as missing, so `ReadSvgHeader` stops at its size check.
pugi::xml_node LoadSvg(pugi::xml_document& document, const std::filesystem::path& file) {
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(result.description());
    }
    return document.child("svg");
}

Vec4 ReadFourNumbers(const pugi::xml_attribute& attribute) {
    Vec4 numbers{};
    std::istringstream text(attribute.value());
    // The classic locale makes the decimal separator a point whatever the user's settings are.
    text.imbue(std::locale::classic());
    // A missing attribute gives four zeros, while one that is present must hold four readable
    // numbers.
    if (attribute && !(text >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3])) {
        throw std::runtime_error(fmt::format("{0} must hold four numbers", attribute.name()));
    }
    return numbers;
}

SpriteImage::Header ReadSvgHeader(const std::filesystem::path& file) {
    pugi::xml_document document;
    const pugi::xml_node root = LoadSvg(document, file);
    const Vec4 viewBox = ReadFourNumbers(root.attribute("viewBox"));
    const Vec4 slice = ReadFourNumbers(root.attribute("data-slice"));
    // A missing width or height falls back to the view box: "0 0 64 32" alone gives 64 by 32.
    const Vec2 size(root.attribute("width").as_float(viewBox[2]), root.attribute("height").as_float(viewBox[3]));
    if (!(size.x > 0 && size.y > 0)) {
        throw std::runtime_error("it states no width and height");
    }
    // The first test catches negative borders, the others opposite borders that overlap: 40 and 30
    // do not fit a width of 64.
    if (slice != glm::abs(slice) || slice[0] + slice[2] > size.x || slice[1] + slice[3] > size.y) {
        throw std::runtime_error("data-slice does not fit its size");
    }
    return {size, {slice[0], slice[1], slice[2], slice[3]}};
}

Bitmap DrawSvg(const std::filesystem::path& file, Vec2 naturalSize, int width, int height) {
    // Restating the size makes the drawing end exactly on the bitmap's edges, where a scale would leave a faint seam.
    pugi::xml_document document;
    pugi::xml_node root = LoadSvg(document, file);
    SvgOutlines::LeaveOutEmptyClosings(root);
    // The view box ties the drawing's coordinates to its natural size. Without one, a new width
    // and height would change the visible area and not stretch the drawing.
    if (!root.attribute("viewBox")) {
        root.append_attribute("viewBox") = fmt::format("0 0 {0} {1}", naturalSize.x, naturalSize.y).c_str();
    }
    // Old values go first, since appending an attribute does not replace one of the same name.
    for (const char* name : {"width", "height", "preserveAspectRatio"}) {
        root.remove_attribute(name);
    }
    root.append_attribute("width") = width;
    root.append_attribute("height") = height;
    // Lets the two axes stretch by different amounts, as `Rasterize` promises to fill the whole
    // bitmap.
    root.append_attribute("preserveAspectRatio") = "none";

    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return Bitmap::Decode(text.view());
}

Bitmap LoadPng(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return Bitmap::Decode(content.view());
}

// The whole picture is decoded just to learn its size, and its borders are always zero.
SpriteImage::Header ReadPngHeader(const std::filesystem::path& file) {
    const Bitmap bitmap = LoadPng(file);
    return {Vec2(bitmap.Width(), bitmap.Height()), {}};
}

std::string Complaint(const std::filesystem::path& file, const std::exception& cause) {
    return fmt::format("Cannot read the sprite {0}: {1}", file.string(), cause.what());
}

} // namespace

std::shared_ptr<const SpriteImage> SpriteImage::Open(std::string name, const std::filesystem::path& file) {
    try {
        return std::make_shared<SpriteImage>(std::move(name), file,
                                             IsSvg(file) ? ReadSvgHeader(file) : ReadPngHeader(file));
    } catch (const std::runtime_error& error) {
        throw DataError(Complaint(file, error));
    }
}

SpriteImage::SpriteImage(std::string name, std::filesystem::path file, const Header& header)
    : Picture(header.Size), _name(std::move(name)), _file(std::move(file)), _border(header.Border) {}

Bitmap SpriteImage::Rasterize(int width, int height) const {
    try {
        Bitmap bitmap = IsSvg(_file) ? DrawSvg(_file, Size(), width, height) : LoadPng(_file);
        if (bitmap.Width() == width && bitmap.Height() == height) {
            return bitmap;
        }
        return bitmap.Resized(width, height);
    } catch (const std::runtime_error& error) {
        Log::Error(Complaint(_file, error));
        // The caller still gets a bitmap of the size it asked for, so one unreadable file does not
        // stop the frame.
        return {width, height};
    }
}

std::shared_ptr<const Picture> SpriteImage::LendToWorker() const {
    // The PNG decoder sets itself up at each use, with no lock.
    return IsSvg(_file) ? shared_from_this() : nullptr;
}

} // namespace Bramblewick
