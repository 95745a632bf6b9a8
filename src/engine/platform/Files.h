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

/// Replaces the file in one step, so that a failure or a kill leaves the old contents whole. Like `Append`, it creates
/// missing folders, and files that only the user can read.
void Write(const std::filesystem::path& file, std::string_view contents);
void Append(const std::filesystem::path& file, std::string_view contents);
/// Replaces `to` if it exists.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes a file, or a folder with all in it. False when there was nothing to remove.
bool Delete(const std::filesystem::path& path);
void CreateFolder(const std::filesystem::path& folder);

/// For the current runtime, makes `Write`, `Append` and `Move` fail as on a full disk for the files that `fails`
/// picks. An empty function ends that.
void FailWritesWhere(std::function<bool(const std::filesystem::path&)> fails);

} // namespace Files
} // namespace Bramblewick
