/*
 * Creates a uniquely named directory under the system's temporary path and ties its life to that
 * of the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Bramblewick {

/// A new, empty folder that is removed again with all in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X in place, so `name` holds the real path afterwards.
        std::string name = (std::filesystem::temp_directory_path() / "bramblewick-XXXXXX").string();
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("Cannot create " + name);
        }
        _path = name;
    }
    ~TemporaryFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Bramblewick
