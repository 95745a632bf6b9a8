#pragma once

#include <memory>
#include <string>

namespace Bramblewick {

/// The program's effects on the machine around it. Game code goes through `Application`, `Clipboard` and `Device`.
class IDesktop {
public:
    virtual ~IDesktop() = default;

    /// False when nothing could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual bool IsNetworkReachable() = 0;
    virtual void Vibrate() = 0;
    virtual void Crash() = 0;
    /// Ends the process as an error in native code does, with this text for the crash report.
    virtual void RaiseNativeError(const std::string& message) = 0;
};

namespace Desktop {

/// The real desktop, unless it was replaced for the current runtime.
IDesktop& Current();
void Replace(std::shared_ptr<IDesktop> desktop);

} // namespace Desktop
} // namespace Bramblewick
