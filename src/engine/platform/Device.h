#pragma once

#include <string>
#include <string_view>

namespace Bramblewick {

struct DeviceFacts {
    /// Random, and kept in the data folder: it lasts as long as the installation.
    std::string UniqueId;
    std::string Model;
    std::string OperatingSystem;
    /// The user's language, such as "en".
    std::string Language;
    /// The user's country, such as "US"; may be empty.
    std::string Country;
};

/// The machine that the program runs on. Its time zone is `Clock`'s to tell.
namespace Device {

const DeviceFacts& Facts();
/// Replaces the machine's facts for the current runtime.
void SetFacts(DeviceFacts facts);
/// The English name of a language such as "en" in `DeviceFacts::Language`; "Unknown" for one that it cannot name.
std::string_view LanguageName(std::string_view language);

/// True while any network interface is up. Loopback counts, since the server may be on this machine.
bool IsNetworkReachable();
/// Buzzes, where there is something that can.
void Vibrate();

} // namespace Device
} // namespace Bramblewick
