#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Bramblewick::FernholdApi {

/// One step of the hash that the statistic values share.
constexpr std::size_t CombineHashes(std::size_t hash, std::size_t next) {
    return (hash * 397) ^ next;
}

/// Names a statistic: what is counted, and the variant of it.
class StatisticName {
public:
    /// An absent or empty suffix becomes "default".
    static StatisticName Of(std::string prefix, std::optional<std::string> suffix = std::nullopt);
    /// Reads "prefix:suffix". With any other number of colons, the first piece is the prefix and the rest is dropped.
    static StatisticName FromName(std::string_view name);

    const std::string& Prefix() const { return _prefix; }
    const std::string& Suffix() const { return _suffix; }
    /// The name on the wire.
    std::string ToString() const { return _prefix + ":" + _suffix; }
    std::size_t Hash() const;

    auto operator<=>(const StatisticName&) const = default;

private:
    StatisticName(std::string prefix, std::string suffix) : _prefix(std::move(prefix)), _suffix(std::move(suffix)) {}

    std::string _prefix;
    std::string _suffix;
};

/// Whose value it is on the server. `Kind` keeps the owners of different things apart.
template <class Kind>
class Owner {
public:
    Owner(std::string type, std::string id) : _type(std::move(type)), _id(std::move(id)) {}

    static Owner FromUserId(std::int64_t userId) { return {"user", std::to_string(userId)}; }

    const std::string& Type() const { return _type; }
    const std::string& Id() const { return _id; }
    std::string ToString() const { return _type + ":" + _id; }
    std::size_t Hash() const { return CombineHashes(std::hash<std::string>()(_type), std::hash<std::string>()(_id)); }

    auto operator<=>(const Owner&) const = default;

private:
    std::string _type;
    std::string _id;
};

using StatisticOwner = Owner<struct OfStatistic>;
using RankingOwner = Owner<struct OfRanking>;

} // namespace Bramblewick::FernholdApi
