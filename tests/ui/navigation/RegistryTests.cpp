/*
 * Exercises how a view is looked up, created once and replaced after its destruction, and how a
 * callback becomes an awaitable result. Lookups go through a ViewControllerHandle asset or through
 * AsyncNavigation::GetView, and both must lead to the same instance. The failure cases first
 * destroy the template parent or the navigation object and then ask for a view.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "engine/data/Assets.h"
#include "ui/navigation/handles/CallbackCompletionSource.h"
#include "ui/navigation/views/AcceptView.h"
#include "ui/navigation/views/InfoView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using testing::Contains;
using testing::HasSubstr;

using RegistryTest = NavigationTest;

TEST_F(RegistryTest, EveryLookupGivesTheOneInactiveInstanceOfATemplateUntilItIsDestroyed) {
    const auto handle = Assets::Load<ViewControllerHandle>("Navigation/InfoViewHandle");
    // A handle whose template holds another view type gives a null reference, whereas the lookup
    // by name and wrong type further down throws.
    EXPECT_FALSE(handle->View<AcceptView>());
    const Ref<InfoView> view = AsyncNavigation::GetView<InfoView>();
    EXPECT_FALSE(view->Object().Active());
    EXPECT_EQ(handle->View<InfoView>(), view);
    EXPECT_EQ(AsyncNavigation::GetView<ViewController>("InfoView"), view);
    // Three successful lookups by type, handle and name have happened by now, so a single child
    // proves that they shared one instance.
    EXPECT_EQ(Navigation().Object().Find("Views")->ChildCount(), 1);
    EXPECT_THROW(AsyncNavigation::GetView<AcceptView>("InfoView"), std::logic_error);

    // Once the instance is gone, the lookup by name makes a new one, and the other two routes must
    // agree on it.
    DestroyNow(Ref(&view->Object()));
    const Ref<InfoView> second = AsyncNavigation::GetView<InfoView>("InfoView");
    ASSERT_TRUE(second);
    EXPECT_EQ(handle->View<InfoView>(), second);
    EXPECT_EQ(AsyncNavigation::GetView<InfoView>(), second);
}

TEST_F(RegistryTest, ThePushedInstanceIsDrawnAboveTheOthers) {
    // InfoView is looked up first but pushed last, so creation order and push order differ and
    // only the latter can satisfy the tap checks.
    const Ref<InfoView> info = AsyncNavigation::GetView<InfoView>();
    AsyncNavigation::GetView<AcceptView>()->Push().Forget();
    Settle();
    info->Push().Forget();
    Settle();
    EXPECT_TRUE(Player::CanTap("InfoView//Close"));
    EXPECT_FALSE(Player::CanTap("AcceptView//Accept"));
}

TEST_F(RegistryTest, AnInactiveViewIsFoundOnlyThroughAnInstanceCaller) {
    ExpectError("View ScriptedView not present in list, searching for view in all objects.");
    ExpectError("View with name Hidden not present in list");
    MakeView("Hidden");
    EXPECT_FALSE(AsyncNavigation::GetView<ScriptedView>());
    EXPECT_FALSE(AsyncNavigation::GetView<ScriptedView>("Hidden"));

    // The listed child is inactive and is found only because the caller names it in
    // viewsToTrigger.
    const auto caller = Spawn(R"({"components": [{"type": "ViewInstanceCaller", "viewsToTrigger": ["Listed"]}],
        "children": [{"name": "Listed", "active": false, "components": [{"type": "ScriptedView"}]}]})");
    const auto withoutTemplate = Assets::Create<ViewControllerHandle>();
    EXPECT_EQ(withoutTemplate->View<ScriptedView>(), caller->Find("Listed")->Get<ScriptedView>());
    EXPECT_FALSE(withoutTemplate->ViewInstance());
}

TEST_F(RegistryTest, AMissingTemplateParentIsAnErrorRatherThanARecursion) {
    DestroyNow(Navigation().Object().Find("Views"));
    EXPECT_THAT([] { AsyncNavigation::GetView<InfoView>(); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("template parent")));
}

TEST_F(RegistryTest, ADestroyedNavigationIsNeverMadeAgain) {
    // The token has to be taken before the object is destroyed, because it is the object's own
    // destruction that must cancel it.
    const CancellationToken token = Navigation().GetCancellationToken();
    DestroyNow(Ref(&Navigation().Object()));
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_FALSE(AsyncNavigation::GetView<InfoView>());
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("already destroyed on application quit")));
}

TEST_F(RegistryTest, ACallbackCompletionSourceResetsOnEveryWayOut) {
    int resets = 0;
    const CancellationSource source;
    CallbackCompletionSource<int> answered(source.Token());
    answered.OnComplete(3);
    EXPECT_EQ(answered.AsAsync().Result(), 3);

    CallbackCompletionSource<> cancelled(source.Token());
    cancelled.SetReset([&resets] { ++resets; });
    // The temporary dies at the end of this statement, so the Cancel below must no longer reach
    // its reset callback.
    CallbackCompletionSource<>(source.Token()).SetReset([] { ADD_FAILURE() << "reset after its destruction"; });
    source.Cancel();
    // Completing after the cancellation leaves the status at Cancelled, yet the expected count of
    // 2 includes a second reset.
    cancelled.OnComplete();
    EXPECT_EQ(cancelled.AsAsync().Status(), AsyncStatus::Cancelled);
    EXPECT_EQ(resets, 2);
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
