/*
 * Keeps the current controller in one shared slot and reads the settings through it. Creation
 * overwrites the slot, while Init fills it only when it is empty.
 */
#include "merge/model/config/SettingsController.h"

#include "engine/core/Runtime.h"

namespace Bramblewick::MergePackage {

namespace {

Ref<SettingsController>& Published() {
    return Service<Ref<SettingsController>>();
}

} // namespace

SettingsController* SettingsController::Instance() {
    return Published().Get();
}

const BWSettingsData& SettingsController::Settings() {
    return Published()->SettingsData();
}

void SettingsController::Init() {
    if (!Published()) {
        Published() = this;
    }
}

// Going through a Ref makes a missing asset throw here, where dereferencing the bare shared_ptr
// would be undefined behaviour.
const BWSettingsData& SettingsController::SettingsData() const {
    return *Ref<BWSettingsData>(_settingsData.get());
}

void SettingsController::OnCreated() {
    Published() = this;
}

void SettingsController::Describe(Fields<SettingsController>& fields) {
    fields.Add("_settingsData", &SettingsController::_settingsData);
}

} // namespace Bramblewick::MergePackage
