#pragma once

#include "engine/data/Fields.h"

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace Bramblewick::JovCenterTool::Config {

/// Two to four numbers, such as 14.4. An absent part orders before any present one.
struct Version {
    std::vector<int> Parts;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

class VersionParser {
public:
    static constexpr const char* VersionRegexPattern = R"(^\d+(\.\d+){1,3})";

    /// Takes the version that the text is or begins with. Throws `std::invalid_argument` when there is none.
    explicit VersionParser(std::string version);

    const Version& GetVersion() const { return _parsedVersion; }

private:
    Version _parsedVersion;
    std::string _version;
};

/// A version in a remote document. All that needs its value throws `std::invalid_argument` for a text that is none.
class VersionConfig {
public:
    VersionConfig() = default;
    explicit VersionConfig(std::string text) : version(std::move(text)), _versionParser(version) {}
    explicit VersionConfig(const Version& value) : VersionConfig(value.ToString()) {}

    static void Describe(Fields<VersionConfig>& fields);

    std::string version;

    const Version& GetVersion() const;
    std::string ToString() const { return GetVersion().ToString(); }
    std::size_t GetHashCode() const;

    /// Equality needs equal texts too; the order looks at the values alone.
    bool operator==(const VersionConfig& other) const {
        return version == other.version && GetVersion() == other.GetVersion();
    }
    std::weak_ordering operator<=>(const VersionConfig& other) const { return *this <=> other.GetVersion(); }
    std::weak_ordering operator<=>(const Version& other) const { return GetVersion() <=> other; }

private:
    void ForgetParser() { _versionParser.reset(); }

    mutable std::optional<VersionParser> _versionParser;
};

} // namespace Bramblewick::JovCenterTool::Config
