/*
 * Turns version texts into numbers that can be compared. `Version::Parse` is strict,
 * `VersionParser` also accepts a text that merely begins with a version, and `VersionConfig`
 * builds such a parser when its value is first needed and drops it after a document was read.
 */
#include "helpcenter/config/VersionConfig.h"

#include "engine/core/Text.h"

#include <re2/re2.h>

namespace Bramblewick::JovCenterTool::Config {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    for (const std::string& part : Text::Split(text, '.')) {
        const std::optional<int> number = Text::ParseInt(part);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version.Parts.push_back(*number);
    }
    // One number alone, such as "14", is no version here.
    return version.Parts.size() >= 2 && version.Parts.size() <= 4 ? std::optional(version) : std::nullopt;
}

std::string Version::ToString() const {
    return Text::Join(Parts, ".");
}

VersionParser::VersionParser(std::string version) : _version(std::move(version)) {
    // The outer group makes `start` receive the whole match, not just a last part such as ".4".
    static const RE2 leadingVersion(fmt::format("({0})", VersionRegexPattern));
    std::optional<Version> parsed = Version::Parse(_version);
    if (std::string start; !parsed && RE2::PartialMatch(_version, leadingVersion, &start)) {
        parsed = Version::Parse(start);
    }
    if (!parsed) {
        throw std::invalid_argument(fmt::format("[VersionParser] - {0} is not a version.", _version));
    }
    _parsedVersion = *parsed;
}

void VersionConfig::Describe(Fields<VersionConfig>& fields) {
    // A document is read over the defaults, whose parser holds another version.
    fields.Add("version", &VersionConfig::version).AfterRead(&VersionConfig::ForgetParser);
}

const Version& VersionConfig::GetVersion() const {
    if (version.empty()) {
        throw std::invalid_argument("[VersionConfig] - " + version + " is null or empty and can not be parsed!");
    }
    // If the parser throws, the optional stays empty and the next call tries again.
    if (!_versionParser) {
        _versionParser.emplace(version);
    }
    return _versionParser->GetVersion();
}

// Equal configs have equal texts, so they hash alike. `ToString` needs the parsed value, so this
// throws for a text that is no version.
std::size_t VersionConfig::GetHashCode() const {
    const std::hash<std::string> hash;
    return (hash(version) * 397) ^ hash(ToString());
}

} // namespace Bramblewick::JovCenterTool::Config
