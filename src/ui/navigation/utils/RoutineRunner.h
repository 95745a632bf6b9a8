#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Bramblewick::Jov::Core::Utils {

/// Runs routines for code that has no component of its own. It is made at first use and outlives scene loads.
/// Once its object is destroyed it does nothing for the rest of the run, and `Run` gives none.
class RoutineRunner : public Component {
public:
    static std::optional<RoutineHandle> Run(Routine routine);
    /// Stops the routine that had this key before.
    static std::optional<RoutineHandle> Run(Routine routine, const std::string& key);
    static void Stop(const std::string& key);
    static void StopAll();
    /// Stays true after the routine has ended by itself, until the key is stopped.
    static bool IsRunning(const std::string& key);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Ref<RoutineRunner> GetInstance();
    static Ref<RoutineRunner> SetupInstance();
    static void AddInternal(const std::string& key, const RoutineHandle& handle);
    static void StopInternal(const std::string& key);
    static void Dispose();
};

} // namespace Bramblewick::Jov::Core::Utils
