/*
 * Joins the stored settings to the lookup of client properties, so that callers can ask by key
 * without handling `SettingsData`.
 */
#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "backend/core/settings/IClientPropertyGetter.h"
#include "backend/core/settings/SettingsData.h"

namespace Bramblewick::FernholdApi {

class SettingsPersistedData : public FernholdPersistedData<SettingsData>, public IClientPropertyGetter {
public:
    using FernholdPersistedData::Set;

    // Would hide the inherited `Set` overloads without the using-declaration above.
    void Set(const TessaroConnector::Settings& settings);

    OptionalText TryGetClientPropertyRaw(std::string_view key);
    bool HasClientProperty(std::string_view key) { return FindProperty(key) != nullptr; }
    // Goes through `GetOrCreateNew`, so it needs no null check, whereas `FindProperty` handles a
    // null from `Get`.
    std::vector<std::string> PropertyKeys() { return GetOrCreateNew()->PropertyKeys(); }
    bool HasProperties() { return GetOrCreateNew()->HasProperties(); }

protected:
    bool ReadClientProperty(std::string_view key, const ValueType& type, void* value) override;

private:
    const SettingsPropertyData* FindProperty(std::string_view key);
};

} // namespace Bramblewick::FernholdApi
