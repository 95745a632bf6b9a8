#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Bramblewick::FernholdApi {

/// Reports every logged exception to the game server. Put it on the facade's object to have it outlive scene loads.
class TessaroExceptionHandler : public Component {
public:
    int ExceptionCount() const { return _exceptionCount; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void HandleLog(const LogMessage& message);

    int _exceptionCount = 0;
    bool _isReporting = false;
};

} // namespace Bramblewick::FernholdApi
