/*
 * Starts routines in a RoutineSet, runs frames and reads from the trace which steps were reached.
 * Twice writes before and after a one frame wait, and After writes once whatever it awaits is
 * over, so a missing line shows where a routine was cut off. Stopping is tried from outside, from
 * inside a running step and through the death of an owner.
 */
#include "engine/async/Async.h"
#include "engine/async/Routine.h"
#include "engine/async/WaitingTest.h"

namespace Bramblewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoutineTest : public WaitingTest {
protected:
    // `between` runs in the second step just before the last line, which lets a test throw or
    // destroy things while the routine is running.
    Routine Twice(std::string name, std::function<void()> between = [] {}) {
        _trace.push_back(name + " begins");
        co_await NextFrame();
        between();
        _trace.push_back(name + " ends");
    }

    template <class Awaitable>
    Routine After(Awaitable awaitable) {
        co_await awaitable;
        _trace.push_back("after");
    }

    RoutineSet _routines;
};

TEST_F(RoutineTest, RunsItsFirstStepInTheStartCallAndNestsWithoutLosingAFrame) {
    Routine routine = After(Twice("inner"));
    // Creating a routine runs none of it; the first step waits for Start.
    EXPECT_THAT(_trace, IsEmpty());
    const RoutineHandle handle = _routines.Start(std::move(routine));
    EXPECT_THAT(TakeTrace(), ElementsAre("inner begins"));
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(1);
    // The outer routine goes on in the very frame in which the inner one ends.
    EXPECT_THAT(_trace, ElementsAre("inner ends", "after"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AConditionIsAskedAtOnceAndThenEveryFrame) {
    bool open = true;
    // The condition already holds, so this one ends inside Start, while the While below waits
    // until `open` turns false.
    _routines.Start(After(Until([&] { return open; })));
    _routines.Start(After(While([&] { return open; })));
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("after"));
    open = false;
    RunFrames(1);
    EXPECT_THAT(_trace, ElementsAre("after"));
}

TEST_F(RoutineTest, StoppingTakesTheAwaitedRoutineAlongAndWakesWaitersOfTheHandle) {
    const RoutineHandle stopped = _routines.Start(After(Twice("inner")));
    _routines.Start(After(stopped));
    // The inner routine is stopped too and does not write its end. A stop still counts as an
    // ending for whoever awaits the handle.
    stopped.Stop();
    RunFrames(2);
    EXPECT_THAT(_trace, ElementsAre("inner begins", "after"));
}

TEST_F(RoutineTest, StopAllWakesNobodyInTheSet) {
    // The waiter is in the same set as the routine it awaits, so StopAll must stop it rather than
    // wake it.
    _routines.Start(After(_routines.Start(Twice("first"))));
    _routines.StopAll();
    RunFrames(2);
    EXPECT_THAT(_trace, ElementsAre("first begins"));
}

TEST_F(RoutineTest, ARunningRoutineMayDestroyItsSetAndFinishesOnlyItsStep) {
    auto routines = std::make_unique<RoutineSet>();
    // The set dies in the middle of the inner routine's step. That step still writes "inner ends",
    // but neither the outer routine nor the second one is resumed.
    routines->Start(After(Twice("inner", [&] { routines.reset(); })));
    routines->Start(Twice("second"));
    RunFrames(2);
    EXPECT_THAT(_trace, ElementsAre("inner begins", "second begins", "inner ends"));
}

TEST_F(RoutineTest, AConditionMayStopItsOwnRoutine) {
    int asked = 0;
    _routines.Start(After(Until([&] {
        // Start asks first and the first frame asks again, which stops the set. The true returned
        // after that must not wake the routine, and no third question follows.
        if (++asked == 2) {
            _routines.StopAll();
        }
        return asked >= 2;
    })));
    RunFrames(3);
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(_trace, IsEmpty());
}

TEST_F(RoutineTest, EndsWhenTheOwnerOfAnAwaitedRoutineIsGone) {
    struct Other : Living {
        int Steps = 0;
        Routine Step() {
            co_await NextFrame();
            ++Steps;
        }
    };
    auto other = std::make_unique<Other>();
    const RoutineHandle handle = _routines.Start(After(other->Step()));
    // The inner routine belongs to `other`, not to the set, yet its end must also end the outer
    // one without resuming it.
    other.reset();
    RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(_trace, IsEmpty());
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndTheFrameGoesOnWhileACancellationIsSilent) {
    const CancellationSource source;
    _routines.Start(After(Delay(1, source.Token())));
    _routines.Start(After(Twice("failing", [] { throw std::runtime_error("broken"); })));
    _routines.Start(Twice("next"));
    // Drops the lines written at the start, so that just the effects of the frame are compared.
    TakeTrace();
    source.Cancel();
    RunFrames(1);
    EXPECT_THAT(_trace, ElementsAre(HasSubstr("broken"), "next ends"));
}

} // namespace
} // namespace Bramblewick
