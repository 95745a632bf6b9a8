/*
 * Plays whole onboarding sequences from JSON assets written by the tests and checks which steps
 * finish, in what order and what survives a restart. Define writes a sequence and notes its name,
 * SetUpSequences lists the names in a template and connects storage and a completion listener,
 * then Happen, Report and taps push the sequences forward. The listener fills _finished with
 * entries such as "1.0 Wave": sequence index, step index, type. Define must therefore come before
 * SetUpSequences, and the order of Define calls sets the index.
 */
#include "support/ui/onboarding/OnboardingTest.h"

#include "engine/data/Preferences.h"
#include "ui/onboarding/sequences/OnboardingSequences.h"
#include "ui/onboarding/steps/SequenceTypeDialogue.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Json = nlohmann::ordered_json;

// Progress goes to Preferences under the sequence's name, so two sequences of one name would share
// it. The active id is held only in this object. A sequence with no saved value loads as
// NotStarted.
class PreferenceStorage : public Living, public IOnboardingSequencesStorage {
public:
    void SaveSequenceProgress(const OnboardingSequence& sequence) override {
        Preferences::SetInt(sequence.Name(), sequence.SequenceProgress());
    }
    void LoadSequenceProgress(OnboardingSequence& sequence) override {
        sequence.SetSequenceProgress(Preferences::GetInt(sequence.Name(), OnboardingSequence::NotStarted));
    }
    std::optional<std::string> ActiveSequenceId() const override { return _activeId; }
    void SetActiveSequence(const std::optional<std::string>& sequenceId) override { _activeId = sequenceId; }

private:
    std::optional<std::string> _activeId;
};

// Gives the tests a condition that depends on the configured value: "yes" passes, while "no"
// blocks the sequence for good.
class ValueIsYes : public OnboardingCondition {
public:
    bool ConditionsMet(const std::string& configValue) const override { return configValue == "yes"; }
};

// Without TriggerAutomatically the step waits until its type is reported. Passing false for save
// leaves the stored progress at this step, so a restart comes back to it.
Json Reported(const char* type, bool save = true) {
    return {{"onboardingActionType", type}, {"SaveAfterCompletion", save}};
}

// The type is Json rather than a string so that a test can pass nullptr and get a step with a null
// type.
Json Automatic(const Json& type, const char* value = "") {
    return {{"onboardingActionType", type}, {"TriggerAutomatically", true}, {"Value", value}};
}

Json Goto(const char* path) {
    return Automatic("Onboarding/Goto", path);
}

Json Speech(const char* character = "Hazel") {
    // nlohmann reads a brace list of string-keyed pairs as an object, so Json::array spells out
    // that the characters form a list.
    const Json line{{"_localDialogueText", "Hello"},
                    {"_characters", Json::array({{{"_characterReference", character}, {"_characterStatus", 2}}})}};
    Json step = Automatic("Onboarding/Dialogue");
    // Indexing a null Json value creates the nested objects, and push_back turns the last null
    // into an array.
    step["Settings"]["Dialogue"]["_dialogueLines"].push_back(line);
    return step;
}

class SequenceTest : public OnboardingTest {
protected:
    // The type is registered and the assets are written before a test loads any of them; "Asked"
    // needs ValueIsYes to be known by name.
    SequenceTest() {
        TypeRegistry::Add<ValueIsYes>("ValueIsYes");
        WriteAsset("data/Arrived.json", R"({"type": "OnboardingCondition"})");
        WriteAsset("data/Asked.json", R"({"type": "ValueIsYes"})");
        WriteAsset("data/Wave.json", R"({"type": "OnboardingActionTypeBasic"})");
        WriteAsset("data/Nod.json", R"({"type": "OnboardingActionTypeBasic"})");
    }

    // Writes one iteration holding the given steps. Unless told otherwise the sequence starts on
    // "Arrived"; "[]" gives it no conditions.
    void Define(const std::string& name, const std::vector<Json>& steps,
                std::string_view conditions = R"([{"conditionType": "Arrived"}])") {
        Json sequence{{"type", "OnboardingSequence"}, {"SequenceConditions", Json::parse(conditions)}};
        sequence["SequenceIterations"][0]["SequenceTasks"] = steps;
        WriteAsset("data/" + name + ".json", sequence.dump());
        _names.push_back(name);
    }

    // Doubled braces are fmt's escape for literal ones; only {0} is replaced, by the list of
    // names. This runs again after a restart, and the tests then expect each completion once, so
    // the earlier listener must be gone by that time.
    void SetUpSequences() {
        WriteAsset(
            "templates/OnboardingSequences.json",
            fmt::format(
                R"({{"components": [{{"type": "OnboardingSequences", "onboardingSequenceList": {{"_allSequences": {0}}}}}]}})",
                _names.dump()));
        OnboardingSequences::Instance()->Setup(&Service<PreferenceStorage>());
        OnboardingSequence::OnSequenceItemCompleted().Add(
            &Service<PreferenceStorage>(), [this](int sequence, int step, const std::string& type) {
                _finished.push_back(fmt::format("{0}.{1} {2}", sequence, step, type));
            });
    }

    // The base class goes first so that the sequences are set up on the restarted game; _names
    // lives in the fixture and still lists them.
    void OnRestarted() override {
        OnboardingTest::OnRestarted();
        SetUpSequences();
    }

    void Happen(const char* condition) {
        Assets::Load<OnboardingCondition>(condition)->Trigger().Forget();
        Settle();
    }

    void TapAndSettle(const char* target) {
        player.Tap(target);
        Settle();
    }

    // These helpers load the asset anew on each call, so the tests rely on repeated loads giving
    // the same object with its current state.
    static OnboardingActionType& Type(const char* name) { return *Assets::Load<OnboardingActionType>(name); }
    static void Report(const char* type) { Type(type).Trigger().Forget(); }
    static OnboardingSequence& Sequence(const char* name) { return *Assets::Load<OnboardingSequence>(name); }
    // Empties the record as it returns it, so each check sees only what finished since the
    // previous one.
    std::vector<std::string> Finished() { return std::exchange(_finished, {}); }

    // The arrow is tested first, so the highlight frame is not looked up when nothing is shown.
    // The frame's centre, not the arrow's, must lie within 1 of the target.
    static bool PointsAt(const char* target) {
        return Player::Exists("OnboardingArrow") &&
               glm::distance(Player::PositionOf("OnboardingHighlight/Frame"), Player::PositionOf(target)) < 1;
    }

    // An explicit array keeps dump() at "[]" rather than "null" when no sequence is defined.
    Json _names = Json::array();
    std::vector<std::string> _finished;
};

TEST_F(SequenceTest, AConditionStartsDialogueGotoAndReportedStepOnce) {
    Define("Intro", {Speech(), Goto("SceneSwitcherView/SelectTab:0/Ask"), Reported("Wave")});
    SetUpSequences();
    Happen("Arrived");
    EXPECT_THAT(Player::Texts(), testing::IsSupersetOf({"Hello", "Hazel"}));
    EXPECT_FALSE(Player::CanTap("Tab0"));
    TapAndSettle("Continue");
    EXPECT_FALSE(Player::Exists("DialogueController"));
    EXPECT_THAT(Finished(), ElementsAre("0.0 Dialogue"));

    EXPECT_TRUE(PointsAt("Tab0"));
    Player::Screenshot("onboarding-tab");
    TapAndSettle("Tab0");
    EXPECT_TRUE(PointsAt("Page0/Ask"));
    // The first tap covers only half of the path, so the Goto step must not count as finished yet.
    EXPECT_THAT(Finished(), IsEmpty());
    Player::Screenshot("onboarding-button");
    TapAndSettle("Page0/Ask");
    EXPECT_FALSE(Player::Exists("OnboardingArrow"));
    EXPECT_THAT(Finished(), ElementsAre("0.1 Goto"));

    EXPECT_TRUE(Type("Wave").Active());
    // No Settle follows: a report completes its step before the call returns.
    Report("Wave");
    EXPECT_THAT(Finished(), ElementsAre("0.2 Wave"));
    EXPECT_EQ(Type("Wave").OnboardingAction(), nullptr);

    Restart();
    Happen("Arrived");
    EXPECT_TRUE(Sequence("Intro").IsDone());
    EXPECT_FALSE(Player::Exists("DialogueController"));
}

// Step 1 of "Later" does not save, so finishing it leaves 1 in storage and the restart offers Nod
// a second time. "Earlier" is unfinished too, with 0 stored, yet "Later" is resumed.
TEST_F(SequenceTest, ARestartResumesTheLastUnfinishedSequenceAtItsSavedStep) {
    Define("Earlier", {Reported("Nod"), Reported("Nod")}, "[]");
    Define("Later", {Reported("Wave"), Reported("Nod", false), Reported("Wave")});
    Preferences::SetInt("Earlier", 0);
    SetUpSequences();
    Happen("Arrived");
    EXPECT_FALSE(Type("Wave").Active());
    // Only two of the four reports count: the first Nod comes while "Later" waits for Wave, and
    // the second Wave comes while it waits for Nod.
    for (const char* type : {"Nod", "Wave", "Wave", "Nod"}) {
        Report(type);
    }
    EXPECT_THAT(Finished(), ElementsAre("1.0 Wave", "1.1 Nod"));

    Restart();
    EXPECT_EQ(Sequence("Later").SequenceProgress(), 1);
    EXPECT_TRUE(Type("Nod").Active());
    Report("Nod");
    EXPECT_THAT(Finished(), ElementsAre("1.1 Nod"));
}

// The first Arrived starts "Displaced", the second replaces it with "Running", as neither has
// passed its first step. After 3.0 the first Asked is refused; once 3.1 ends "Running", the next
// Asked starts "Unrelated". "Unmet" needs both of its conditions and its "no" fails.
TEST_F(SequenceTest, AConditionStartsTheFirstEligibleSequenceUnlessOneIsPastItsFirstStep) {
    const std::vector steps{Reported("Wave"), Reported("Wave")};
    Define("Unmet", steps, R"([{"conditionType": "Arrived"}, {"conditionType": "Asked", "Value": "no"}])");
    Define("Unrelated", steps, R"([{"ConditionType": "Asked", "Value": "yes"}])");
    Define("Displaced", steps);
    Define("Running", steps);
    SetUpSequences();
    Happen("Arrived");
    Happen("Arrived");
    Report("Wave");
    Happen("Asked");
    Report("Wave");
    Happen("Asked");
    Report("Wave");
    EXPECT_THAT(Finished(), ElementsAre("3.0 Wave", "3.1 Wave", "1.0 Wave"));
}

TEST_F(SequenceTest, ReportsDuringADialogueNeitherReplayItNorSkipAStep) {
    Define("Intro", {Speech(), Reported("Wave"), Reported("Nod")});
    // "Rival" would finish by itself as soon as it started, so the absence of "1.0 Nod" below
    // shows that an open dialogue blocks it, even though "Intro" is still at its first step.
    Define("Rival", {Automatic("Nod")});
    SetUpSequences();
    Happen("Arrived");
    Report("Onboarding/Dialogue");
    Report("Wave");
    Happen("Arrived");
    TapAndSettle("Continue");
    EXPECT_FALSE(Player::Exists("DialogueController"));
    EXPECT_THAT(Finished(), ElementsAre("0.0 Dialogue"));
    EXPECT_TRUE(Type("Wave").Active());
}

TEST_F(SequenceTest, ProgressClearedDuringADialogueStaysCleared) {
    Define("Intro", {Automatic("Nod"), Speech(), Reported("Wave")});
    SetUpSequences();
    Happen("Arrived");
    const auto intro = Assets::Load<OnboardingSequence>("Intro");
    // The dialogue is still open here. Closing it afterwards must neither record the step nor
    // write progress over the cleared state.
    intro->ClearProgress();
    TapAndSettle("Continue");
    EXPECT_FALSE(intro->IsPerformingStep());
    EXPECT_EQ(intro->SequenceProgress(), OnboardingSequence::NotStarted);
    EXPECT_THAT(Finished(), ElementsAre("0.0 Nod"));
}

TEST_F(SequenceTest, TheWindowShowsAgainForASecondDialogueStep) {
    Define("Intro", {Speech(), Speech("Barnaby")});
    SetUpSequences();
    Happen("Arrived");
    TapAndSettle("SkipAll");
    EXPECT_EQ(Player::Find<OpacityGroup>("DialogueController/Window")->Opacity(), 1);
    EXPECT_EQ(Player::TextOf("LeftName"), "Barnaby");
    // One child means that the first speaker's figure was removed before the second was added.
    EXPECT_EQ(Player::Find("LeftSlot")->ChildCount(), 1);
    TapAndSettle("Continue");
    EXPECT_THAT(Finished(), ElementsAre("0.0 Dialogue", "0.1 Dialogue"));
}

TEST_F(SequenceTest, AGotoStepWithNothingLeftToWalkFinishesAtOnce) {
    // An empty path has no steps, and the second one leads to the page already open, so neither
    // waits for a tap.
    Define("Intro", {Goto(""), Goto("SceneSwitcherView/Tabs/Page1")});
    SetUpSequences();
    Happen("Arrived");
    EXPECT_THAT(Finished(), ElementsAre("0.0 Goto", "0.1 Goto"));
}

TEST_F(SequenceTest, APathThatEndsUnderAnotherStepDoesNotFinishTheNextGoto) {
    Define("Abandoned", {Goto("SceneSwitcherView/SelectTab:0")});
    Define("Intro", {Reported("Wave"), Goto("SceneSwitcherView/SelectTab:2")});
    SetUpSequences();
    Happen("Arrived");
    Happen("Arrived");
    // This ends the path of "Abandoned" while "Intro" waits for Wave. It must finish nothing,
    // neither now nor when the Goto of "Intro" begins.
    TapAndSettle("Tab0");
    Report("Wave");
    Settle();
    EXPECT_THAT(Finished(), ElementsAre("1.0 Wave"));
    EXPECT_TRUE(PointsAt("Tab2"));
}

TEST_F(SequenceTest, ClearingAndForcingReplaysAndAStepWithoutATypeCountsAsFinished) {
    Define("Intro", {Automatic("Wave"), Automatic(nullptr)}, "[]");
    // Before SetUpSequences both calls are refused; the error from ForceRun surfaces when Result
    // is read.
    EXPECT_THROW(Sequence("Intro").ClearProgress(), std::logic_error);
    EXPECT_THROW(Sequence("Intro").ForceRun().Result(), std::logic_error);
    SetUpSequences();
    ExpectError("No sequence type implemented.");
    for (int run = 0; run < 2; ++run) {
        Sequence("Intro").ClearProgress();
        EXPECT_EQ(Preferences::GetInt("Intro"), -1);
        Sequence("Intro").ForceRun().Forget();
        // The second entry ends in a space because a step without a type reports an empty type
        // name.
        EXPECT_THAT(Finished(), ElementsAre("0.0 Wave", "0.1 "));
        EXPECT_EQ(Preferences::GetInt("Intro"), 2);
    }
}

TEST_F(SequenceTest, AMissingCharacterFailsTheStepAndItCanBeRunAgain) {
    // "Arrived" exists as an asset, but it is a condition and not a character, so loading the
    // speaker fails.
    Define("Intro", {Speech("Arrived")});
    SetUpSequences();
    ExpectError("\"Arrived\" could not be loaded");
    const Async<> run = Sequence("Intro").ForceRun();
    Settle();
    EXPECT_THAT([&] { run.Result(); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Exception: ")));
    EXPECT_THAT(Finished(), IsEmpty());

    // Default settings hold no dialogue lines, so the repeated step has nothing to load and
    // completes. Value shows that SetSettings stores them as JSON text.
    Sequence("Intro").CurrentAction()->SetSettings(SequenceTypeDialogue::Settings{});
    EXPECT_EQ(Sequence("Intro").CurrentAction()->Value, R"({"Dialogue":{"_dialogueLines":[]},"CutsceneBorders":2})");
    Report("Onboarding/Dialogue");
    Settle();
    EXPECT_THAT(Finished(), ElementsAre("0.0 Dialogue"));
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
