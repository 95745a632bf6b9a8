#pragma once

#include "engine/ui/Label.h"

namespace Bramblewick::JovCenterTool {

/// Shows the frame rate, averaged over an interval.
class FpsDisplay : public Component {
public:
    static void Describe(Fields<FpsDisplay>& fields);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float m_updateInterval = 0.5f;
    float m_accum = 0;
    int m_frames = 0;
    float m_timeleft = 0;
    float m_timeScale = 1;
    Ref<Label> m_textField;
};

} // namespace Bramblewick::JovCenterTool
