#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small texts and integers that outlive the program, in "preferences.db" in the data folder. Usable from any thread.
///
/// Reads see a write at once. All writes of one frame reach the disk together at its end, so a killed process leaves
/// one consistent state. A key holds either a text or an integer; asking for the other kind finds nothing.
namespace Bramblewick::Preferences {

/// Claims the data folder for this process and loads the values. A damaged file is set aside, with a logged error.
/// Throws `std::runtime_error` naming the cause if the folder cannot be written or another copy of the program holds
/// it. Every other call opens on demand; a program calls this first so as to fail early.
void Open();

bool HasKey(std::string_view key);
std::optional<std::string> FindString(std::string_view key);
std::optional<int> FindInt(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the pending changes now. The runtime does so after every frame and when it ends, so game code has no need
/// to. A failure is logged, and the changes stay pending.
void Commit();

} // namespace Bramblewick::Preferences
