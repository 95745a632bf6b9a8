/*
 * Builds views whose transitions can be made to fail and whose behaviour can be replaced, and
 * places them in the navigation's tree. Each transition first awaits FailIfAsked and then the one
 * of AnimationViewController, so a failing one stops before the real transition begins. The
 * constructor registers the types that MakeView names in its JSON.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "ui/navigation/Registration.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

ViewController& ScriptedView::Setup(const ViewData& data) {
    Data = data;
    return *this;
}

// The name is taken by value, so the coroutine owns it. With FailingTransition set to "Hide", Hide
// throws "Hide broke" and the other three run as usual.
Async<> ScriptedView::FailIfAsked(std::string transition) const {
    if (transition == FailingTransition) {
        throw std::runtime_error(transition + " broke");
    }
    co_return;
}

Async<> ScriptedView::Show() {
    co_await FailIfAsked("Show");
    co_await AnimationViewController::Show();
}

Async<> ScriptedView::Hide() {
    co_await FailIfAsked("Hide");
    co_await AnimationViewController::Hide();
}

Async<> ScriptedView::Suspend() {
    co_await FailIfAsked("Suspend");
    co_await AnimationViewController::Suspend();
}

Async<> ScriptedView::Resume() {
    co_await FailIfAsked("Resume");
    co_await AnimationViewController::Resume();
}

void ScriptedView::Opens(const Ref<ViewController>& child) {
    // OpenAndWait takes the child by value, so a running coroutine keeps its own reference even if
    // Script is replaced meanwhile.
    Script = [this, child] { return OpenAndWait(child); };
}

Async<std::any> ScriptedView::OpenAndWait(Ref<ViewController> child) {
    co_await child->Push();
    co_await WaitForPop();
    co_return {};
}

NavigationTest::NavigationTest() {
    RegisterNavigationTypes();
    TypeRegistry::Add<ScriptedView>("ScriptedView");
}

std::string NavigationTest::Stack() {
    return Text::Join(Navigation().GetStackNames(), "/");
}

Ref<ScriptedView> NavigationTest::MakeView(const std::string& name, Clips clips) {
    // Doubled braces come out as single ones. This part is formatted on its own, where {0} becomes
    // true or false, and is then passed as an argument, so its braces are not read a second time.
    constexpr const char* Animated = R"(, "animation": ".", "animationProperties": {{"animationBlocksTransition": {0},
        "showAnimationClip": "clips/StockPopupShow", "hideAnimationClip": "clips/StockPopupHide"}})";
    const std::string json = fmt::format(
        R"({{"name": "{0}", "template": "Navigation/Popup", "active": false, "components": [{{"type": "ScriptedView" {1}}}]}})",
        name, clips == Clips::None ? "" : fmt::format(Animated, clips == Clips::Blocking));
    return Spawn(json, Navigation().Object().Find("Views"))->Get<ScriptedView>();
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
