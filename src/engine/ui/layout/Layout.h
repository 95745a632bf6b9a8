#pragma once

namespace Bramblewick {

class Component;
class SceneObject;

/// Also the index of the axis in a vector.
enum Axis { AxisX, AxisY };

/// What an object asks of the layout along one axis.
struct LayoutRequest {
    float Min = 0;
    float Preferred = 0;
    /// Its weight when room is left over.
    float Flexible = 0;
};

/// Layout runs once per frame, after the late updates, for what has changed. Widths are settled before heights.
namespace Layout {

/// Asks the object's layout group, or else its graphic; a layout element overrides either.
LayoutRequest Measure(const SceneObject& object, Axis axis);

/// Gives the object this extent, whatever its anchors are.
void Resize(SceneObject& object, Axis axis, float size);

/// Notes that what the component's object asks for, or how it arranges its children, may have changed.
void Invalidate(const Component& cause);

/// Lays out the object and everything below it at once. Does nothing while the object is inactive.
void RebuildNow(SceneObject& object);

/// Does all the layout that is due, without waiting for the frame to get there.
void Flush();

} // namespace Layout

} // namespace Bramblewick
