/*
 * Checks how futures deliver their outcome and how the dispatcher hands work to the main thread.
 * The fixture puts one Dispatcher in the scene and makes one pending future, and the callbacks
 * write into Calls, so order, repetition and thread can be read from a single list.
 */
#include "engine/scene/SceneObject.h"
#include "helpcenter/async/Future.h"
#include "support/engine/EngineTest.h"

#include <thread>

namespace Bramblewick::JovCenterTool {
namespace {

using namespace testing;

class FutureTest : public EngineTest {
protected:
    FutureCallback<int> Note(std::string name) {
        // Off the main thread the name is replaced, so a matching list also proves where the
        // callbacks ran.
        return [this, name](IFuture<int>&) { Calls.push_back(Runtime::OnMainThread() ? name : "off the main thread"); };
    }

    Ref<Dispatcher> Host = SceneObject::Create("Host")->Add<Dispatcher>();
    FuturePtr<int> Result = std::make_shared<Future<int>>();
    std::vector<std::string> Calls;
};

TEST_F(FutureTest, CallsEachCallbackOfItsOutcomeOnceAndCompletesOnlyOnce) {
    const FutureCallback<int> twice = Note("success");
    Result->OnSuccess(twice).OnSuccess(twice).OnError(Note("error")).OnComplete(Note("complete"));
    EXPECT_THROW(Result->Value(), std::logic_error);
    Result->Assign(3);
    Result->OnSuccess(Note("late")).OnError(Note("late error"));
    EXPECT_THAT(Calls, ElementsAre("success", "complete", "late"));
    EXPECT_THROW(Result->Assign(4), std::logic_error);
    EXPECT_THROW(Result->Fail(nullptr), std::logic_error);
    EXPECT_EQ(Result->Value(), 3);
}

TEST_F(FutureTest, AFailureOnThePoolReachesTheMainThread) {
    Result->OnSuccess(Note("success")).OnComplete(Note("complete"));
    Result->Process([]() -> int { throw std::runtime_error("no"); });
    // The first Process claims the future, so a second one throws whether or not the first has
    // finished.
    EXPECT_THROW(Result->Process([] { return 1; }), std::logic_error);
    ASSERT_TRUE(WaitUntil([this] { return !Calls.empty(); }));
    EXPECT_THAT(Calls, ElementsAre("complete"));
    EXPECT_EQ(MessageOf(Result->Error()), "no");
}

TEST_F(FutureTest, ABlockedCallerReturnsWhenItsActionThrowsOrTheDispatcherGoes) {
    ExpectError("thrown in the drain");
    ExpectError("No Dispatcher exists in the scene.");
    EXPECT_FALSE(SceneObject::Create("Second")->Add<Dispatcher>());

    std::atomic<bool> drained = false;
    std::jthread worker([&] {
        Dispatcher::Invoke([] { throw std::runtime_error("thrown in the drain"); });
        Dispatcher::Invoke([this] { Calls.emplace_back("ran"); });
        // Raised before the last Invoke, which may still be blocked when the Host is destroyed. If
        // destruction did not release it, join would hang.
        drained = true;
        Dispatcher::Invoke([] {});
    });
    EXPECT_TRUE(WaitUntil([&] { return drained.load(); }));
    DestroyNow(Ref<Component>(Host));
    worker.join();
    // With no dispatcher left the action is dropped, so Calls keeps just the entry made earlier.
    Dispatcher::InvokeAsync([this] { Calls.emplace_back("dropped"); });
    EXPECT_THAT(Calls, ElementsAre("ran"));
}

} // namespace
} // namespace Bramblewick::JovCenterTool
