/*
 * Parses a language's XML into a key-to-text dictionary. For each named child of the root,
 * InnerText joins the nested text, the line break marker is replaced, and Unescape resolves the
 * backslashes through ConsumeEscape. An error in one entry ends the whole parse with DataError, so
 * no partial dictionary gets out.
 */
#include "helpcenter/localisation/TextFile.h"

#include "engine/core/Text.h"
#include "engine/data/Json.h"

#include <pugixml.hpp>
#include <re2/re2.h>

namespace Bramblewick::JovCenterTool::Localisation {

namespace {

/// Reads what follows a backslash.
char32_t ConsumeEscape(re2::StringPiece& rest) {
    // The patterns are compiled once. Consume matches at the start of the rest and, when it
    // succeeds, moves the rest past the match.
    static const RE2 hexByte("x([[:xdigit:]]{2})");
    static const RE2 codeUnit("u([[:xdigit:]]{4})");
    static const RE2 octal("([0-7]{1,3})");
    static const RE2 control("c([A-Za-z])");
    static const RE2 named("([abefnrtv])");
    static const RE2 literal(R"((\W))");
    // The two strings pair up by position and must stay in step: "n" is at index 4 in Letters, and
    // so is the line feed in Meanings.
    constexpr std::string_view Letters = "abefnrtv";
    constexpr std::string_view Meanings = "\a\b\x1B\f\n\r\t\v";

    unsigned code = 0;
    std::string character;
    // "x41", "u0041" and "101" all give 65, the letter A.
    if (RE2::Consume(&rest, hexByte, RE2::Hex(&code)) || RE2::Consume(&rest, codeUnit, RE2::Hex(&code)) ||
        RE2::Consume(&rest, octal, RE2::Octal(&code))) {
        return code;
    }
    if (RE2::Consume(&rest, control, &character)) {
        // Keeping the low five bits makes case irrelevant: "A" (0x41) and "a" (0x61) both give 1.
        return character[0] & 0x1F;
    }
    if (RE2::Consume(&rest, named, &character)) {
        return Meanings[Letters.find(character)];
    }
    if (RE2::Consume(&rest, literal, &character)) {
        // The matched character may take several bytes in UTF-8, so it is decoded rather than read
        // as one char.
        return Text::ToCodePoints(character).front();
    }
    // Reached for a backslash at the end of the text and for unknown letters such as "\q".
    throw DataError("a backslash begins no known escape");
}

std::string Unescape(const std::string& text) {
    std::string plain;
    for (re2::StringPiece rest = text; !rest.empty();) {
        const char next = rest[0];
        rest.remove_prefix(1);
        if (next == '\\') {
            Text::AppendCodePoint(plain, ConsumeEscape(rest));
        } else {
            // Copying byte by byte keeps UTF-8 intact, since no byte of a multi-byte character
            // equals a backslash.
            plain += next;
        }
    }
    return plain;
}

// An element node has no value of its own in pugixml; its text sits in child nodes, so the
// recursion gathers it in document order.
std::string InnerText(const pugi::xml_node& node) {
    std::string text = node.value();
    for (const pugi::xml_node& child : node) {
        text += InnerText(child);
    }
    return text;
}

} // namespace

Lookup ParseTextFile(std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw DataError(result.description());
    }
    Lookup texts;
    for (const pugi::xml_node& entry : document.document_element()) {
        const pugi::xml_attribute key = entry.attribute(NameKey);
        // Testing first also spares a repeated name the unescaping, so a bad escape in a later
        // duplicate raises no error.
        if (key && !texts.contains(key.value())) {
            texts.emplace(key.value(), Unescape(Text::Replace(InnerText(entry), LineBreak, "\n")));
        }
    }
    return texts;
}

} // namespace Bramblewick::JovCenterTool::Localisation
