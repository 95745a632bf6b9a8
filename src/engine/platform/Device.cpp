/*
 * Describes the machine and its user: an installation id, model, system, language and country.
 * Facts gathers them on first use and keeps them in Known; SetFacts fills the same place, so when
 * it comes first the machine is not asked and no id file is written. Network state and vibration
 * are passed to the current Desktop on each call instead of being kept.
 */
#include "engine/platform/Device.h"

#include "engine/core/Guid.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace Bramblewick::Device {
namespace {

struct Known {
    // Empty until the facts are first asked for or set.
    std::optional<DeviceFacts> Facts;
};

struct NamedLanguage {
    std::string_view Code;
    std::string_view Name;
};

// The languages that phones and desktops are set to, by their two-letter codes; "iw" and "in" are former ones.
constexpr NamedLanguage LanguageNames[] = {
    {"af", "Afrikaans"},  {"am", "Amharic"},    {"ar", "Arabic"},     {"az", "Azerbaijani"}, {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"bn", "Bengali"},    {"bs", "Bosnian"},    {"ca", "Catalan"},     {"cs", "Czech"},
    {"cy", "Welsh"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},       {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},     {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},     {"ga", "Irish"},      {"gl", "Galician"},    {"gu", "Gujarati"},
    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},   {"hy", "Armenian"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},     {"iw", "Hebrew"},
    {"ja", "Japanese"},   {"ka", "Georgian"},   {"kk", "Kazakh"},     {"km", "Khmer"},       {"kn", "Kannada"},
    {"ko", "Korean"},     {"lo", "Lao"},        {"lt", "Lithuanian"}, {"lv", "Latvian"},     {"mk", "Macedonian"},
    {"ml", "Malayalam"},  {"mn", "Mongolian"},  {"mr", "Marathi"},    {"ms", "Malay"},       {"mt", "Maltese"},
    {"my", "Burmese"},    {"nb", "Norwegian"},  {"ne", "Nepali"},     {"nl", "Dutch"},       {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pa", "Punjabi"},    {"pl", "Polish"},     {"pt", "Portuguese"},  {"ro", "Romanian"},
    {"ru", "Russian"},    {"si", "Sinhala"},    {"sk", "Slovak"},     {"sl", "Slovenian"},   {"sq", "Albanian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},    {"sw", "Swahili"},    {"ta", "Tamil"},       {"te", "Telugu"},
    {"th", "Thai"},       {"tl", "Tagalog"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},   {"ur", "Urdu"},
    {"uz", "Uzbek"},      {"vi", "Vietnamese"}, {"zh", "Chinese"},    {"zu", "Zulu"},
};

/// Empty when the file is missing or unreadable.
std::string FirstLine(const std::filesystem::path& file) {
    // Stays empty when the stream fails to open. Trimming makes a line of blanks count as empty
    // too.
    std::string line;
    std::getline(std::ifstream(file), line);
    return Text::Trim(line);
}

/// The id is as good as a password to the game server, so it is a secret of this data folder and not derived from
/// anything that other programs or users of the machine can read.
std::string UniqueId() {
    const std::filesystem::path file = Folders::Data() / "device-id";
    std::string id = FirstLine(file);
    // A missing, unreadable or blank file leads to a new id. It is written before it is returned,
    // so the next start reads the same one; deleting the file makes this a new device.
    if (id.empty()) {
        id = Text::Replace(Guid::New().ToString(), "-", "");
        Files::Write(file, id + '\n');
    }
    return id;
}

/// Such as "en_US", from a setting such as "en_US.UTF-8@euro".
std::string LocaleName() {
    // The first variable that is set and not empty wins, in the order in which the C library ranks
    // them for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            // Cuts at the first dot or at sign: "de_DE@euro" gives "de_DE". "C.UTF-8" gives "C",
            // which names no language and so becomes "en_US".
            const std::string name(value, std::strcspn(value, ".@"));
            return name == "C" || name == "POSIX" ? "en_US" : name;
        }
    }
    return "en_US";
}

DeviceFacts AskMachine() {
    // Zeroed first, so that the three names are empty strings if uname fails.
    utsname system{};
    uname(&system);
    const std::string model = FirstLine("/sys/class/dmi/id/product_name");
    // "en_US" splits into "en" and "US"; a bare "eo" has one part and leaves the country empty.
    const std::vector<std::string> locale = Text::Split(LocaleName(), '_');
    return {.UniqueId = UniqueId(),
            .Model = model.empty() || !Text::IsValidUtf8(model) ? "PC" : model,
            .OperatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .Language = locale.front(),
            .Country = locale.size() > 1 ? locale[1] : ""};
}

} // namespace

const DeviceFacts& Facts() {
    std::optional<DeviceFacts>& facts = Service<Known>().Facts;
    if (!facts) {
        // If this throws, nothing is stored and the next call tries again.
        facts = AskMachine();
    }
    // Refers to the stored facts, so a later SetFacts also changes what an earlier caller sees
    // through it.
    return *facts;
}

void SetFacts(DeviceFacts facts) {
    Service<Known>().Facts = std::move(facts);
}

std::string_view LanguageName(std::string_view language) {
    const std::string code = Text::ToLower(language);
    // Only the bare code matches: "EN" finds "English" after lowering, but "en_US" is "Unknown".
    // The name returned is a view of constant text and stays valid.
    const auto* named = std::ranges::find(LanguageNames, code, &NamedLanguage::Code);
    return named == std::end(LanguageNames) ? "Unknown" : named->Name;
}

bool IsNetworkReachable() {
    return Desktop::Current().IsNetworkReachable();
}

void Vibrate() {
    Desktop::Current().Vibrate();
}

} // namespace Bramblewick::Device
