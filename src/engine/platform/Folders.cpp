/*
 * Builds the paths of the data and cache folders from the runtime's settings, then the XDG
 * variables, then HOME. A current runtime is needed in every case, as the settings are read first.
 */
#include "engine/platform/Folders.h"

#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"

#include <cstdlib>

namespace Bramblewick::Folders {
namespace {

std::filesystem::path XdgFolder(const char* variable, const char* defaultUnderHome) {
    const std::string name = Text::ToLower(Application::Name());
    // A relative value is passed over as if it were unset. With XDG_DATA_HOME at /srv/data and an
    // application named Quest, the result is /srv/data/quest.
    if (const char* base = std::getenv(variable); base && *base == '/') {
        return std::filesystem::path(base) / name;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        throw std::runtime_error("There is no home folder to keep data in: set HOME or choose a data folder");
    }
    return std::filesystem::path(home) / defaultUnderHome / name;
}

} // namespace

std::filesystem::path Data() {
    const RuntimeSettings& settings = Runtime::Current().Settings();
    return settings.DataFolder.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : settings.DataFolder;
}

std::filesystem::path Cache() {
    const RuntimeSettings& settings = Runtime::Current().Settings();
    if (!settings.CacheFolder.empty()) {
        return settings.CacheFolder;
    }
    return settings.DataFolder.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : settings.DataFolder / "cache";
}

} // namespace Bramblewick::Folders
