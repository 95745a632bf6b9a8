/*
 * Builds promise chains, settles their source by hand and checks which steps ran and in what
 * order. Steps run inside the Resolve or Reject call, so most checks follow it without a frame in
 * between. Awaited bridges a promise to a coroutine, so that cancellation and thrown reasons can
 * be read from an Async.
 */
#include "engine/async/Async.h"
#include "engine/async/Promise.h"
#include "engine/async/WaitingTest.h"

namespace Bramblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PromiseTest = WaitingTest;

Async<int> Awaited(Promise<int> promise) {
    co_return co_await promise;
}

TEST_F(PromiseTest, ADroppedChainRunsInsideTheSettlingCallAndWaitsForReturnedPromises) {
    const Promise<int> first;
    const Promise<std::string> second;
    // Nothing keeps the promises between the steps, so the chain itself must stay alive until
    // `first` settles. The second step returns a promise, and what follows waits for that one:
    // Resolve(1) traces just "2".
    first.Then([](int number) { return number + 1; })
        .Then([&](const int& number) {
            _trace.push_back(std::to_string(number));
            return second;
        })
        .Then([&](const std::string& text) { _trace.push_back(text); })
        .Done([&] { _trace.push_back("done"); });

    first.Resolve(1);
    // A promise settles once; this call neither throws nor runs the chain again.
    first.Resolve(5);
    EXPECT_THAT(TakeTrace(), ElementsAre("2"));
    second.Resolve("text");
    EXPECT_THAT(_trace, ElementsAre("text", "done"));
    EXPECT_TRUE(first.WithoutValue().IsResolved());
}

TEST_F(PromiseTest, AThrowRejectsAndOnlyACatchStepWithAValueRecovers) {
    // The second handler of a Then is not asked about a throw from the first, so "sibling" is not
    // traced. The first Catch sees the reason but returns no int, so the chain stays rejected and
    // skips the next Then. Finally runs either way, and the last Catch supplies 7.
    const auto recovered =
        Promise<>::Resolved()
            .Then([]() -> int { throw std::range_error("broken"); }, [&] { _trace.push_back("sibling"); })
            .Catch([&](const std::exception& reason) { _trace.push_back(reason.what()); })
            .Then([&](int) { return 1; })
            .Finally([&] { _trace.push_back("finally"); })
            .Catch([](std::exception_ptr) { return 7; });
    EXPECT_EQ(recovered.Value(), 7);
    EXPECT_THAT(TakeTrace(), ElementsAre("broken", "finally"));

    const auto rejected = Promise<>::Rejected(std::range_error("unhandled"));
    EXPECT_TRUE(rejected.Catch([] { return Promise<>::Resolved(); }).IsResolved());
    // A chain that ends rejected behind Done writes nothing to the log.
    rejected.Done([] {});
    RunFrames(1);
    EXPECT_THAT(_trace, IsEmpty());
}

TEST_F(PromiseTest, AllKeepsOrderAndRejectsAtTheFirstRejection) {
    const Promise<int> slow;
    const auto all = Promise<int>::All({slow, Promise<int>::Resolved(2)});
    slow.Resolve(1);
    EXPECT_THAT(all.Value(), ElementsAre(1, 2));
    EXPECT_TRUE(Promise<>::All({}).IsResolved());

    const Promise<int> failing;
    // The first promise stays unsettled, so the rejection alone must settle the whole.
    const auto failed = Promise<int>::All({Promise<int>(), failing});
    failing.Reject(std::range_error("broken"));
    EXPECT_THROW((void)failed.Value(), std::range_error);
}

TEST_F(PromiseTest, AChainEndsAtAStepWhoseOwnerIsGone) {
    auto owner = std::make_unique<Living>();
    const Promise<int> promise;
    // Both steps take the owner's address while it is still alive, and the first step then
    // destroys it. The second is dropped, and this counts as neither success nor rejection: Catch
    // and Finally are passed over and the waiter is cancelled.
    const Async<int> waiter = Awaited(promise.Then(owner.get(), [&] { owner.reset(); })
                                          .Then(owner.get(), [] { return 1; })
                                          .Catch([&] { _trace.push_back("catch"); })
                                          .Finally([&] { _trace.push_back("finally"); }));
    promise.Resolve(1);
    EXPECT_EQ(waiter.Status(), AsyncStatus::Cancelled);
    EXPECT_THAT(_trace, IsEmpty());
}

TEST_F(PromiseTest, AwaitingYieldsTheValueOrThrowsTheReason) {
    EXPECT_EQ(Awaited(Promise<int>::Resolved(3)).Result(), 3);
    const Promise<int> promise;
    const Async<int> waiter = Awaited(promise);
    // The coroutine is already waiting here, unlike the one above whose promise was settled
    // beforehand.
    promise.Reject(std::range_error("broken"));
    EXPECT_THROW((void)waiter.Result(), std::range_error);
}

} // namespace
} // namespace Bramblewick
