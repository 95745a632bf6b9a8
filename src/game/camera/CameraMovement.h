#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventSystem.h"
#include "merge/model/surroundings/IBoardView.h"
#include "merge/model/surroundings/IWorldCamera.h"

namespace Bramblewick {

class Camera;

/// Steers the camera over the world map: one finger pans and lets it glide on, two fingers zoom, and the map's objects
/// call it over to themselves. It sits on the camera and moves the camera's parent, the holder, along the ground.
/// Its numbers are the camera settings of `BWSettingsData`.
class CameraMovement : public Component, public MergePackage::IWorldCamera {
public:
    static void Describe(Fields<CameraMovement>& fields);

    /// None outside the game scene.
    static Ref<CameraMovement> Instance();

    /// `OnCameraMoveFinished` follows, once for a move and any that replace it.
    Event<> OnCameraMoveStarted;

    /// Jumps to the first open order's world item, if the play run has completed an order.
    void Init();

    /// Replaces the running look-at move; the bounds do not apply. A `targetFOV` of 0 stands for the usual one.
    /// False when the holder is there already.
    bool MoveToLookAtObj(const SceneObject& objToLookAt, float targetFOV, bool instant);
    /// Takes one small step.
    void ZoomTowardsFieldOfView(float targetFOV, float speedMultiplier);
    /// Blocks panning until all fingers have lifted, or lifts that block.
    void DisableMovement(bool blockMovement) { _blockMovement = blockMovement; }

    /// Whether a look-at move runs.
    [[nodiscard]] bool Moving() const override { return _moving; }
    [[nodiscard]] const Ref<Camera>& Camera1() const { return _camera; }
    [[nodiscard]] Vec2 WorldToScreenPoint(Vec3 worldPosition) const override;

    [[nodiscard]] bool IsPointerOverUIElement() const;
    /// Every world producer carries the tag "AppleTree".
    [[nodiscard]] bool IsPointerOverAppleTree() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    static std::vector<PointerHit> GetEventSystemRaycastResults();

    void SetInitialPosition();
    void BoardDisplayChanged(bool visible);

    void HandleSingleTouch();
    void FollowPointer();
    void RecordTouchPos();
    void ApplyInertia();
    void StopInertia();
    void HandleDoubleTouch();
    void ApplyZoom(float delta);

    void StartMove(Vec3 end, float moveTime, const Curve& curve);
    Routine MoveCamera(Vec3 end, float moveTime, Curve curve);
    void FinishMove();
    Routine SetTargetFOV(float targetFOV, bool instant);

    [[nodiscard]] Vec3 CapCameraPosition(Vec3 pos, bool ignoreBoard) const;
    void Pan(Vec3 move);
    void SetPosition(Vec3 position);
    void SetFieldOfView(float degrees);

    Ref<MergePackage::IBoardView> _boardController;
    Ref<Camera> _camera;
    Ref<SceneObject> _cameraHolder;
    float _previousPinchDistance = 0;
    /// The latest points of the pan, from which the glide takes its direction.
    std::vector<Vec2> _previousTouchPos;
    Vec2 _touchPos{};
    /// A pan moved the camera, and no glide has ended since.
    bool _wasMoving = false;
    bool _blockMovement = false;
    int _inertiaLoops = 0;
    Vec2 _inertiaDirection{};
    RoutineHandle _moveRoutine;
    RoutineHandle _fovResetRoutine;
    /// The pan, or the pinch, began outside the interface.
    bool _touched = false;
    bool _doubleTouched = false;
    std::string_view UILayer = EventSystem::UiLayer;
    bool _moving = false;
    Vec3 _currentCameraPosition{};
    float _currentCameraFOV = 0;
};

} // namespace Bramblewick
