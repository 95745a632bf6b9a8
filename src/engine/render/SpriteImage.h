#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

#include <filesystem>

namespace Bramblewick {

/// The file behind a sprite.
class SpriteImage final : public Picture, public std::enable_shared_from_this<SpriteImage> {
public:
    struct Header {
        Vec2 Size{};
        SliceBorder Border;
    };

    /// Reads the file's header. Throws, naming the file, when it is damaged.
    static std::shared_ptr<const SpriteImage> Open(std::string name, const std::filesystem::path& file);

    SpriteImage(std::string name, std::filesystem::path file, const Header& header);

    const std::string& Name() const { return _name; }
    const SliceBorder& Border() const { return _border; }

    /// A file that has become unreadable is logged and comes out transparent.
    Bitmap Rasterize(int width, int height) const override;
    std::shared_ptr<const Picture> LendToWorker() const override;

private:
    std::string _name;
    std::filesystem::path _file;
    SliceBorder _border;
};

} // namespace Bramblewick
