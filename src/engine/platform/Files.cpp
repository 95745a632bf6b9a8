/*
 * Reads, replaces, appends to, moves and deletes files, and turns failures into a FileError with
 * the system's reason. The low-level steps return false and leave the reason in errno, so a caller
 * must use it before another call changes it. Writes first pass through PrepareToWrite, which
 * makes the parent folder; a replacement is then built in a draft, synced and renamed over its
 * target. The WriteFaults service lets these steps fail on demand.
 */
#include "engine/platform/Files.h"

#include "engine/core/Runtime.h"
#include "engine/platform/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace Bramblewick::Files {
namespace {

/// Starts the name of a file that is still being written, or whose writer was killed.
constexpr std::string_view DraftPrefix = ".draft-";

namespace fs = std::filesystem;

struct WriteFaults {
    std::function<bool(const fs::path&)> Fails;
    WriteFault Fault = WriteFault::FullDisk;
};

// The default cause is read from errno at each call, so nothing that may change errno can come
// between the failed system call and this one.
[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code cause = {errno, std::generic_category()}) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), cause.message()));
}

bool IsFailing(WriteFault fault, const fs::path& path) {
    // The faults belong to a runtime's services, and files may also be used while there is no
    // runtime.
    if (!Runtime::Exists()) {
        return false;
    }
    const WriteFaults& faults = Service<WriteFaults>();
    return faults.Fault == fault && faults.Fails && faults.Fails(path);
}

// The fault is checked first, so a simulated full disk does not even create the folder.
void PrepareToWrite(const fs::path& file) {
    if (IsFailing(WriteFault::FullDisk, file)) {
        Fail("write", file, std::make_error_code(std::errc::no_space_on_device));
    }
    if (file.has_parent_path()) {
        CreateFolder(file.parent_path());
    }
}

/// False, with `errno` set, on failure.
bool WriteAll(const FileDescriptor& descriptor, std::string_view contents) {
    // One call may take only part of the bytes: if 4 of 10 are taken, the next call offers the
    // other 6. A descriptor that failed to open skips the loop and gives false.
    while (descriptor.IsOpen() && !contents.empty()) {
        const ssize_t written = write(descriptor.Get(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // An interrupted call returns -1, which counts as 0 bytes, so the same bytes are offered
        // again.
        contents.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return descriptor.IsOpen();
}

/// False, with `errno` set, on failure. `path` is what the descriptor has open.
bool Sync(const FileDescriptor& descriptor, const fs::path& path) {
    if (IsFailing(WriteFault::Sync, path)) {
        // No system call has failed here, so the reason that callers report must be set by hand.
        errno = EIO;
        return false;
    }
    return fsync(descriptor.Get()) == 0;
}

/// False, with `errno` set, on failure.
bool Rename(const fs::path& from, const fs::path& to) {
    if (IsFailing(WriteFault::Rename, to)) {
        errno = EIO;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

/// Makes a rename in the file's folder outlast a power cut.
void SyncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen() || !Sync(descriptor, folder)) {
        Fail("sync the folder", folder);
    }
}

} // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const fs::path& file) {
    const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor.IsOpen()) {
        // ENOTDIR means that something above the file in its path is not a folder, so there is no
        // such file either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        Fail("read", file);
    }
    std::string contents;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(descriptor.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) {
            Fail("read", file);
        }
        contents.append(buffer.data(), std::max<ssize_t>(count, 0));
    }
    return contents;
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that cannot be opened sets the error and skips the loop.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (Exists(entry->path()) && !entry->path().filename().string().starts_with(DraftPrefix)) {
            files.push_back(entry->path());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Fail("list", folder, error);
    }
    std::ranges::sort(files);
    return files;
}

void Write(const fs::path& file, std::string_view contents) {
    PrepareToWrite(file);
    // The draft lies in the target's own folder because a rename cannot cross file systems. The
    // six X are replaced by mkostemp to make an unused name.
    std::string draft = (file.parent_path() / DraftPrefix).string() + "XXXXXX";
    const FileDescriptor descriptor(mkostemp(draft.data(), O_CLOEXEC));
    // Without the sync before the rename, a power cut could leave the new name on contents that never reached the disk.
    if (!WriteAll(descriptor, contents) || !Sync(descriptor, file) || !Rename(draft, file)) {
        // Saved before unlink, which may change errno.
        const std::error_code cause(errno, std::generic_category());
        if (descriptor.IsOpen()) {
            unlink(draft.c_str());
        }
        Fail("write", file, cause);
    }
    SyncFolderOf(file);
}

void Append(const fs::path& file, std::string_view contents) {
    PrepareToWrite(file);
    const FileDescriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!WriteAll(descriptor, contents)) {
        Fail("write", file);
    }
}

void Move(const fs::path& from, const fs::path& to) {
    PrepareToWrite(to);
    if (!Rename(from, to)) {
        Fail("move", from);
    }
}

bool Delete(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t removed = fs::remove_all(path, error);
    // On an error the count is meaningless, so the error is checked first.
    if (error) {
        Fail("delete", path, error);
    }
    return removed > 0;
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Fail("create the folder", folder, error);
    }
}

void FailWritesWhere(std::function<bool(const fs::path&)> fails, WriteFault fault) {
    // This replaces the earlier fault, so at most one is in force.
    Service<WriteFaults>() = {std::move(fails), fault};
}

} // namespace Bramblewick::Files
