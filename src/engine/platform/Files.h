#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bramblewick {

/// A failed file operation. The message names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file access. Contents are bytes, and every failure is a `FileError`.
namespace Files {

bool Exists(const std::filesystem::path& file);
/// None when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);
/// The files directly in a folder, sorted, without the drafts of `Write`; none when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

/// Replaces the file in one step, so that a failure, a kill or a power cut leaves the old contents or the new ones,
/// whole. It returns once the new contents are on the disk. When only that last step fails, it throws with the new
/// contents in place. Like `Append`, it creates missing folders, and files that only the user can read.
void Write(const std::filesystem::path& file, std::string_view contents);
/// Leaves the syncing to the system, so a power cut may cost the last lines, or leave the last one cut short.
void Append(const std::filesystem::path& file, std::string_view contents);
/// Replaces `to` if it exists. A power cut soon after may undo it.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes a file, or a folder with all in it. False when there was nothing to remove.
bool Delete(const std::filesystem::path& path);
void CreateFolder(const std::filesystem::path& folder);

/// How a write fails in `FailWritesWhere`.
enum class WriteFault {
    /// `Write`, `Append` and `Move` fail before they begin.
    FullDisk,
    /// A sync in `Write` fails: that of the draft when `fails` picks the file, or that of the folder after the rename
    /// when it picks the folder.
    Sync,
    /// The renaming of a draft over the file fails in `Write`, and the renaming in `Move`.
    Rename,
};

/// For the current runtime, makes writes fail in that way for the paths that `fails` picks. An empty function ends it.
void FailWritesWhere(std::function<bool(const std::filesystem::path&)> fails, WriteFault fault = WriteFault::FullDisk);

} // namespace Files
} // namespace Bramblewick
