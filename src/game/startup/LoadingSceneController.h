#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneLoad.h"
#include "game/startup/TermsGate.h"
#include "game/tracking/CustomTrackingParams.h"

namespace Bramblewick {

class Image;
class Label;

/// Decides when the game may start. It loads the game scene in the background once the terms are accepted, and plays
/// the closing clip when that is done, the player is logged in and the minimum time has passed.
class LoadingSceneController : public Component {
public:
    static void Describe(Fields<LoadingSceneController>& fields);

    /// Runs when the component is created.
    void KickOffLogin();

    /// The closing clip calls these two, in this order.
    void ActivateScene();
    void UnloadLoadingScene();

protected:
    void OnCreated() override { KickOffLogin(); }

private:
    void SetupTracking() const;
    void SetupAdjust() const;
    [[nodiscard]] std::string GetAppToken() const;

    void OnLoginSuccess(const FernholdApi::LoginResult& result);
    void OnLoginError(const std::exception_ptr& error);
    void OnSettingsUpdated(const FernholdApi::SettingsData& settingsData);
    static void SetCrashlyticsUserID(std::int64_t userID);

    Routine WaitForLoginAndTerms();
    void LoadScene();
    Routine SceneLoading();
    [[nodiscard]] bool SceneStillLoading() const;
    void ShowProgress() const;

    /// The shortest that loading takes, in seconds.
    float _waitTime = 3;
    Ref<Label> _loadingText;
    Ref<Image> _fillImage;
    Ref<ClipPlayer> _anim;
    std::shared_ptr<Clip> _animClip;
    /// What the terms and the login contribute; exactly 1 when both are done.
    float _loginProgress = 0.1f;
    float _sceneLoadTime = 0;
    std::string _androidAdjustToken;
    std::shared_ptr<CustomTrackingParams> _customTrackingParams;
    std::shared_ptr<SceneLoad> _sceneLoading;
    bool _loginDone = false;
    bool _loadingScene = false;
    TermsGate _terms;
};

} // namespace Bramblewick
