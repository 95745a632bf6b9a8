/*
 * Converts help desk HTML to label text and checks or encodes short strings. ConvertHtmlTags works
 * in two passes: the first strips attributes, the second replaces the bare tags and entities from
 * a table. The passes cannot be swapped, because the table matches exact tags such as "<p>".
 */
#include "helpcenter/localisation/StringExtension.h"

#include "engine/core/Text.h"

#include <re2/re2.h>

namespace Bramblewick::JovCenterTool::StringExtension {

namespace {

// The order matters: "&amp;gt;" ends as ">".
constexpr std::pair<std::string_view, std::string_view> ToReplace[] = {
    {"<p>?\?</p>", ""},
    {"<br />", "\r\n"},
    {"<br>", "\r\n"},
    {"<p>", ""},
    {"</p>", "\r\n"},
    {"<ol>", ""},
    {"</ol>", ""},
    {"<li>", "• "},
    {"</li>", ""},
    {"<em>", "<color=#000000>"},
    {"</em>", "</color>"},
    {"<strong>", "<color=#000000>"},
    {"</strong>", "</color>"},
    {"<b>", "<color=#000000>"},
    {"</b>", "</color>"},
    {"<div>", ""},
    {"</div>", ""},
    {"<font>", ""},
    {"</font>", ""},
    {"<img>", ""},
    {"<span>", ""},
    {"</span>", ""},
    {"&nbsp;", ""},
    {"&amp;", "&"},
    {"&rsquo;", "'"},
    {"&ldquo;", "\""},
    {"&rdquo;", "\""},
    {"&ndash;", "-"},
    {"&mdash;", "-"},
    {"&gt;", ">"},
};

// Turns "<p class='x'>" into "<p>" by erasing what lies between the tag's name and the next ">".
// Tags are found by their beginning, so "<pre>" is also cut to "<p>".
void StringBuilderClean(std::string& text) {
    for (const std::string_view tag : Tags) {
        for (std::size_t place = text.find(tag); place != text.npos; place = text.find(tag, place)) {
            // Stepping past the name keeps the loop from finding the same tag again. Without a
            // closing bracket the text stays and the search moves on.
            place += tag.size();
            if (const std::size_t end = text.find(ClosingBracketChar, place); end != text.npos) {
                text.erase(place, end - place);
            }
        }
    }
}

void StringBuilderReplace(std::string& text) {
    for (const auto& [from, to] : ToReplace) {
        text = Text::Replace(text, from, to);
    }
}

} // namespace

std::string ConvertHtmlTags(std::string text) {
    StringBuilderClean(text);
    StringBuilderReplace(text);
    return text;
}

bool IsValidEmail(std::string_view text) {
    static const RE2 address(EmailAddressRegex);
    return RE2::FullMatch(text, address);
}

bool IsValidUri(std::string_view text) {
    // Accepts an optional user part, a host name or bracketed IP address, an optional port and a
    // remainder that starts with "/", "?" or "#". The match covers the whole text, so a leading
    // blank fails.
    static const RE2 address(R"((?i)https?://([^\s/?#@]*@)?([^\s/?#@:\[\]]+|\[[[:xdigit:]:.]+\])(:\d*)?([/?#].*)?)");
    return RE2::FullMatch(text, address);
}

std::string Escape(std::string_view text) {
    // Form encoding writes a real plus as "%2B", so each "+" replaced here stands for a blank.
    return Text::Replace(Text::FormEncode(text), "+", "%20");
}

std::string ApplyEventFormatting(std::string_view text) {
    // "Terms & Privacy" becomes "terms_and_privacy".
    return Text::Replace(Text::Replace(Text::ToLower(text), " ", "_"), "&", "and");
}

} // namespace Bramblewick::JovCenterTool::StringExtension
