/*
 * Runs task containers end to end: a JSON asset is written, a player logs in, reports are made
 * through a behaviour handle, and progress, notifications and saves are checked. Start() writes
 * the container and ends in OnRestarted(), which wires the task module to a store backed by
 * preferences. Initialize() has to run after Start() and again after a restart, as it turns the
 * saved record into running tasks. The fixture's own counters live through a restart, while
 * progress returns through that record.
 */
#include "engine/core/Clock.h"
#include "engine/data/Assets.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "support/backend/core/BackendTest.h"
#include "tasks/Registration.h"
#include "tasks/TaskMethods.h"
#include "tasks/containers/TimedTasksContainer.h"

#include <set>

namespace Bramblewick::JOVTasks {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;
using Json = nlohmann::ordered_json;
using Ids = std::vector<std::string>;

/// Only what was saved survives a restart.
class PreferenceStore : public Living, public ITaskManager {
public:
    void InitializeTasks() override {}

    std::shared_ptr<ContainerRecord> LoadUserData(const std::string& id) override {
        // operator[] adds an empty pointer for an unknown id, and the reference lets the block
        // below fill that slot. Later calls in the same run share the one record, saved or not.
        auto& record = _live[id];
        if (!record) {
            const auto saved = Preferences::FindString(id);
            record = std::make_shared<ContainerRecord>(saved ? FromJson<ContainerRecord>(*saved) : ContainerRecord(id));
        }
        return record;
    }

    void SaveUserData(const std::shared_ptr<ContainerRecord>& data) override {
        _live[data->ContainerId] = data;
        Preferences::SetString(data->ContainerId, ToJson(*data));
        ++Saves;
    }

    int Saves = 0;

private:
    std::map<std::string, std::shared_ptr<ContainerRecord>> _live;
};

/// A definition with one counter, fed by the handle "Visit". The two objects are laid over it and over its counter.
Json Definition(const std::string& id, int target = 1, const Json& members = Json::object(),
                const Json& counterMembers = Json::object()) {
    Json counter{{"BehaviourHandleId", "Visit"}, {"TargetValue", target}};
    // Members of the same name are replaced and others added: a Filter joins the counter, while a
    // BehaviourHandleId of "Other" takes the place of "Visit" and cuts the task off from that
    // handle.
    counter.update(counterMembers);
    Json definition{{"TaskConfig", {{"TaskId", id}, {"TrackedValues", Json::array({counter})}}}};
    definition.update(members);
    return definition;
}

std::vector<Json> Numbered(int count) {
    std::vector<Json> definitions;
    for (int i = 0; i < count; ++i) {
        definitions.push_back(Definition(fmt::format("t{0}", i)));
    }
    return definitions;
}

class TasksTest : public LocalBackendTest {
protected:
    // The settings describe a container other than "Goals", which therefore runs on its own
    // values. A test that needs different settings replaces the property before Start(), which
    // logs in.
    TasksTest() {
        RegisterTaskTypes();
        Server.SetProperty("TasksConfig", R"({"TimedTasksContainers": [{"ContainerId": "Other"}]})");
    }

    /// Logs in with a container "Goals" of that type, in which the flags named are set.
    void Start(const std::string& type, const Ids& flags, const std::vector<Json>& definitions,
               Json container = Json::object()) {
        container["type"] = type;
        for (const std::string& flag : flags) {
            container[flag] = true;
        }
        for (const Json& definition : definitions) {
            container["_localTaskList"].push_back({{"TaskData", definition}});
        }
        WriteAsset("data/Goals.json", container.dump());
        OnRestarted();
    }

    // Called by Start() and again on a restart, because the wiring does not outlive one.
    // _completed and _updates belong to the fixture, so they go on counting across restarts.
    void OnRestarted() override {
        Server.SetTime(Clock::UtcNow().UnixMilliseconds());
        LogIn({.Extra = {"Tasks/TaskMethods"}});
        Assets::Create<TaskBehaviourHandle>("Visit");
        Tasks().TaskManager = &Store();
        // Added ahead of the tests' own handlers, so when one of those makes a nested report, the
        // outer completion is recorded before the nested one.
        Tasks().OnTaskCompleted.Add(&Store(), [this](const TaskData& task) { _completed.push_back(task.TaskId()); });
        Tasks().OnTaskProgressUpdated.Add(&Store(), [this] { ++_updates; });
    }

    void RestartOn(DateTime utc) { Restart(utc - Clock::UtcNow()); }

    static PreferenceStore& Store() { return Service<PreferenceStore>(); }
    static TaskMethods& Tasks() { return Module<TaskMethods>(); }
    static BaseTasksContainers& Goals() { return *Assets::Load<BaseTasksContainers>("Goals"); }
    static TaskBehaviourHandle& Visit() { return *Assets::Load<TaskBehaviourHandle>("Visit"); }
    static ContainerRecord& Record() { return *Store().LoadUserData("Goals"); }
    static int Value(const std::string& id) { return Goals().GetProgress(id)->Values.at(0); }

    static Ids Active(bool all = false) {
        Ids ids;
        std::ranges::transform(Goals().GetActiveTasks(all), std::back_inserter(ids), &TaskData::TaskId);
        return ids;
    }

    Ids _completed;
    int _updates = 0;
};

// With a target of 5, AtMost accepts 4 but not 5, whereas AtLeast includes its bound. The value 7
// names none of these types and matches nothing.
TEST(TrackedTaskValueTest, AtMostIsStrict) {
    const auto around = [](TaskTargetType type) {
        const TrackedTaskValue counter{.TargetValue = 5, .TargetType = type};
        return std::array{counter.Matches(4), counter.Matches(5), counter.Matches(6)};
    };
    EXPECT_THAT(around(TaskTargetType::Equal), ElementsAre(false, true, false));
    EXPECT_THAT(around(TaskTargetType::AtLeast), ElementsAre(false, true, true));
    EXPECT_THAT(around(TaskTargetType::AtMost), ElementsAre(true, false, false));
    EXPECT_THAT(around(TaskTargetType{7}), ElementsAre(false, false, false));
}

// Filters are split at commas without trimming, so "a, b" holds "a" and " b", and the report "b"
// misses it. With MatchAllFilters, the reported entries found in the filter are counted and
// compared with its length: for "a,b" the report "a,a" gives 2 and passes, while "a,a,b" gives 3
// and fails. The blank filter of "open" lets each report through.
TEST_F(TasksTest, FiltersAreNotTrimmedAndCountRepeats) {
    Start("TasksContainer", {"EnableAllTasks"},
          {Definition("open", 99, {{"Name", "Any"}}, {{"Filter", " "}}),
           Definition("any", 99, Json::object(), {{"Filter", "a, b"}}),
           Definition("all", 99, Json::object(), {{"Filter", "a,b"}, {"MatchAllFilters", true}}),
           Definition("deaf", 99, Json::object(), {{"BehaviourHandleId", "Other"}})});
    Goals().Initialize();
    const std::pair<std::string, Ids> cases[] = {{"", {"open"}},
                                                 {"A", {"open"}},
                                                 {"b", {"open"}},
                                                 {" b", {"open", "any"}},
                                                 {"a", {"open", "any"}},
                                                 {"b,a", {"open", "any", "all"}},
                                                 {"a,b,c", {"open", "any", "all"}},
                                                 {"a,a", {"open", "any", "all"}},
                                                 {"a,a,b", {"open", "any"}}};
    int mark = 0;
    for (const auto& [filter, expected] : cases) {
        // Each report sets a new, higher number, so a counter equal to mark was reached by this
        // very report and a skipped one still holds less. Nine reports stay far below the target
        // of 99, so no task completes.
        Visit().SetValue(++mark, filter);
        Ids reached = Active();
        std::erase_if(reached, [mark](const std::string& id) { return Value(id) != mark; });
        EXPECT_EQ(reached, expected) << filter;
    }
    EXPECT_EQ(_updates, mark);
}

TEST_F(TasksTest, ALadderCountsOneRungAtATimeAndSurvivesARestart) {
    Start("TasksContainer", {"EnableAllTasks", "LadderTasks"},
          {Definition("a1", 2, {{"LadderGroup", "A"}}, {{"Filter", "shop"}}),
           Definition("a2", 5, {{"LadderGroup", "A"}}, {{"FromValue", 1}}), Definition("c", 99, {{"Priority", 3}})});
    Goals().Initialize();
    EXPECT_THAT(Active(), ElementsAre("c", "a1"));
    // Three of the four reports pass a1's filter: it completes at 2, is announced once and still
    // counts on to 3 until collected. a2 has no filter, yet stays at its FromValue of 1, because
    // its turn on the ladder has not come.
    for (const char* screen : {"shop", "bank", "shop", "shop"}) {
        Visit().AddValue(1, screen);
    }
    EXPECT_THAT(_completed, ElementsAre("a1"));
    EXPECT_EQ(Value("a1"), 3);
    EXPECT_EQ(Value("a2"), 1);

    // Collecting a1 gives a2 its turn, and the report takes it from 1 to 3. No explicit save
    // precedes the restart, so finding 3 afterwards shows that reporting saves.
    Goals().TaskCollected("a1");
    Visit().AddValue(2);
    Restart();
    Goals().Initialize();
    EXPECT_THAT(Active(), ElementsAre("c", "a2"));
    EXPECT_THAT(Active(true), ElementsAre("c", "a1", "a2"));
    EXPECT_EQ(Value("a2"), 3);

    // 3 plus the largest int wraps round to -2147483646 instead of stopping at the maximum.
    Visit().AddValue(std::numeric_limits<int>::max());
    EXPECT_LT(Value("a2"), 0);
}

// The handler runs before Completed is set, and its report arrives while the outer one is still
// being handled. Three reports are made in all, the outer one and one per completion, so "third"
// ends at 3. "first" must be announced once even though it is not yet marked when the nested
// report comes in.
TEST_F(TasksTest, ACompletionHandlerMayCollectAndReport) {
    Start("TasksContainer", {"EnableAllTasks", "ClearFinishedTasks"},
          {Definition("first"), Definition("second", 2), Definition("third", 9)});
    Goals().Initialize();
    Tasks().OnTaskCompleted.Add(&Store(), [](const TaskData& task) {
        EXPECT_FALSE(Goals().GetProgress(task)->Completed);
        Visit().AddValue(1);
        Goals().TaskCollected(task);
    });
    Visit().AddValue(1);
    EXPECT_THAT(_completed, ElementsAre("first", "second"));
    EXPECT_THAT(Active(), ElementsAre("third"));
    EXPECT_EQ(Value("third"), 3);
}

// Clear() takes away the progress while the report is still being handled; the report must end
// without putting anything back into the emptied container.
TEST_F(TasksTest, ACompletionHandlerMayClearTheContainer) {
    Start("TasksContainer", {"EnableAllTasks"}, {Definition("first"), Definition("second", 2)});
    Goals().Initialize();
    Tasks().OnTaskCompleted.Add(&Store(), [](const TaskData&) { Goals().Clear(); });
    Visit().AddValue(1);
    EXPECT_THAT(_completed, ElementsAre("first"));
    EXPECT_THAT(Active(), testing::IsEmpty());
}

// Four calls notify and save: the first for t0, the first for the whole list, which marks t1 and
// t2 in one go, and both collecting calls, even the one for an unknown id. Repeated presenting and
// the id "t", a mere prefix of real ids, change nothing and stay silent.
TEST_F(TasksTest, PresentingNotifiesOnlyOfChangesAndCollectingAlways) {
    Start("TasksContainer", {"EnableAllTasks"}, Numbered(3));
    Goals().Initialize();
    Store().Saves = 0;
    Goals().TaskPresented("t0");
    Goals().TaskPresented("t0");
    Goals().TaskPresented("t");
    Goals().TaskPresented(Goals().GetActiveTasks());
    Goals().TaskPresented(Goals().GetActiveTasks());
    Goals().TaskCollected("unknown");
    Goals().TaskCollected(Goals().GetTask(Ids{"t1", "unknown"}));
    EXPECT_EQ(_updates, 4);
    EXPECT_EQ(Store().Saves, 4);
    EXPECT_TRUE(Goals().GetProgress("t2")->Presented);
    EXPECT_TRUE(Goals().GetProgress("t1")->Collected);

    Goals().StartNewTask(*Goals().GetTaskConfig("t2"));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("Task with id t2 already in progress."));
    Goals().RemoveTask(Ids{"t0", "t1"});
    EXPECT_THAT(Active(), ElementsAre("t2"));
    Goals().Clear();
    Goals().Initialize();
    EXPECT_THAT(Active(), SizeIs(3));
}

TEST_F(TasksTest, InitializingDropsStaleDuplicatedAndCollectedProgress) {
    Start("TasksContainer", {"ClearFinishedTasks"}, Numbered(3));
    // Has to be written before the first load, because the store keeps the live record from then
    // on. The entries cover an id without a definition, a second t1, a null and a collected task.
    Preferences::SetString("Goals", R"({"ContainerId": "Goals", "BlackList": ["gone", "t0"], "TaskProgress": [
        {"TaskId": "t1", "Values": [7]}, {"TaskId": "gone"}, {"TaskId": "t0"}, {"TaskId": "t1", "Values": [8]}, null,
        {"TaskId": "t2", "Collected": true}]})");
    ExpectError("Task config not found for progress id: gone");
    ExpectError("Duplicated tasks in task progress list. Removing duplicate t1.");
    Goals().Initialize();
    // The second run starts from what the first one saved, so the checks below see the stored
    // result and not just a repair in memory.
    Restart();
    Goals().Initialize();
    // The saved order wins over that of the definitions, and the first t1 entry, with 7, is the
    // one kept. t2 was collected and goes because of ClearFinishedTasks; "gone" also leaves the
    // black list, having no definition.
    EXPECT_THAT(Active(), ElementsAre("t1", "t0"));
    EXPECT_EQ(Value("t1"), 7);
    EXPECT_THAT(Record().BlackList, ElementsAre("t0"));
}

TEST_F(TasksTest, TheServerReplacesAndAddsTasksAndASecondInitializeCountsNothingTwice) {
    // Two of the five served tasks are taken: "new" is added, and t1 replaces the local one,
    // raising its target from 1 to 50. "foreign" belongs to another container, "bare" has no data,
    // and the data of "askew" carries a different id.
    const auto served = [](const char* id, const Json& data, const char* container = "Goals") {
        return Json{{"ContainerId", container}, {"TaskId", id}, {"TaskData", data}};
    };
    const Json config{{"TimedTasksContainers", {{{"ContainerId", "Goals"}, {"AmountOfTasks", 4}}}},
                      {"ServerDefinedTasks",
                       {served("new", Definition("new", 9, {{"ObjectData", {1}}})), served("t1", Definition("t1", 50)),
                        served("foreign", Definition("foreign"), "Other"), served("bare", nullptr),
                        served("askew", Definition("else"))}}};
    Server.SetProperty("TasksConfig", config.dump());
    ExpectError("Skipping the server-defined task bare");
    ExpectError("Skipping the server-defined task askew");
    Start("TimedTasksContainer", {}, Numbered(3));
    Goals().Initialize();
    Goals().Initialize();

    EXPECT_THAT(Active(), testing::UnorderedElementsAre("t0", "t1", "t2", "new"));
    EXPECT_EQ(static_cast<TimedTasksContainer&>(Goals()).BlackListSize, 5);
    EXPECT_THAT(Logged(LogLevel::Info),
                testing::IsSupersetOf({"Task modified from Calvesto: t1", "Task added from Calvesto: new"}));
    // One report must count once although Initialize() ran twice, so the container may not listen
    // twice. t1 stays open because of its served target of 50.
    Visit().AddValue(1);
    EXPECT_EQ(Value("new"), 1);
    EXPECT_THAT(_completed, testing::UnorderedElementsAre("t0", "t2"));
}

// Initialize() starts the task but gives up before the container listens, so t0 stays at 0 after
// the report. One update is notified all the same.
TEST_F(TasksTest, WithoutSettingsTasksStartButHearNoReports) {
    Server.SetProperty("TasksConfig", "{}");
    Start("TasksContainer", {"EnableAllTasks"}, Numbered(1));
    ExpectError("No settings available in TaskMethods. Abort Initialize() BaseTaskContainer.");
    Goals().Initialize();
    Visit().AddValue(1);
    EXPECT_EQ(Value("t0"), 0);
    EXPECT_EQ(_updates, 1);
}

TEST_F(TasksTest, MisconfigurationIsNamed) {
    Start("TasksContainer", {}, {Definition("same"), Definition("same")});
    EXPECT_THAT([] { Goals().Initialize(); }, ThrowsMessage<std::logic_error>(HasSubstr("same twice")));
    Tasks().TaskManager = nullptr;
    EXPECT_THAT([] { Goals().Clear(); }, ThrowsMessage<std::logic_error>(HasSubstr("TaskManager")));
}

TEST_F(TasksTest, AReportWithoutTheModuleIsOnlyLogged) {
    LogIn();
    ExpectError("not found!");
    Assets::Create<TaskBehaviourHandle>()->AddValue(1);
}

// ClearFinishedTasks drops the progress of t1, and EnableAllTasks starts tasks without being
// asked, so the saved record has to remember the collected id in some other way.
TEST_F(TasksTest, APlainContainerNeverRestartsACollectedTask) {
    Start("TasksContainer", {"EnableAllTasks", "ClearFinishedTasks"}, Numbered(2));
    Goals().Initialize();
    Restart();
    Goals().Initialize();
    Goals().TaskCollected("t1");
    Restart();
    Goals().Initialize();
    EXPECT_THAT(Active(), ElementsAre("t0"));
}

TEST_F(TasksTest, AOneshotContainerExpiresForGood) {
    Start("OneshotTasksContainer", {"EnableAllTasks", "AutoEnable"}, {Definition("long"), Definition("free", 0)},
          {{"ValidForDays", 3}});
    Goals().Initialize();
    // A target of 0 is already met when the task starts, so "free" completes without a report.
    EXPECT_THAT(_completed, ElementsAre("free"));
    EXPECT_EQ(Goals().GetResetTime(), DateTime(2026, 6, 18).Ticks());
    // The run ends at midnight as 18 June begins: noon on the 17th still shows both tasks, noon on
    // the 18th none. The 25th checks that a later Initialize() does not open a new run.
    for (const auto& [day, running] : {std::pair{17, 2}, {18, 0}, {25, 0}}) {
        RestartOn(DateTime(2026, 6, day, 12, 0, 0));
        Goals().Initialize();
        EXPECT_THAT(Active(), SizeIs(running)) << day;
    }
}

// Each case gives the period, the day of the visit and the reset that follows. 21 June 2026 is a
// Sunday, so its weekly reset is the next day, while a visit on Monday the 22nd lasts until the
// 29th. Monthly offers run to the first of the next month, even if that is one day away.
TEST_F(TasksTest, ATimedContainerRotatesAtTheFirstInitializeOfEachPeriod) {
    Start("TimedTasksContainer", {}, Numbered(6));
    const std::tuple<ResetPeriods, DateTime, DateTime> cases[] = {{ResetPeriods::Daily, {2026, 6, 16}, {2026, 6, 17}},
                                                                  {ResetPeriods::Weekly, {2026, 6, 21}, {2026, 6, 22}},
                                                                  {ResetPeriods::Weekly, {2026, 6, 22}, {2026, 6, 29}},
                                                                  {ResetPeriods::Monthly, {2028, 1, 31}, {2028, 2, 1}},
                                                                  {ResetPeriods::Monthly, {2028, 2, 1}, {2028, 3, 1}}};
    const auto advanceTo = [](DateTime local) { Clock::Advance(local - Clock::Now()); };
    Goals().Initialize();
    for (const auto& [period, today, reset] : cases) {
        static_cast<TimedTasksContainer&>(Goals()).ResetPeriod = period;
        const Ids earlier = Active();
        advanceTo(today.AddHours(1));
        // Passing the reset time changes nothing by itself; the swap is left to the Initialize()
        // call that follows.
        EXPECT_EQ(Active(), earlier);
        Goals().Initialize();
        const Ids offered = Active();
        EXPECT_THAT(offered, testing::AllOf(SizeIs(3), testing::Ne(earlier)));
        EXPECT_EQ(DateTime(Goals().GetResetTime()).ToIso(), reset.ToIso());

        advanceTo(reset.AddHours(-1));
        Goals().Initialize();
        EXPECT_EQ(Active(), offered);
    }
}

TEST_F(TasksTest, RotationsAvoidRecentTasksAndReachEveryOne) {
    Start("TimedTasksContainer", {}, Numbered(10));
    std::set<std::string> offered;
    for (int day = 0; day < 20; ++day) {
        // A copy, taken before Initialize() changes the list.
        const Ids recent = Record().BlackList;
        Goals().Initialize();
        ASSERT_THAT(Active(), SizeIs(3));
        for (const std::string& id : Active()) {
            EXPECT_THAT(recent, testing::Not(Contains(id)));
            offered.insert(id);
        }
        // The first day adds three ids; on the second, 3 + 3 would make 6, so the list is cut to
        // 5. That leaves five of the ten tasks to draw three from, enough for a full offer each
        // day.
        EXPECT_THAT(Record().BlackList, SizeIs(day == 0 ? 3 : 5));
        Clock::Advance(TimeSpan::FromDays(1));
    }
    EXPECT_THAT(offered, SizeIs(10));
}

// No time passes, so it is the empty list and not a reset that brings both tasks back, although
// they were offered and collected a moment before.
TEST_F(TasksTest, AShortListOffersAllItHasAgainOnceItIsEmpty) {
    Start("TimedTasksContainer", {"ClearFinishedTasks"}, Numbered(2));
    Goals().Initialize();
    Goals().TaskCollected(Goals().GetActiveTasks());
    EXPECT_THAT(Active(), IsEmpty());
    Goals().Initialize();
    EXPECT_THAT(Active(), SizeIs(2));
}

} // namespace

} // namespace Bramblewick::JOVTasks
