#pragma once

#include "engine/animation/ClipTrack.h"
#include "engine/data/Asset.h"

namespace Bramblewick {

/// Calls a named method of an object or of its components when a playing clip passes `Time`.
struct ClipEvent {
    float Time = 0;
    /// A path from the object that the clip plays on.
    std::string Target = ".";
    std::string Method;
    AnyJson Argument;

    static void Describe(Fields<ClipEvent>& fields);

    /// A missing method, and an exception that leaves it, are logged.
    void Fire(SceneObject& root) const;
};

/// Keyed changes to the fields of an object, its components and its descendants; see docs/animation.md.
class Clip : public Asset {
public:
    static void Describe(Fields<Clip>& fields);

    /// In seconds: as declared, or else up to the last key or event.
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] bool Loops() const { return _loop; }
    /// A loop that only decorates: it finishes its lap and holds there while `Ornaments::Rest()`.
    [[nodiscard]] bool IsOrnament() const { return _ornament; }
    [[nodiscard]] const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    [[nodiscard]] const std::vector<ClipEvent>& Events() const { return _events; }

    /// Puts any object into the clip's pose at `time`. No event fires.
    void Sample(SceneObject& object, float time) const;

private:
    void Prepare();

    AnyJson _keys;
    std::optional<float> _declaredLength;
    bool _loop = false;
    bool _ornament = false;
    std::vector<ClipEvent> _events;
    std::vector<ClipTrack> _tracks;
    float _length = 0;
};

} // namespace Bramblewick
