#include "net/connector/queue/BodyLog.h"

#include "engine/core/Text.h"

#include <re2/re2.h>

namespace Bramblewick::TessaroConnector::BodyLog {
namespace {

/// Reads what follows a backslash, and leaves `rest` alone when that is no escape.
std::optional<char32_t> ConsumeEscape(re2::StringPiece& rest) {
    static const RE2 surrogatePair(R"((?i)u(d[89ab][0-9a-f]{2})\\u(d[c-f][0-9a-f]{2}))");
    static const RE2 codeUnit("u([0-9a-fA-F]{4})");
    constexpr std::string_view Letters = "\"\\/bfnrt";
    constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";

    unsigned high = 0;
    unsigned low = 0;
    if (RE2::Consume(&rest, surrogatePair, RE2::Hex(&high), RE2::Hex(&low))) {
        return 0x10000 + ((high & 0x3FF) << 10) + (low & 0x3FF);
    }
    if (RE2::Consume(&rest, codeUnit, RE2::Hex(&low))) {
        return low;
    }
    if (const auto index = rest.empty() ? Letters.npos : Letters.find(rest[0]); index != Letters.npos) {
        rest.remove_prefix(1);
        return Meanings[index];
    }
    return std::nullopt;
}

} // namespace

std::string MaskSecrets(std::string json) {
    static const RE2 secret(R"re((?i)("(?:password|session|ticket|\w*token\w*)"\s*:\s*)"(?:[^"\\]|\\.)*"?)re",
                            RE2::Latin1);
    RE2::GlobalReplace(&json, secret, R"(\1"***")");
    return json;
}

std::string ResolveEscapes(std::string_view json) {
    std::string resolved;
    re2::StringPiece rest(json.data(), json.size());
    while (!rest.empty()) {
        const char next = rest[0];
        rest.remove_prefix(1);
        if (const auto escaped = next == '\\' ? ConsumeEscape(rest) : std::nullopt) {
            Text::AppendCodePoint(resolved, *escaped);
        } else {
            resolved += next;
        }
    }
    return resolved;
}

} // namespace Bramblewick::TessaroConnector::BodyLog
