/*
 * Runs the loading screen as two routines that meet in _loginProgress. KickOffLogin attaches the
 * backend listeners, asks for the terms and starts WaitForLoginAndTerms, which turns acceptance
 * and login into progress and starts SceneLoading. That second routine holds the game scene back,
 * redraws the progress each frame and ends by playing the clip, whose calls activate the new scene
 * and unload this one.
 */
#include "game/startup/LoadingSceneController.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"
#include "backend/core/user/UserMethods.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/startup/Attribution.h"
#include "game/startup/Launch.h"
#include "telemetry/services/wrappers/CrashlyticsWrapper.h"
#include "telemetry/services/wrappers/FirebaseAnalyticsWrapper.h"
#include "telemetry/tracking/TrackingApi.h"

namespace Bramblewick {

using namespace FernholdApi;

namespace {

constexpr const char* GameSceneName = "GameScene";
/// What the terms and the login each add to the progress.
constexpr float GateShare = 0.45f;

} // namespace

void LoadingSceneController::Describe(Fields<LoadingSceneController>& fields) {
    fields.Add("_waitTime", &LoadingSceneController::_waitTime)
        .Add("_loadingText", &LoadingSceneController::_loadingText)
        .Add("_fillImage", &LoadingSceneController::_fillImage)
        .Add("_anim", &LoadingSceneController::_anim)
        .Add("_animClip", &LoadingSceneController::_animClip)
        .Add("_androidAdjustToken", &LoadingSceneController::_androidAdjustToken)
        .Add("_customTrackingParams", &LoadingSceneController::_customTrackingParams)
        .Method("ActivateScene", &LoadingSceneController::ActivateScene)
        .Method("UnloadLoadingScene", &LoadingSceneController::UnloadLoadingScene);
}

void LoadingSceneController::KickOffLogin() {
    const Ref<Fernhold> backend = Fernhold::Instance();
    backend->Get<UserMethods>()->OnLoginSuccess().Add(this, &LoadingSceneController::OnLoginSuccess);
    backend->Get<UserMethods>()->OnLoginError().Add(this, &LoadingSceneController::OnLoginError);
    backend->Get<CommonMethods>()->OnSettingsUpdated().Add(this, &LoadingSceneController::OnSettingsUpdated);
    // The listeners above go on first, because accepting the terms can request a registration, and
    // the login that follows has to find them attached.
    _terms.ShowGDPRPopup();
    SetupTracking();
    SetupAdjust();
    StartRoutine(WaitForLoginAndTerms());
}

void LoadingSceneController::ActivateScene() {
    if (_sceneLoading) {
        _sceneLoading->AllowActivation = true;
    }
}

// The game scene was loaded additively, so it stays when this one goes.
void LoadingSceneController::UnloadLoadingScene() {
    Scenes::Unload(LoadingSceneName);
}

void LoadingSceneController::SetupTracking() const {
    Jov::Core::Tracking::TrackingApi::InjectCustomParameters(_customTrackingParams);
}

void LoadingSceneController::SetupAdjust() const {
    Attribution::Start(GetAppToken());
}

std::string LoadingSceneController::GetAppToken() const {
    return Attribution::GetAppToken(_androidAdjustToken);
}

void LoadingSceneController::OnLoginSuccess(const LoginResult& result) {
    LoginLog::Success(result);
    _loginDone = true;
    SetCrashlyticsUserID(result.UserId);
    FirebaseWrapper::FirebaseAnalyticsWrapper::SetUserId(result.UserId);
}

// Other errors leave _loginDone as it is, so the wait goes on until a login succeeds or an upgrade
// is demanded.
void LoadingSceneController::OnLoginError(const std::exception_ptr& error) {
    if (LoginLog::ErrorDemandsUpgrade(error)) {
        _loginDone = true;
    }
}

void LoadingSceneController::OnSettingsUpdated(const SettingsData& settingsData) {
    LoginLog::Settings(settingsData);
}

void LoadingSceneController::SetCrashlyticsUserID(std::int64_t userID) {
    FirebaseWrapper::CrashlyticsWrapper::SetUserId(userID);
}

Routine LoadingSceneController::WaitForLoginAndTerms() {
    bool termsSeen = false;
    bool loginSeen = false;
    while (!(TermsGate::HasBeenAccepted() && _loginDone)) {
        // The two flags make each share count once, though the loop looks again every frame.
        // Progress starts at 0.1, so the terms alone bring it to 0.55.
        if (TermsGate::HasBeenAccepted() && !termsSeen) {
            termsSeen = true;
            _loginProgress += GateShare;
            LoadScene();
        }
        if (_loginDone && !loginSeen) {
            loginSeen = true;
            _loginProgress += GateShare;
        }
        co_await NextFrame();
    }
    // When the second condition comes true between two frames, the loop ends without running its
    // body again. If the terms were that condition, the scene has not been started yet.
    if (!_loadingScene) {
        LoadScene();
    }
    // Set outright rather than summed, because the last share may have been skipped and
    // SceneStillLoading compares with exactly 1.
    _loginProgress = 1;
}

void LoadingSceneController::LoadScene() {
    _loadingScene = true;
    StartRoutine(SceneLoading());
}

Routine LoadingSceneController::SceneLoading() {
    _sceneLoading = Scenes::Load(GameSceneName, LoadMode::Additive);
    // Keeps the loaded scene from taking over before the clip calls ActivateScene.
    _sceneLoading->AllowActivation = false;
    _sceneLoadTime = 0;
    while (SceneStillLoading()) {
        co_await NextFrame();
        // A step may overshoot, say from 2.99 to 3.01 with a wait of 3; the next pass then sets
        // the time to exactly _waitTime.
        _sceneLoadTime = _sceneLoadTime < _waitTime ? _sceneLoadTime + Time::Delta() : _waitTime;
        ShowProgress();
    }
    _anim->Play(_animClip);
}

bool LoadingSceneController::SceneStillLoading() const {
    return _sceneLoading->Progress < SceneLoad::ReadyProgress || _sceneLoadTime < _waitTime || _loginProgress != 1;
}

void LoadingSceneController::ShowProgress() const {
    // A wait of zero counts as fully waited, which avoids dividing by zero.
    const float waited = _waitTime > 0 ? _sceneLoadTime / _waitTime : 1;
    // The factors multiply, so the slowest one holds the bar back: 0.55 for the login, 1.5 of 3
    // seconds and a scene progress of 0.7 give 0.55 * 0.5 * 0.8 = 0.22, shown as 22.
    const float progress = _loginProgress * waited * (_sceneLoading->Progress + 0.1f);
    _loadingText->SetText(Text::Number(std::min(100, ClampCast<int>(std::nearbyint(progress * 100)))));
    _fillImage->SetFillAmount(progress);
}

} // namespace Bramblewick
