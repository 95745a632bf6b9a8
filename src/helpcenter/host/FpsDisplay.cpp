/*
 * Averages the rates of single frames over an interval, shows the result and starts the next
 * interval.
 */
#include "helpcenter/host/FpsDisplay.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace Bramblewick::JovCenterTool {

void FpsDisplay::Describe(Fields<FpsDisplay>& fields) {
    fields.Add("m_updateInterval", &FpsDisplay::m_updateInterval).Add("m_textField", &FpsDisplay::m_textField);
}

void FpsDisplay::OnStart() {
    m_timeScale = Time::Scale();
    m_timeleft = m_updateInterval;
}

void FpsDisplay::OnUpdate() {
    // A frame in which no game time passes has no rate.
    if (Time::Delta() <= 0) {
        return;
    }
    m_timeleft -= Time::Delta();
    // Dividing the time scale by the scaled frame time gives the real rate. At scale 1, two frames
    // of 0.25 s add 4 + 4, use up the 0.5 s interval and show 8 / 2 = 4.
    m_accum += m_timeScale / Time::Delta();
    ++m_frames;
    if (m_timeleft <= 0) {
        m_textField->SetText(Text::Fixed(m_accum / static_cast<float>(m_frames), 1));
        m_accum = 0;
        m_frames = 0;
        m_timeleft = m_updateInterval;
    }
}

} // namespace Bramblewick::JovCenterTool
