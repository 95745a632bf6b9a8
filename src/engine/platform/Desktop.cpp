/*
 * Carries out the program's effects on the real machine through SDL and system calls. Current
 * returns the IDesktop held in Choice, which starts as a SystemDesktop, and Replace swaps in
 * another, so callers should ask Current each time.
 */
#include "engine/platform/Desktop.h"

#include "engine/core/Runtime.h"
#include "engine/platform/NativeFaults.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

namespace Bramblewick::Desktop {
namespace {

class SystemDesktop : public IDesktop {
public:
    bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    std::string ClipboardText() override {
        // SDL allocates this text and wants it back through SDL_free; the returned string is a
        // copy.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    bool IsNetworkReachable() override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0) {
            // A sandbox may hide the interfaces; trying is then the only way to find out.
            return true;
        }
        const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
        for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
            // One interface that is up settles it; whether it leads to the internet is not tested.
            if (entry->ifa_flags & IFF_UP) {
                return true;
            }
        }
        return false;
    }

    // A desktop has no motor.
    void Vibrate() override {}

    void Crash() override { std::abort(); }

    void RaiseNativeError(const std::string& message) override { NativeFaults::Raise(message); }
};

struct Choice {
    std::shared_ptr<IDesktop> Desktop = std::make_shared<SystemDesktop>();
};

} // namespace

IDesktop& Current() {
    return *Service<Choice>().Desktop;
}

void Replace(std::shared_ptr<IDesktop> desktop) {
    // Gives up this share of the old desktop, so a reference from an earlier Current lasts only
    // while something else owns it.
    Service<Choice>().Desktop = std::move(desktop);
}

} // namespace Bramblewick::Desktop
