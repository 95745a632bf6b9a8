/*
 * Moves the camera over the ground by dragging, gliding, pinching and scripted moves. Each frame
 * handles one-finger panning with its glide, then two-finger zoom; two fingers block panning until
 * all are lifted. Scripted changes run as routines, one for the position, which raises events at
 * its start and end, and one for the field of view. The position is set on the holder, the
 * camera's parent, and the field of view on the camera itself. Panning stays within the limits for
 * the board's current state, and closing the board brings the camera back inside those for a
 * closed one.
 */
#include "game/camera/CameraMovement.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/world/WorldProducer.h"
#include "merge/model/MergeController.h"
#include "merge/model/config/SettingsController.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/board/BoardController.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr size_t RecordedPanPoints = 10;
constexpr std::string_view ProducerTag = "AppleTree";

const CameraSettings& Settings() {
    return SettingsController::Settings().CameraSetting;
}

bool SamePlace(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-5f;
}

Vec2 PointerInScreenUnits() {
    // Scales pixels to a fixed screen height, so a drag across the same share of the screen counts
    // the same at any resolution: with a reference of 1000, 500 pixels on a screen 2000 high
    // become 250.
    return Input::PointerPosition() * (Settings().ReferenceScreenHeight / Screen::Size().y);
}

Vec3 ScreenToGround(Vec2 way) {
    return Vec3(way.x, 0, way.y) * Settings().TouchSensitivity;
}

/// Unlike `std::clamp`, it copes with limits that a designer has crossed.
float Cap(float value, float min, float max) {
    // When the limits are crossed, min wins: with min 5 and max 3, a value of 4 becomes 3 and then
    // 5.
    return std::max(std::min(value, max), min);
}

} // namespace

void CameraMovement::Describe(Fields<CameraMovement>& fields) {
    fields.Add("_boardController", &CameraMovement::_boardController);
}

Ref<CameraMovement> CameraMovement::Instance() {
    return Surroundings::Current().Camera.As<CameraMovement>();
}

void CameraMovement::OnCreated() {
    Surroundings::Current().Camera = this;
    _camera = Object().Get<Camera>();
    _cameraHolder = Object().Parent();
    BoardController::OnBoardDisplayChange().Add(this, &CameraMovement::BoardDisplayChanged);
    WorldProducer::OnWorldProducerTouched().Add(this, &CameraMovement::DisableMovement);
}

void CameraMovement::Init() {
    if (!Surroundings::HostedController().GetCompletedOrders().empty()) {
        SetInitialPosition();
    }
}

void CameraMovement::SetInitialPosition() {
    const OrderList& orders = Surroundings::HostedController().GetOrdersList();
    if (orders.empty()) {
        return;
    }
    const std::vector<IWorldItem*> items = orders.front()->GetData()->GetWorldItems();
    if (!items.empty() && items.front()) {
        items.front()->LookAtItem(true);
    }
}

void CameraMovement::OnUpdate() {
    HandleSingleTouch();
    HandleDoubleTouch();
}

void CameraMovement::HandleSingleTouch() {
    if (!_blockMovement) {
        if (Input::TouchCount() == 1) {
            FollowPointer();
        } else if (Input::TouchCount() == 2) {
            StopInertia();
            // Keeps the finger that stays down after a pinch from dragging the camera.
            _blockMovement = true;
        }
        // Runs each frame from the release on, until StopInertia clears _wasMoving at the end of
        // the glide.
        if (_wasMoving && !Input::PointerIsHeld()) {
            ApplyInertia();
        }
    }
    if (Input::TouchCount() == 0) {
        _touched = false;
        _blockMovement = false;
    }
}

void CameraMovement::FollowPointer() {
    const Vec2 pointer = PointerInScreenUnits();
    if (Input::PointerWentDown()) {
        _touchPos = pointer;
        // What lies under the pointer matters at the press alone, so a drag that begins on the UI
        // doesn't pan, even once it leaves it.
        _touched = !IsPointerOverUIElement() && !IsPointerOverAppleTree();
    }
    if (!_touched || !Input::PointerIsHeld()) {
        return;
    }
    // Old position minus new, so the camera moves against the finger and the ground seems to
    // follow it. _touchPos advances even when the move is too short to pan, so tiny steps are
    // dropped and don't add up.
    const Vec3 move = ScreenToGround(std::exchange(_touchPos, pointer) - pointer);
    if (glm::length(move) > Settings().MinTouchDistance) {
        Pan(move);
        RecordTouchPos();
        _inertiaLoops = 0;
        _wasMoving = true;
    }
}

void CameraMovement::RecordTouchPos() {
    const float leastGap = Settings().InertiaSensitivity;
    if (!_previousTouchPos.empty() && leastGap != 0 && glm::distance(_touchPos, _previousTouchPos.back()) <= leastGap) {
        return;
    }
    _previousTouchPos.push_back(_touchPos);
    if (_previousTouchPos.size() > RecordedPanPoints) {
        _previousTouchPos.erase(_previousTouchPos.begin());
    }
}

void CameraMovement::ApplyInertia() {
    const CameraSettings& settings = Settings();
    // Holds once per release, as the points are then cleared. The direction runs from the last
    // point to the recorded one farthest from it: for x at 100, 130 and 160 that is 100 - 160 =
    // -60 times the strength, in line with the old-minus-new moves of the drag.
    if (_previousTouchPos.size() >= 2) {
        const Vec2 last = _previousTouchPos.back();
        const Vec2 far = std::ranges::max(_previousTouchPos, {}, [last](Vec2 p) { return glm::distance(p, last); });
        _inertiaDirection = (far - last) * settings.InertiaStrength;
        _previousTouchPos.clear();
    }
    const auto framesDone = static_cast<float>(_inertiaLoops);
    if (framesDone < settings.InertiaLength) {
        // The glide fades by frames, not seconds: with a length of 4 the factors are 1, 0.75, 0.5
        // and 0.25, and the fifth call stops it.
        Pan(ScreenToGround(_inertiaDirection) * (1 - framesDone / settings.InertiaLength));
        ++_inertiaLoops;
    } else {
        StopInertia();
    }
}

void CameraMovement::StopInertia() {
    _wasMoving = false;
    _inertiaLoops = 0;
    _inertiaDirection = {};
    _previousTouchPos.clear();
}

void CameraMovement::HandleDoubleTouch() {
    if (Input::TouchCount() != 2) {
        _doubleTouched = false;
        return;
    }
    const Touch& first = Input::GetTouch(0);
    const Touch& second = Input::GetTouch(1);
    const auto either = [&](TouchPhase phase) { return first.Phase == phase || second.Phase == phase; };
    const float distance = glm::distance(first.Position, second.Position);
    if (either(TouchPhase::Began) && !IsPointerOverUIElement()) {
        _doubleTouched = true;
        _previousPinchDistance = distance;
    }
    if (_doubleTouched && either(TouchPhase::Moved)) {
        // Fingers moving apart from 200 to 250 give -50, which with a positive sensitivity narrows
        // the field of view and so zooms in.
        ApplyZoom(std::exchange(_previousPinchDistance, distance) - distance);
    }
}

void CameraMovement::ApplyZoom(float delta) {
    const CameraSettings& settings = Settings();
    if (std::abs(delta) > settings.MinPinchDistance) {
        const float wanted = _camera->FieldOfView() + settings.ZoomSensitivity * delta;
        SetFieldOfView(std::min(std::max(wanted, settings.MinFieldOfView), settings.MaxFieldOfView));
    }
}

void CameraMovement::ZoomTowardsFieldOfView(float targetFOV, float speedMultiplier) {
    const float step = Settings().MinPinchDistance * Settings().ZoomSensitivity * speedMultiplier;
    const float gap = targetFOV - _camera->FieldOfView();
    // Snaps to the target within one step instead of swinging around it: from 40 to 43 with a step
    // of 2, the calls give 42 and then 43.
    SetFieldOfView(std::abs(gap) < step ? targetFOV : _camera->FieldOfView() + glm::sign(gap) * step);
}

bool CameraMovement::MoveToLookAtObj(const SceneObject& objToLookAt, float targetFOV, bool instant) {
    _moveRoutine.Stop();
    const Vec3 target = objToLookAt.WorldPosition();
    // Compared before the move starts, since an instant one has already reached the target when
    // StartMove returns.
    const bool isElsewhere = !SamePlace(_cameraHolder->WorldPosition(), target);
    StartMove(target, instant ? 0 : Settings().MoveTime, Settings().MovementCurve);
    _fovResetRoutine.Stop();
    _fovResetRoutine = StartRoutine(SetTargetFOV(targetFOV, instant));
    return isElsewhere;
}

void CameraMovement::BoardDisplayChanged(bool visible) {
    if (visible) {
        return;
    }
    _moveRoutine.Stop();
    const Vec3 position = _cameraHolder->WorldPosition();
    // Passing true picks the limits for a closed board, whatever BoardShown reports while the
    // event runs.
    if (const Vec3 capped = CapCameraPosition(position, true); !SamePlace(capped, position)) {
        StartMove(capped, Settings().BoardCloseCameraMoveTime, Settings().BoardCloseCameraAnimCurve);
    } else if (_moving) {
        // Someone may be waiting for the move that was just stopped.
        FinishMove();
    }
}

void CameraMovement::StartMove(Vec3 end, float moveTime, const Curve& curve) {
    // A move that takes no time ends inside this call, and a listener may have started the next one by then.
    if (RoutineHandle move = StartRoutine(MoveCamera(end, moveTime, curve)); move.IsRunning()) {
        _moveRoutine = std::move(move);
    }
}

Routine CameraMovement::MoveCamera(Vec3 end, float moveTime, Curve curve) {
    _moving = true;
    const Vec3 start = _cameraHolder->WorldPosition();
    OnCameraMoveStarted.Raise();
    // A move to the same place skips the loop but still sets the position and raises both events,
    // so listeners get their pair.
    for (float elapsed = SamePlace(start, end) ? moveTime : 0; elapsed < moveTime;) {
        elapsed += Time::Delta();
        SetPosition(LerpUnclamped(start, end, curve.Evaluate(elapsed / moveTime)));
        co_await NextFrame();
    }
    SetPosition(end);
    FinishMove();
}

void CameraMovement::FinishMove() {
    // Cleared before the event, because a listener may start the next move, which sets it again.
    _moving = false;
    OnCameraMoveFinished.Raise();
}

Routine CameraMovement::SetTargetFOV(float targetFOV, bool instant) {
    const float start = _camera->FieldOfView();
    // 0 stands for the field of view from the settings.
    const float target = targetFOV == 0 ? Settings().TargetFieldOfView : targetFOV;
    if (instant) {
        SetFieldOfView(target);
        co_return;
    }
    const float duration = Settings().FieldOfViewResetTime;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        SetFieldOfView(Lerp(start, target, Settings().FieldOfViewResetCurve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
}

// Replaces the height by 0, whichever limits apply.
Vec3 CameraMovement::CapCameraPosition(Vec3 pos, bool ignoreBoard) const {
    const CameraSettings& settings = Settings();
    if (!ignoreBoard && _boardController->BoardShown()) {
        return {Cap(pos.x, settings.MinCameraBoundBoardOpenX, settings.MaxCameraBoundBoardOpenX), 0,
                Cap(pos.z, settings.MinCameraBoundBoardOpenZ, settings.MaxCameraBoundBoardOpenZ)};
    }
    return {Cap(pos.x, settings.MinCameraBoundX, settings.MaxCameraBoundX), 0,
            Cap(pos.z, settings.MinCameraBoundZ, settings.MaxCameraBoundZ)};
}

void CameraMovement::Pan(Vec3 move) {
    SetPosition(CapCameraPosition(_cameraHolder->WorldPosition() + move, false));
}

void CameraMovement::SetPosition(Vec3 position) {
    _currentCameraPosition = position;
    _cameraHolder->SetWorldPosition(position);
}

void CameraMovement::SetFieldOfView(float degrees) {
    _currentCameraFOV = degrees;
    _camera->SetFieldOfView(degrees);
}

Vec2 CameraMovement::WorldToScreenPoint(Vec3 worldPosition) const {
    return _camera->WorldToScreen(worldPosition);
}

std::vector<PointerHit> CameraMovement::GetEventSystemRaycastResults() {
    return EventSystem::HitsAt(Input::PointerPosition());
}

bool CameraMovement::IsPointerOverUIElement() const {
    // Goes through the reported hits, so one on the UI layer counts wherever it stands in the
    // list.
    return std::ranges::any_of(GetEventSystemRaycastResults(),
                               [this](const PointerHit& hit) { return hit.Layer == UILayer; });
}

bool CameraMovement::IsPointerOverAppleTree() const {
    return std::ranges::any_of(GetEventSystemRaycastResults(),
                               [](const PointerHit& hit) { return hit.Tag == ProducerTag; });
}

} // namespace Bramblewick
