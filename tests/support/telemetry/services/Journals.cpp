/*
 * Turns a journal file with one JSON record per line into plain lines of values. A file that
 * cannot be read gives no calls.
 */
#include "support/telemetry/services/Journals.h"

#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "telemetry/services/local/Journal.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::Telemetry {

std::vector<std::string> CallsIn(std::string_view journal) {
    std::vector<std::string> calls;
    const std::string contents = Files::Read(Journal::FileOf(journal)).value_or("");
    for (const std::string& line : Text::Split(contents, '\n', Text::EmptyParts::Remove)) {
        auto record = nlohmann::ordered_json::parse(line);
        // The time differs from run to run, so it is dropped. The ordered record keeps the other
        // values as written; strings lose their quotes, and other values stay JSON text.
        record.erase("time");
        std::vector<std::string> words;
        for (const auto& value : record) {
            words.push_back(value.is_string() ? value.get<std::string>() : value.dump());
        }
        calls.push_back(Text::Join(words, " "));
    }
    return calls;
}

} // namespace Bramblewick::Telemetry
