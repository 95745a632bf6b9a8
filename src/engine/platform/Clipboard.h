#pragma once

#include "engine/platform/Desktop.h"

namespace Bramblewick::Clipboard {

/// Empty when the clipboard holds no text.
inline std::string GetText() {
    return Desktop::Current().ClipboardText();
}
inline void SetText(const std::string& text) {
    Desktop::Current().SetClipboardText(text);
}

} // namespace Bramblewick::Clipboard
