#pragma once

#include "engine/core/Math.h"
#include "engine/data/ValueType.h"

#include <memory>
#include <string>
#include <string_view>

namespace Bramblewick {

class SpriteImage;

/// The widths of the four edges of a nine-sliced sprite, in the sprite's units.
struct SliceBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const SliceBorder&) const = default;
};

/// A cheap handle to the picture in `sprites/<name>.svg` or `sprites/<name>.png`; none by default.
/// Loading reads only the size and the borders. Pixels are made when a back end first draws the sprite.
/// In a data file a sprite is its name, and none is null or "".
class Sprite {
public:
    Sprite() = default;

    /// Throws a `DataError`, naming the sprite, when there is no such file or it is damaged.
    static Sprite Load(std::string_view name);

    /// None when there is no such file. Throws when it is damaged.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return _image != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The name it was loaded by, such as "items/bread/2"; empty for none.
    const std::string& Name() const;

    /// The file's width and height, read as canvas units; zero for none.
    Vec2 Size() const;

    /// From the SVG root's `data-slice="left top right bottom"`; all zero without it.
    SliceBorder Border() const;

    /// Null for none.
    const SpriteImage* Image() const { return _image.get(); }

private:
    explicit Sprite(std::shared_ptr<const SpriteImage> image) : _image(std::move(image)) {}

    std::shared_ptr<const SpriteImage> _image;
};

template <>
struct Codec<Sprite> {
    static Sprite FromText(std::string_view name) { return name.empty() ? Sprite() : Sprite::Load(name); }
    static std::string ToText(const Sprite& sprite) { return sprite.Name(); }
};

} // namespace Bramblewick
