#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gmock/gmock.h>

namespace Bramblewick {

/// A bare runtime with no scene, and a trace that coroutines write to. Logged failures go to the trace as well.
class WaitingTest : public testing::Test {
protected:
    using Trace = std::vector<std::string>;

    void RunFrames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            _runtime->RunFrame(seconds);
        }
    }

    Trace TakeTrace() { return std::exchange(_trace, {}); }

    Trace _trace;
    std::optional<Runtime> _runtime{RuntimeSettings{}};
    Subscription _log =
        Log::OnMessage().Subscribe([this](const LogMessage& message) { _trace.push_back("logged " + message.Text); });
};

} // namespace Bramblewick
