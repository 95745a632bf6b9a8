#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Ref.h"
#include "engine/data/ClassInfo.h"

namespace Bramblewick {

class SceneObject;

/// The keys of one field in a `Clip`. Numbers, vectors and colours blend; any other value changes at its key.
class ClipTrack {
public:
    /// One object or component that the track writes to.
    struct Target {
        Ref<Living> Owner;
        void* Record = nullptr;
        const Field* Written = nullptr;
        /// The value that does not blend and was written last.
        const void* LastStep = nullptr;
    };

    /// `address` is "[path:][Component.]field[.part]". Throws `DataError`.
    ClipTrack(std::string_view address, const Json& keys);

    [[nodiscard]] float EndTime() const { return _endTime; }

    /// What the address names below `root` right now, which may be nothing.
    [[nodiscard]] std::vector<Target> FindTargets(SceneObject& root) const;

    /// Moves the field towards its value at `time`; a weight of 1 goes all the way.
    void Apply(Target& target, float time, float weight) const;

private:
    struct Step {
        float Time = 0;
        std::shared_ptr<const void> Value;
    };

    /// Returns the name of the part, if there is one.
    std::string_view ReadAddress(std::string_view address);
    void ReadCurves(const Json& keys, std::string_view part);
    void ReadSteps(const Json& keys);
    void AddTargets(SceneObject& object, std::string_view path, std::vector<Target>& targets) const;
    void AddTarget(SceneObject& object, std::vector<Target>& targets) const;
    void Blend(Target& target, float time, float weight) const;
    void TakeStep(Target& target, float time) const;

    std::string _path;
    /// Null for a field of the object itself.
    const ClassInfo* _component = nullptr;
    const Field* _field = nullptr;
    /// One for each part of the value; a part without keys is left alone.
    std::vector<Curve> _curves;
    std::vector<Step> _steps;
    float _endTime = 0;
};

} // namespace Bramblewick
