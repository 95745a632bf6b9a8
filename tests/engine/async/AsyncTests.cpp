/*
 * Checks how coroutines start, wait, fail and end, by running frames by hand or settling a
 * CompletionSource. Watch turns the way an operation ended into a line of the trace, which also
 * receives logged failures, so one list shows outcomes and their order. Worker stands for an owner
 * whose death must end its coroutines. Several tests end the runtime themselves or move work to
 * the thread pool.
 */
#include "engine/async/Async.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/WaitingTest.h"
#include "engine/core/Time.h"

#include <thread>

namespace Bramblewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AsyncTest : public WaitingTest {
protected:
    /// Traces how `operation` ended.
    Async<> Watch(std::string name, Async<> operation) {
        try {
            co_await operation;
            _trace.push_back(name + " done");
        } catch (const OperationCancelled&) {
            _trace.push_back(name + " cancelled");
        } catch (const std::exception& failure) {
            _trace.push_back(name + " " + failure.what());
        }
    }

    // Gives up after 100 frames, so a result of 100 means the operation did not end.
    int FramesUntilDone(const Async<>& operation, float seconds) {
        int frames = 0;
        for (; !operation.IsDone() && frames < 100; ++frames) {
            RunFrames(1, seconds);
        }
        return frames;
    }
};

struct Worker : Living {
    int Steps = 0;

    // The frame keeps its own copy of `held`, so the use count tells a test whether the frame has
    // been freed. The increment touches the owner and would be invalid after its death.
    Async<int> Step(Async<> gate, std::shared_ptr<int> held) {
        co_await gate;
        co_return ++Steps + *held;
    }

    // `holder` and `wentOn` are parameters in the coroutine frame and point outside the worker, so
    // they stay usable after the reset has deleted `this`. The awaited operation is already
    // complete, which shows that the owner is checked even when there is nothing to wait for.
    Async<> DestroyItself(std::unique_ptr<Worker>* holder, bool* wentOn) {
        holder->reset();
        co_await Async<>::Completed();
        *wentOn = true;
    }
};

Async<int> Doubled(Async<int> number) {
    co_return 2 * co_await number;
}

Async<> FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

TEST_F(AsyncTest, StartsAtOnceAndGivesItsValueToEveryWaiter) {
    EXPECT_EQ(Doubled(Async<int>::Completed(4)).Result(), 8);

    const CompletionSource<int> source;
    const Async<int> shared = Doubled(source.AsAsync());
    // Both waiters share one result: 5 is doubled to 10 once, then each makes 20 of it inside
    // SetResult. The later SetResult(6) returns false and changes nothing.
    const Async<int> first = Doubled(shared);
    const Async<int> second = Doubled(shared);
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(source.SetResult(5));
    EXPECT_FALSE(source.SetResult(6));
    EXPECT_EQ(first.Result(), 20);
    EXPECT_EQ(second.Result(), 20);
}

TEST_F(AsyncTest, CarriesAnAnyWithoutFlatteningIt) {
    const auto identity = [](std::any value) -> Async<std::any> { co_return value; };
    EXPECT_EQ(std::any_cast<int>(identity(7).Result()), 7);
    // An empty any must arrive as an empty any and not be taken for a missing result.
    EXPECT_FALSE(identity({}).Result().has_value());
}

TEST_F(AsyncTest, ForgettingLogsFailuresButNotCancellations) {
    const CancellationSource source;
    FailAfterAFrame().Forget();
    // Cancelled before the frame runs; its ending leaves no line, so the trace holds just the
    // failure.
    Delay(5, source.Token()).Forget();
    source.Cancel();
    RunFrames(1);
    EXPECT_THAT(_trace, ElementsAre(HasSubstr("broken")));
}

TEST_F(AsyncTest, NeverResumesIntoADestroyedOwner) {
    auto worker = std::make_unique<Worker>();
    const auto held = std::make_shared<int>();
    const CompletionSource<> opens;
    const CompletionSource<> neverOpens;
    Watch("opened", worker->Step(opens.AsAsync(), held)).Forget();
    Watch("stuck", worker->Step(neverOpens.AsAsync(), held)).Forget();

    // Both waits end as cancelled, whether their gate opens later or stays shut. Step is not
    // resumed, and a use count of 1 proves that both frames let go of `held`.
    worker.reset();
    opens.SetResult();
    RunFrames(1);
    EXPECT_THAT(_trace, ElementsAre("opened cancelled", "stuck cancelled"));
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(AsyncTest, EndsAtTheNextWaitWhenItDestroysItsOwner) {
    auto worker = std::make_unique<Worker>();
    bool wentOn = false;
    EXPECT_EQ(worker->DestroyItself(&worker, &wentOn).Status(), AsyncStatus::Cancelled);
    EXPECT_FALSE(wentOn);
}

TEST_F(AsyncTest, AFirstParameterOwnsAFreeCoroutine) {
    auto worker = std::make_unique<Worker>();
    // The wait is a static function, so it has no `this` and its first parameter alone can name
    // the owner. The generic lambda lets the same code run with a raw pointer and with a Ref.
    const auto waitWith = [](auto owner) {
        struct Free {
            static Async<> Wait(decltype(owner)) { co_await Seconds(10); }
        };
        return Free::Wait(owner);
    };
    const Async<> byPointer = waitWith(worker.get());
    const Async<> byRef = waitWith(Ref<Worker>(worker.get()));
    // An empty Ref means no owner, so this wait stays pending when the worker dies.
    const Async<> byNone = waitWith(Ref<Worker>());
    worker.reset();
    RunFrames(1);
    EXPECT_EQ(byPointer.Status(), AsyncStatus::Cancelled);
    EXPECT_EQ(byRef.Status(), AsyncStatus::Cancelled);
    EXPECT_EQ(byNone.Status(), AsyncStatus::Pending);
}

TEST_F(AsyncTest, TheRuntimesEndDropsWhatIsLeftWithoutResumingIt) {
    Worker worker;
    const auto held = std::make_shared<int>();
    Watch("waiter", worker.Step(Delay(10), held)).Forget();
    // The frames are freed, as the use count shows, yet Watch gets no chance to write even a
    // cancellation.
    _runtime.reset();
    EXPECT_THAT(_trace, IsEmpty());
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(AsyncTest, DelaysCountGameTimeAndLastAtLeastOneFrame) {
    // A delay of zero still takes one frame, as does one shorter than the frame.
    EXPECT_EQ(FramesUntilDone(Delay(0), 0.1f), 1);
    EXPECT_EQ(FramesUntilDone(DelayMilliseconds(10), 0.1f), 1);
    EXPECT_EQ(FramesUntilDone(Delay(0.5), 1 / 60.0f), 30);
    // Ten steps of 0.01 must add up to 0.1 in spite of float rounding; an eleventh frame would be
    // a failure.
    EXPECT_EQ(FramesUntilDone(Delay(0.1f), 0.01f), 10);
    EXPECT_THROW(Delay(-1).Result(), std::out_of_range);

    Time::SetScale(0.5f);
    // At half speed a frame of 0.1 seconds counts as 0.05, so one second takes 20 frames. At scale
    // zero the count runs into the limit of 100.
    EXPECT_EQ(FramesUntilDone(Delay(1), 0.1f), 20);
    Time::SetScale(0);
    EXPECT_EQ(FramesUntilDone(Delay(0.01), 0.1f), 100);
}

TEST_F(AsyncTest, AWaitBegunEarlyInAFrameEndsInTheChosenPhaseOfTheNext) {
    const auto wait = [](Trace* trace, std::string name, FramePhase phase) -> Async<> {
        co_await NextFrame(phase);
        trace->push_back(name + std::to_string(Time::Frame()));
    };
    const Living owner;
    // The waits begin in the Input phase of frame 1. Even the one for LateUpdate must not end in
    // that same frame, and the order of the endings follows the phases, not the order of the
    // calls.
    _runtime->AddFrameStep(FramePhase::Input, &owner, [&] {
        if (Time::Frame() == 1) {
            wait(&_trace, "late ", FramePhase::LateUpdate).Forget();
            wait(&_trace, "early ", FramePhase::EarlyUpdate).Forget();
        }
    });
    RunFrames(3);
    EXPECT_THAT(_trace, ElementsAre("early 2", "late 2"));
}

TEST_F(AsyncTest, WhenAllKeepsOrderAndEndsAtTheFirstFailure) {
    const CompletionSource<int> slow;
    // The second operation is complete before the first, yet the values come in the order of the
    // list.
    const auto all = WhenAll(std::vector{slow.AsAsync(), Async<int>::Completed(2)});
    slow.SetResult(1);
    EXPECT_THAT(all.Result(), ElementsAre(1, 2));
    EXPECT_TRUE(WhenAll(std::vector<Async<>>()).IsDone());

    // The failure ends the whole at once, though the ten second delay is still pending.
    Watch("all", WhenAll(Delay(10), FailAfterAFrame())).Forget();
    RunFrames(1);
    EXPECT_THAT(_trace, ElementsAre("all broken"));
}

TEST_F(AsyncTest, WhenAnyNamesTheWinnerAndReportsOnlyTheFailuresOfLosers) {
    // Two operations are already complete, and the lower index, 1, wins. With an empty list there
    // is no winner to name, so that is an error.
    EXPECT_EQ(WhenAny(Delay(1), Async<int>::Completed(9), Async<>::Completed()).Result(), 1);
    EXPECT_THROW((void)WhenAny(std::vector<Async<>>()).Result(), std::invalid_argument);

    const CancellationSource race;
    const CompletionSource<> click;
    const Async<int> winner = WhenAny(Delay(1, race.Token()), FailAfterAFrame(), click.AsAsync());
    // The click settles the race as index 2. After that the cancelled delay leaves no trace, while
    // the failure of the other loser is still logged.
    click.SetResult();
    race.Cancel();
    RunFrames(1);
    EXPECT_EQ(winner.Result(), 2);
    EXPECT_THAT(_trace, ElementsAre(HasSubstr("broken")));
}

TEST_F(AsyncTest, AWaitForAnEventMissesTheRaiseItBeganIn) {
    const auto count = [](Event<int>* event, CancellationToken token, std::vector<int>* seen) -> Async<> {
        while (true) {
            // Raise resumes the loop, which at once waits again during that same dispatch. The new
            // wait must not see the value being raised, or 1 would be recorded again.
            seen->push_back(co_await NextRaise(*event, token));
        }
    };
    Event<int> event;
    const CancellationSource source;
    std::vector<int> seen;
    const Async<> counting = count(&event, source.Token(), &seen);
    event.Raise(1);
    event.Raise(2);
    source.Cancel();
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_EQ(counting.Status(), AsyncStatus::Cancelled);
    // Cancelling must also take the waiting handler out of the event.
    EXPECT_TRUE(event.Empty());
}

TEST_F(AsyncTest, CancellationRunsCallbacksAtOnceThroughLinks) {
    const CancellationSource parent;
    // The two linked sources are temporaries, so the links must carry the cancellation on after
    // both handles are gone.
    const CancellationToken grandchild =
        CancellationSource::Linked(CancellationSource::Linked(parent.Token()).Token()).Token();
    const auto disposed = CancellationSource::Linked(parent.Token());
    disposed.Dispose();

    CancellationRegistration later;
    const auto first = grandchild.Register([&] {
        _trace.push_back("first");
        // Takes out a callback while the cancellation is running, before its turn has come.
        later.Dispose();
    });
    later = grandchild.Register([&] { _trace.push_back("taken out"); });
    // The owner dies at the end of this statement, so its callback must not run.
    grandchild.Register(std::make_unique<Living>().get(), [&] { _trace.push_back("owner gone"); });
    Watch("wait", WhenCancelled(grandchild)).Forget();

    parent.Cancel();
    parent.Cancel();
    // Registering on a token that is already cancelled runs the callback at once.
    grandchild.Register([&] { _trace.push_back("too late"); }).Detach();
    EXPECT_THAT(_trace, ElementsAre("first", "wait done", "too late"));
    EXPECT_FALSE(disposed.IsCancelled());
    // A default token may be among the links and does not get in the way.
    EXPECT_TRUE(CancellationSource::Linked({CancellationToken(), parent.Token()}).IsCancelled());
}

TEST_F(AsyncTest, PoolWorkRunsElsewhereAndContinuesOnTheMainThread) {
    const auto work = [](CancellationToken go) -> Async<bool> {
        const bool workedOnMain = co_await RunOnPool([go] {
            // Blocks a pool thread until the second job cancels the token, so the test needs at
            // least two pool threads to finish.
            go.BlockUntilCancelled();
            return Runtime::OnMainThread();
        });
        co_return !workedOnMain && Runtime::OnMainThread();
    };
    const CancellationSource go;
    const Async<bool> blocked = work(go.Token());
    const Async<> failing = RunOnPool([go] {
        go.Cancel();
        throw std::range_error("broken");
    });
    // The continuation after the pool work has to run on this thread, so the loop keeps running
    // frames while it waits.
    while (!blocked.IsDone() || !failing.IsDone()) {
        std::this_thread::yield();
        RunFrames(1);
    }
    EXPECT_TRUE(blocked.Result());
    EXPECT_THROW(failing.Result(), std::range_error);
}

TEST_F(AsyncTest, TheRuntimesEndWakesBlockedPoolWork) {
    bool woke = false;
    RunOnPool([&woke](const CancellationToken& runtimeEnding) {
        runtimeEnding.BlockUntilCancelled();
        woke = true;
    }).Forget();
    // `woke` is a plain bool read straight after the reset, so the runtime's end must wait for the
    // pool work to finish and not just wake it.
    _runtime.reset();
    EXPECT_TRUE(woke);
}

} // namespace
} // namespace Bramblewick
