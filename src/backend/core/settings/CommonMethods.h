#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/facade/FernholdRequests.h"
#include "backend/core/settings/ICommonMethods.h"
#include "backend/core/settings/SettingsPersistedData.h"

namespace Bramblewick::FernholdApi {

class CommonRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    AnswerPromise<TessaroConnector::Settings> Settings(OptionalText adConfigId);
};

struct CommonMethodsParams : FernholdMethodsParams {
    std::shared_ptr<SettingsPersistedData> SettingsData;
    std::optional<FernholdConfig::AdConfig> AdConfig;
};

/// Fetches the remote settings after every login, and again on regaining focus once this run's last fetch is old.
class CommonMethods : public FernholdMethods<CommonRequests>, public ICommonMethods {
public:
    static constexpr std::string_view Tag = "CommonMethods";

    static void Describe(Fields<CommonMethods>& fields);

    void Init(const FernholdMethodsParams& parameters) override;
    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;
    void TryRefreshData() override;

    Event<const FernholdApi::SettingsData&>& OnSettingsUpdated() override { return _onSettingsUpdated; }
    IClientPropertyGetter& SettingsPersistedData() const override { return *_settingsData; }
    const std::shared_ptr<FernholdApi::SettingsPersistedData>& SettingsData() const { return _settingsData; }

    /// Fetches and stores the settings. A failure is logged, and rejects.
    AnswerPromise<TessaroConnector::Settings> RequestGetSettings();

    /// The server's time in the stored settings, or without them the present; in milliseconds since 1970.
    std::int64_t Timestamp() const;
    /// None until a fetch has succeeded in this run.
    std::optional<TimeSpan> SettingsAge() const;

private:
    void CheckRecords();
    bool IsTimeToRefresh() const;
    void UpdateLocalSettingsData(const TessaroConnector::Settings& settings);
    void OnSettingsDataUpdated(const std::shared_ptr<FernholdApi::SettingsData>& settingsData);

    Event<const FernholdApi::SettingsData&> _onSettingsUpdated;
    std::optional<FernholdConfig::AdConfig> _adConfig;
    std::shared_ptr<FernholdApi::SettingsPersistedData> _settingsData;
    int _settingsRefreshIntervalMinutes = 30;
    std::optional<DateTime> _settingsLastRequestedTime;
};

} // namespace Bramblewick::FernholdApi
