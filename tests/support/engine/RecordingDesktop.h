/*
 * Replaces the platform services with an object that performs none of them and records each
 * request, so that a test can read the record afterwards.
 */
#pragma once

#include "engine/platform/Desktop.h"

#include <vector>

namespace Bramblewick {

/// A desktop that only takes notes.
class RecordingDesktop : public IDesktop {
public:
    /// Puts a new one in the place of the current runtime's desktop.
    static std::shared_ptr<RecordingDesktop> Install() {
        auto desktop = std::make_shared<RecordingDesktop>();
        Desktop::Replace(desktop);
        return desktop;
    }

    bool OpenUrl(const std::string& url) override {
        OpenedUrls.push_back(url);
        // Success is reported for every address, so the caller goes on as if it had opened.
        return true;
    }
    // Gives what was last set, or what a test put into `Copied` itself.
    std::string ClipboardText() override { return Copied; }
    void SetClipboardText(const std::string& text) override { Copied = text; }
    bool IsNetworkReachable() override { return Reachable; }
    void Vibrate() override { ++Vibrations; }
    // Execution returns to the caller here and goes on.
    void Crash() override { ++Crashes; }
    void RaiseNativeError(const std::string& message) override { NativeErrors.push_back(message); }

    std::vector<std::string> OpenedUrls;
    std::string Copied;
    bool Reachable = true;
    int Vibrations = 0;
    int Crashes = 0;
    std::vector<std::string> NativeErrors;
};

} // namespace Bramblewick
