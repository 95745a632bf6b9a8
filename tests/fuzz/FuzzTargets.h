#pragma once

#include <string_view>

/// Each target hands one input to a reader of outside data and to the code that uses what was read. A fault is a crash,
/// a sanitizer's report, an exception that escapes or a failed expectation. No state lasts from one input to the next.
namespace Bramblewick::Fuzz {

/// The input is a board's save text. A run starts from it, is played, and must save a text that loads again.
void SaveText(std::string_view input);
/// The input is a body at each layer of the wire format. A JSON object is also a server's answers, by URI.
void Wire(std::string_view input);
/// The input is a record file, as it lies on disk and as its plain text. A JSON object is a folder of them, by name.
void RecordFiles(std::string_view input);
void RichText(std::string_view input);
void ArticleHtml(std::string_view input);
/// Each line is a link. The first one launches the program.
void DeepLinks(std::string_view input);

} // namespace Bramblewick::Fuzz
