#include "backend/core/user/UriExtensions.h"

#include "engine/core/Text.h"

namespace Bramblewick::FernholdApi::UriExtensions {
namespace {

std::string_view QueryOf(std::string_view uri) {
    const std::string_view beforeFragment = uri.substr(0, uri.find('#'));
    const std::size_t start = beforeFragment.find_first_not_of('?', beforeFragment.find('?'));
    return start == std::string_view::npos ? "" : beforeFragment.substr(start);
}

} // namespace

OrderedMap<std::string, std::string> GetQueryParameters(std::string_view uri) {
    OrderedMap<std::string, std::string> parameters;
    for (const std::string& piece : Text::Split(Text::Replace(QueryOf(uri), ";", "&"), '&')) {
        const std::vector<std::string> parts = Text::Split(piece, '=', Text::EmptyParts::Remove);
        if (parts.empty()) {
            continue;
        }
        const std::string value = Text::Join(std::span(parts).subspan(1), "=");
        if (const auto [entry, isNew] = parameters.emplace(parts.front(), value); !isNew) {
            entry->second += "," + value;
        }
    }
    return parameters;
}

} // namespace Bramblewick::FernholdApi::UriExtensions
