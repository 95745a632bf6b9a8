#pragma once

#include "telemetry/services/Services.h"

#include <filesystem>

namespace Bramblewick::Telemetry {

/// The calls that one service was given, a JSON object a line, in "telemetry/NAME.jsonl" in the data folder.
/// A full file becomes "NAME.jsonl.old", which replaces the one before.
class Journal {
public:
    static constexpr std::size_t MaxFileBytes = 256 * 1024;

    static std::filesystem::path FileOf(std::string_view name);

    explicit Journal(std::string_view name);

    /// Writes {"time", "call", the details, "parameters" if there are any}. A record that cannot be written is lost,
    /// with a warning for the first in a row.
    void Record(std::string_view call, const std::vector<Parameter>& details,
                const std::vector<Parameter>& parameters = {});

private:
    void Append(const std::string& line);

    std::filesystem::path _file;
    bool _isFailing = false;
};

} // namespace Bramblewick::Telemetry
