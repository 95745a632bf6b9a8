/*
 * Builds statistic names from parts or from text and hashes them, filling in "default" where no
 * suffix is given.
 */
#include "backend/core/statistics/StatisticName.h"

#include "engine/core/Text.h"

namespace Bramblewick::FernholdApi {

StatisticName StatisticName::Of(std::string prefix, std::optional<std::string> suffix) {
    return {std::move(prefix), suffix && !suffix->empty() ? std::move(*suffix) : "default"};
}

StatisticName StatisticName::FromName(std::string_view name) {
    const std::vector<std::string> pieces = Text::Split(name, ':');
    // "wins:daily" gives wins and daily; "a:b:c" has three pieces and gives a and "default".
    return pieces.size() == 2 ? Of(pieces[0], pieces[1]) : Of(pieces[0]);
}

std::size_t StatisticName::Hash() const {
    return CombineHashes(std::hash<std::string>()(_prefix), std::hash<std::string>()(_suffix));
}

} // namespace Bramblewick::FernholdApi
