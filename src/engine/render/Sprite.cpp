/*
 * Turns sprite names into handles that share one loaded image per name. `Load` relies on `Find`,
 * which looks in the cache before it searches the asset folders. Because equal names yield the
 * same image, comparing two handles compares pointers.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteImage.h"

namespace Bramblewick {

namespace {

struct LoadedSprites {
    std::map<std::string, std::shared_ptr<const SpriteImage>, std::less<>> ByName;
};

/// Names can come from a server, so one must not lead out of the sprites folder.
bool StaysInFolder(const std::filesystem::path& name) {
    // An absolute name is refused too, because joining it to a folder path would replace the
    // folder.
    return !name.empty() && name.is_relative() && std::ranges::find(name, "..") == name.end();
}

std::optional<std::filesystem::path> FindFile(std::string_view name) {
    if (!StaysInFolder(name)) {
        return std::nullopt;
    }
    // Earlier asset folders win over later ones, and within a folder an SVG wins over a PNG of the
    // same name.
    for (const std::filesystem::path& folder : Runtime::Current().Settings().AssetFolders) {
        for (const char* extension : {".svg", ".png"}) {
            std::filesystem::path file = folder / "sprites" / (std::string(name) + extension);
            if (std::error_code error; std::filesystem::is_regular_file(file, error)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

} // namespace

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite) {
        throw DataError(fmt::format("Unknown sprite \"{0}\"", name));
    }
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    auto& loaded = Service<LoadedSprites>().ByName;
    if (const auto known = loaded.find(name); known != loaded.end()) {
        return Sprite(known->second);
    }
    const auto file = FindFile(name);
    if (!file) {
        return {};
    }
    // `Open` runs before the insertion, so a damaged file throws and leaves no entry. Missing
    // names are not remembered either, and each lookup of one searches the disk again.
    return Sprite(loaded.emplace(name, SpriteImage::Open(std::string(name), *file)).first->second);
}

const std::string& Sprite::Name() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return _image ? _image->Name() : none;
}

Vec2 Sprite::Size() const {
    return _image ? _image->Size() : Vec2{};
}

SliceBorder Sprite::Border() const {
    return _image ? _image->Border() : SliceBorder{};
}

} // namespace Bramblewick
