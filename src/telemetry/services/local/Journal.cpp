/*
 * Turns a service call into one line of JSON and appends it to that service's file, moving a full
 * file aside first. Failures to write end in Record, so telemetry does not stop its caller.
 */
#include "telemetry/services/local/Journal.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::Telemetry {
namespace {

using Line = nlohmann::ordered_json;

void AddMembers(Line& object, const std::vector<Parameter>& members) {
    for (const Parameter& member : members) {
        // A repeated name overwrites the earlier value, so the last one wins.
        std::visit([&](const auto& value) { object[member.Name] = value; }, member.Value);
    }
}

} // namespace

std::filesystem::path Journal::FileOf(std::string_view name) {
    return Folders::Data() / "telemetry" / fmt::format("{}.jsonl", name);
}

Journal::Journal(std::string_view name) : _file(FileOf(name)) {}

void Journal::Record(std::string_view call, const std::vector<Parameter>& details,
                     const std::vector<Parameter>& parameters) {
    Line line{{"time", Clock::UtcNow().ToIso()}, {"call", call}};
    AddMembers(line, details);
    if (!parameters.empty()) {
        AddMembers(line["parameters"], parameters);
    }
    try {
        // Bytes that are not UTF-8 are replaced, since dump would otherwise throw an error that
        // the catch below does not take.
        Append(line.dump(-1, ' ', false, Line::error_handler_t::replace) + '\n');
        _isFailing = false;
    } catch (const FileError& error) {
        if (!std::exchange(_isFailing, true)) {
            Log::Warning("A telemetry record was lost. {0}", error.what());
        }
    }
}

void Journal::Append(const std::string& line) {
    // Checked before the move, so a line that could never fit does not push out the old file.
    if (line.size() > MaxFileBytes) {
        throw FileError(fmt::format("It is too large for {}", _file.string()));
    }
    std::error_code missing;
    // A file that does not exist yet sets the error code and counts as having room. With 262,000
    // bytes there, a line of 200 exceeds 262,144 and moves the file.
    if (const std::uintmax_t size = std::filesystem::file_size(_file, missing);
        !missing && size + line.size() > MaxFileBytes) {
        Files::Move(_file, _file.string() + ".old");
    }
    Files::Append(_file, line);
}

} // namespace Bramblewick::Telemetry
