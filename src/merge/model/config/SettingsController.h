#pragma once

#include "engine/scene/Component.h"
#include "merge/model/config/BWSettingsData.h"

namespace Bramblewick::MergePackage {

/// Publishes the game's tuning values to the rest of the scene. The one created last is the instance.
class SettingsController : public Component {
public:
    /// Null when the scene has none.
    static SettingsController* Instance();
    /// The instance's values. Throws when there are none.
    static const BWSettingsData& Settings();

    /// Makes this the instance unless there is one, for a host that starts ahead of this component's creation.
    void Init();
    /// Throws when the scene names no settings asset.
    [[nodiscard]] const BWSettingsData& SettingsData() const;

    static void Describe(Fields<SettingsController>& fields);

protected:
    void OnCreated() override;

private:
    std::shared_ptr<BWSettingsData> _settingsData;
};

} // namespace Bramblewick::MergePackage
