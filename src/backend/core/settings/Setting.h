#pragma once

#include "backend/core/settings/SettingsPersistedData.h"

namespace Bramblewick::FernholdApi {

/// An asset bound to one client property. It keeps the first value that it reads for the rest of the run.
template <class T>
class Setting : public Asset {
public:
    static void Describe(Fields<Setting>& fields) {
        fields.Add("_key", &Setting::_key).Add("_settingsData", &Setting::_settingsData);
    }

    /// Null while there is no such property. Throws `DataError` for an unreadable one.
    std::shared_ptr<T> Get() {
        if (!_setting && _settingsData && _settingsData->HasClientProperty(_key)) {
            _setting = _settingsData->Get()->GetSetting(_key)->template GetValue<std::shared_ptr<T>>();
        }
        return _setting;
    }

    std::shared_ptr<T> Get(std::shared_ptr<T> def) { return Get() ? _setting : def; }

protected:
    void OnLoaded() override { _setting.reset(); }

private:
    std::string _key;
    std::shared_ptr<SettingsPersistedData> _settingsData;
    std::shared_ptr<T> _setting;
};

} // namespace Bramblewick::FernholdApi
