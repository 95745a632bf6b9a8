/*
 * Fills one label from the backend's stored player data when the view starts, so the facade and
 * its user methods must exist by then.
 */
#include "game/startup/SplashView.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/user/UserMethods.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"

namespace Bramblewick {

void SplashView::Describe(Fields<SplashView>& fields) {
    fields.Inherit<ViewController>().Add("infoText", &SplashView::infoText);
}

void SplashView::OnStart() {
    const auto player = FernholdApi::Fernhold::Instance()->Get<FernholdApi::UserMethods>()->CorePlayerData();
    // A player without a name gets an empty one here.
    infoText->SetText(fmt::format("user id: {0}\nuser name: {1}\nversion: {2}", player->GetUserId(),
                                  player->GetUsername().value_or(""), Application::Version()));
}

} // namespace Bramblewick
