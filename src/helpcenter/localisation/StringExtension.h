#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Bramblewick::JovCenterTool::StringExtension {

inline constexpr const char* EmailAddressRegex =
    R"(^([a-zA-Z0-9_'+*$%\^&!\.\-])+\@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9:]{2,4})+$)";
inline constexpr char ClosingBracketChar = '>';
inline constexpr std::size_t TagsLength = 15;
/// The opening tags that lose their attributes.
inline constexpr std::array<std::string_view, TagsLength> Tags{
    "<div", "<span", "<p", "<font", "<ol", "<li", "<em", "<img", "<h1", "<h2", "<h3", "<h4", "<h5", "<h6", "<a"};

/// Turns the help desk's HTML into a label's rich text.
std::string ConvertHtmlTags(std::string text);
/// Takes time in proportion to the text's length, so it can run on every keystroke.
bool IsValidEmail(std::string_view text);
/// An absolute "http" or "https" address.
bool IsValidUri(std::string_view text);
inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}
/// Form encoding, with "%20" for a blank.
std::string Escape(std::string_view text);
/// Lower case, with "_" for a blank and "and" for "&".
std::string ApplyEventFormatting(std::string_view text);

} // namespace Bramblewick::JovCenterTool::StringExtension
