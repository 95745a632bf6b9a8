/*
 * Gathers the facts about device and application behind one object. What differs by platform comes
 * from the `IUtils` that is injected or chosen by `ImplementationFor`; the rest comes from the
 * engine and the configuration. The device id and the client-generated id are fetched on first use
 * and then kept. The static helpers for logging and exception text use none of this state.
 */
#include "backend/core/device/Utils.h"

#include "backend/core/device/PlatformUtils.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

namespace Bramblewick::FernholdApi {
namespace {

// The message goes in as an argument and not as part of the format, so braces in it are harmless.
constexpr std::string_view LogFormat = "[{0}] {1}";

// Any store other than Amazon gets the Google implementation.
std::unique_ptr<IUtils> ImplementationFor(FernholdConfig::AndroidStore store) {
    if (store == FernholdConfig::AndroidStore::Amazon) {
        return std::make_unique<UtilsAmazon>();
    }
    return std::make_unique<UtilsGoogle>();
}

// A letter is raised at the start or after a character that is no letter, and lowered otherwise:
// "web-GL" becomes "Web-Gl". Working on code points keeps characters of several bytes whole.
std::string ToTitleCase(std::string_view text) {
    std::string title;
    bool startsWord = true;
    for (const char32_t character : Text::ToCodePoints(text)) {
        Text::AppendCodePoint(title, startsWord ? Text::ToUpper(character) : Text::ToLower(character));
        startsWord = !Text::IsLetter(character);
    }
    return title;
}

} // namespace

Utils::Utils(FernholdConfig& config) : Utils(config, ImplementationFor(config.GetAndroidStore())) {}

Utils::Utils(FernholdConfig& config, std::unique_ptr<IUtils> implementation)
    : _implementation(std::move(implementation)), _fernholdConfig(&config) {}

std::string Utils::GetVersion() const {
    return Application::Version();
}

std::string Utils::GetOperatingSystem() const {
    return Device::Facts().OperatingSystem;
}

std::string Utils::GetDeviceModel() const {
    return Device::Facts().Model;
}

const std::string& Utils::GetDeviceId() {
    // An empty id is not treated as an answer, so the next call asks again.
    if (_deviceId.empty()) {
        _deviceId = _implementation->GetDeviceId();
    }
    return _deviceId;
}

// Platform "android", name "Game" and version "1.2" give "Android/Game/1.2".
std::string Utils::GetUserAgent() const {
    return fmt::format("{0}/{1}/{2}", ToTitleCase(GetPlatform()), _fernholdConfig->GetApplicationName(), GetVersion());
}

const ClientGeneratedId& Utils::GetClientGeneratedId() {
    // Here any answer is kept, even `Unavailable`, since the optional only records that the
    // question was asked.
    if (!_clientGeneratedId) {
        _clientGeneratedId = _implementation->GetClientGeneratedId();
    }
    return *_clientGeneratedId;
}

Promise<std::string> Utils::GetAdvertisingId() const {
    try {
        // The text of a default `Guid` stands for no id and is turned into an empty string.
        return _implementation->GetAdvertisingId().Then(
            [](const std::string& id) { return id == Guid().ToString() ? "" : id; });
    } catch (...) {
        // Turns an exception thrown before there is a promise into a rejected one, so callers have
        // a single failure path.
        return Promise<std::string>::Rejected(std::current_exception());
    }
}

void Utils::Log(std::string_view tag, std::string_view message) {
    Log::Info(LogFormat, tag, message);
}

void Utils::LogWarning(std::string_view tag, std::string_view message) {
    Log::Warning(LogFormat, tag, message);
}

void Utils::LogError(std::string_view tag, std::string_view message) {
    Log::Error(LogFormat, tag, message);
}

// `typeid` on the reference yields the type that was thrown, so a `std::runtime_error` is named as
// such and not as `std::exception`.
std::string Utils::FullText(const std::exception& exception) {
    return ReadableTypeName(typeid(exception)) + ": " + exception.what();
}

} // namespace Bramblewick::FernholdApi
