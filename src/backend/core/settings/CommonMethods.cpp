#include "backend/core/settings/CommonMethods.h"

#include "engine/core/Clock.h"

namespace Bramblewick::FernholdApi {

AnswerPromise<TessaroConnector::Settings> CommonRequests::Settings(OptionalText adConfigId) {
    RequestSettings request;
    request.adConfigId = std::move(adConfigId);
    request.user.deviceId = Utils->GetDeviceId();
    return Send(std::move(request));
}

void CommonMethods::Describe(Fields<CommonMethods>& fields) {
    fields.Add("_settingsData", &CommonMethods::_settingsData)
        .Add("_settingsRefreshIntervalMinutes", &CommonMethods::_settingsRefreshIntervalMinutes)
        .AfterRead(&CommonMethods::CheckRecords);
}

void CommonMethods::CheckRecords() {
    if (!_settingsData) {
        throw DataError("the settings module needs its record asset");
    }
}

void CommonMethods::Init(const FernholdMethodsParams& parameters) {
    FernholdMethods::Init(parameters);
    _settingsData->OnUpdated.Add(this, &CommonMethods::OnSettingsDataUpdated);
}

void CommonMethods::OnLogin(const LoginResult&) {
    RequestGetSettings();
}

void CommonMethods::OnLogout(bool clearPersistence) {
    if (clearPersistence) {
        _settingsData->ClearMemoryAndFile();
    }
    _settingsLastRequestedTime.reset();
}

void CommonMethods::TryRefreshData() {
    if (IsTimeToRefresh()) {
        RequestGetSettings();
    }
}

AnswerPromise<TessaroConnector::Settings> CommonMethods::RequestGetSettings() {
    const auto store = [this](const std::shared_ptr<TessaroConnector::Settings>& settings) {
        UpdateLocalSettingsData(*settings);
        _settingsLastRequestedTime = Clock::Now();
        return settings;
    };
    return Requests->Settings(_adConfig ? OptionalText(_adConfig->Id()) : std::nullopt)
        .Then(this, store)
        .Catch([](const std::exception& failure) { Utils::LogError(Tag, Utils::FullText(failure)); });
}

std::int64_t CommonMethods::Timestamp() const {
    const auto settings = _settingsData->Get();
    return settings ? settings->Timestamp() : Clock::UtcNow().UnixMilliseconds();
}

std::optional<TimeSpan> CommonMethods::SettingsAge() const {
    if (!_settingsLastRequestedTime) {
        return std::nullopt;
    }
    const TimeSpan age = Clock::Now() - *_settingsLastRequestedTime;
    return std::max(age, -age);
}

bool CommonMethods::IsTimeToRefresh() const {
    const std::optional<TimeSpan> age = SettingsAge();
    return age && *age > TimeSpan::FromMinutes(_settingsRefreshIntervalMinutes);
}

void CommonMethods::UpdateLocalSettingsData(const TessaroConnector::Settings& settings) {
    _settingsData->Set(settings);
}

void CommonMethods::OnSettingsDataUpdated(const std::shared_ptr<FernholdApi::SettingsData>& settingsData) {
    if (settingsData) {
        _onSettingsUpdated.Raise(*settingsData);
    }
}

} // namespace Bramblewick::FernholdApi
