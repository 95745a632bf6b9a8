/*
 * Plays scripted dialogues through a spawned window, with simulated taps and time, and checks the
 * text, characters, name plates and events that result. MakeWindow builds the window from JSON and
 * wires its events to a Listener, Play prepares a dialogue and then starts its flow, and Continue
 * taps on to the next step. Heard empties the Listener's list as it reads it, so an expectation
 * covers what happened since the previous read. A test that needs a changed window must call
 * MakeWindow before Play, because Play builds the default one when none exists.
 */
#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/data/Serialize.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "support/ui/navigation/NavigationTest.h"
#include "ui/dialogue/DialogueController.h"
#include "ui/dialogue/Registration.h"

namespace Bramblewick::AsyncDialogueSystem {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Status = Character::CharacterStatus;

// Turns window and slot events into one ordered list of strings, so a single ElementsAre can check
// both what fired and in which order.
class Listener : public Component {
public:
    static void Describe(Fields<Listener>& fields) {
        // The JSON in MakeWindow binds events by these names, so renaming one here means renaming
        // it there too.
        fields.Method("Note", &Listener::Note)
            .Method("Prepare", &Listener::Prepare)
            .Method("Line", &Listener::Line)
            .Method("Leave", &Listener::Leave);
    }

    void Note(const std::string& text) { Heard.push_back(text); }
    void Prepare(const Dialogue& dialogue) { Note(fmt::format("prepare {0} lines", dialogue._dialogueLines.size())); }
    void Line(int index) { Note(fmt::format("line {0}", index)); }
    // A null next character means that nobody takes over the slot, which is recorded as "leave for
    // nobody".
    void Leave(const OptionalCharacter& next) { Note("leave for " + (next ? next->_character->Name() : "nobody")); }

    std::vector<std::string> Heard;
};

// Covers three outcomes by key: "unknown" has no translation, "empty" has one that is an empty
// string, and another key such as "known" becomes "~known".
class Translations : public DialogueLocalizationAsset {
public:
    bool HasDialogueLocatization(const std::string& key) const override { return key != "unknown"; }
    std::string LocalizeDialogue(const std::string& key) const override { return key == "empty" ? "" : "~" + key; }
};

// The name serves twice, as the asset to load and as the character's own name field, so it must
// match an existing character asset.
Character Cast(const std::string& name, Status status = Status::Speaker, const std::string& expression = "") {
    return {status, Assets::Load<DialogueCharacterAsset>(name), name, expression};
}

// The empty second field is the localization key, which leaves the given text as the one to show.
DialogueLine Line(std::string text, std::vector<Character> characters = {}) {
    return {std::move(text), "", std::move(characters)};
}

class DialogueTest : public Jov::Core::AsyncNavigationSystem::NavigationTest {
protected:
    DialogueTest() {
        // Registration has to come before a window is spawned, since the JSON refers to these
        // types by name.
        RegisterDialogueTypes();
        TypeRegistry::Add<Listener>("Listener");
    }

    /// The shipped window with listeners on it and on its left slot, and these members laid over its controller.
    void MakeWindow(std::string_view changes = "") {
        // Builds a JSON array with one binding that calls Note with a fixed text. Doubled braces
        // are format escapes and come out as single ones.
        const auto note = [](const char* text) {
            return fmt::format(R"([{{"target": "#Test", "method": "Note", "argument": "{0}"}}])", text);
        };
        // The changes are pasted straight after the "_extensions" member, so they must start with
        // a comma or be empty. The numbered places are filled in argument order: 1 to 5 are the
        // window events show, text, done, skipped and hide, and 6 to 8 are the slot events slot,
        // state and arrive. The target ".." leads from the Events child back to the object that
        // holds the Listener.
        const std::string json = fmt::format(R"({{"name": "Test", "template": "Dialogue/Window",
            "components": [{{"type": "Listener"}}, {{"type": "DialogueController", "_extensions": [".", "Events"] {0}}}],
            "children": [{{"name": "Events", "components": [
                {{"type": "DialogueControllerEvents", "OnDialoguePrepare": [{{"target": "..", "method": "Prepare"}}],
                  "OnDialogueLinePrepare": [{{"target": "..", "method": "Line"}}], "OnDialogueStart": {1},
                  "OnDialogueLineStart": {2}, "OnDialogueLineDone": {3}, "OnDialogueSkipped": {4}, "OnDialogueDone": {5}}},
                {{"type": "DialogueCharacterSlotEvents", "OnPrepare": {6}, "OnStateChange": {7}, "OnShow": {8},
                  "OnHide": [{{"target": "..", "method": "Leave"}}]}}]}}],
            "overrides": {{"Window/Stage/LeftSlot": {{"components": [
                {{"type": "DialogueCharacterSlot", "_extensions": ["#LeftName/Plate", "#Events"]}}]}}}}}})",
                                             changes, note("show"), note("text"), note("done"), note("skipped"),
                                             note("hide"), note("slot"), note("state"), note("arrive"));
        // A second call points _window at the new window, and from then on Part, TextField and
        // Heard look at that one.
        _window = Spawn(json, Navigation().Object().Find("Views"))->Get<DialogueController>();
    }

    // Returns the running flow, so a caller can check its status later or drop it with Forget when
    // the dialogue is left open.
    Async<> Play(const Dialogue& dialogue) {
        if (!_window) {
            MakeWindow();
        }
        // Preparation must be complete before the flow starts, so frames are run until it is.
        const Async<> prepared = _window->PrepareDialogue(dialogue);
        EXPECT_TRUE(RunUntil([&] { return prepared.IsDone(); }));
        return _window->PlayDialogueFlow(dialogue);
    }

    void Continue() {
        player.Tap("Continue");
        Settle();
    }

    // Hands out a reference to the loaded asset, so tests set their values before Play creates the
    // window.
    static DialogueSettingsAsset& Settings() { return *Assets::Load<DialogueSettingsAsset>("Dialogue/Settings"); }
    Ref<SceneObject> Part(const std::string& path) const { return _window->Object().Find("Window/Stage/" + path); }
    Label& TextField() const { return *Part("Box/Text")->Get<Label>(); }
    int Revealed() const { return TextField().VisibleCharacters.value(); }
    // Swaps in an empty list, so no event is reported twice.
    std::vector<std::string> Heard() const { return std::exchange(_window->Object().Get<Listener>()->Heard, {}); }

    /// The name on a plate, or nothing while it is hidden.
    std::string Plate(const std::string& side) const {
        // A hidden plate is recognised by its opacity, not by its text, which may still hold an
        // earlier name.
        const auto plate = Part("Box/" + side + "Name/Plate");
        return plate->Get<OpacityGroup>()->Opacity() > 0 ? plate->Find("Name")->Get<Label>()->Text() : "";
    }

    void ExpectStanding(const std::string& slot, float scale, float brightness) const {
        // Exactly one child also proves that the visuals of a previous character are gone. The
        // assertion stops this helper before Child(0) is read from an empty slot.
        ASSERT_EQ(Part(slot)->ChildCount(), 1) << slot;
        const auto visuals = Part(slot)->Child(0);
        EXPECT_EQ(visuals->LocalPosition(), Vec3(0)) << slot;
        EXPECT_EQ(visuals->LocalScale().x, scale) << slot;
        EXPECT_EQ(visuals->Get<OpacityGroup>()->Opacity(), 1) << slot;
        // Inactive images are included so that parts not shown at the moment, such as other
        // expressions, must carry the same tint. Comparing red is enough to tell 1 from 0.8.
        for (const auto& image : visuals->GetAllInDescendants<Image>(Inactive::Include)) {
            EXPECT_EQ(image->Tint().R, brightness) << image->Object().Path();
        }
    }

    Ref<DialogueController> _window;
};

// The same button has two meanings: while text is still typing it completes the line, and once the
// line is complete it moves on.
TEST_F(DialogueTest, TextTypesAndTheFirstTapCompletesItAndTheSecondMovesOn) {
    const Async<> flow =
        Play({{Line("Good morning! The <b>crème brûlée</b> needs honey from the orchard hive."), Line("Bye")}});
    RunSeconds(0.9f);
    // The tolerance accepts 16 to 22 characters, since the exact count depends on how frames fall.
    EXPECT_NEAR(Revealed(), 19, 3);
    EXPECT_FALSE(Player::Exists("More"));

    player.Tap("Continue");
    RunFrame();
    // The limit counts the raw text in characters, not bytes: 72 with the seven characters of the
    // bold tags, each accented letter counting once. The label's own count leaves the tags out,
    // giving 65.
    EXPECT_EQ(Revealed(), 72);
    EXPECT_EQ(TextField().CharacterCount(), 65);
    Settle();
    EXPECT_THAT(TextField().Text(), HasSubstr("Good morning"));
    EXPECT_TRUE(Player::Exists("More"));

    Continue();
    EXPECT_EQ(TextField().Text(), "Bye");
    // Continue settles after its tap, so "Bye" has finished typing by now and one more tap ends
    // the dialogue.
    Continue();
    EXPECT_EQ(flow.Status(), AsyncStatus::Succeeded);
    EXPECT_FALSE(_window->DialogueWindow()->Active());
}

TEST_F(DialogueTest, ATapDuringTheDelayStillRevealsTheLine) {
    // The delay is far longer than the second that the test waits, so the tap lands before typing
    // has begun.
    Settings()._textDelayBeforePrint = 3;
    Play({{Line("Hello")}}).Forget();
    RunSeconds(1);
    EXPECT_EQ(Revealed(), 0);
    Continue();
    EXPECT_EQ(Revealed(), 5);
    // There is no "text" entry because the tap came before typing started, yet "done" is still
    // reported.
    EXPECT_THAT(Heard(), ElementsAre("prepare 1 lines", "slot", "show", "line 0", "done"));
}

// Walks two characters through four lines, switching who speaks, and checks scale, tint, plates
// and expressions after the changes. A speaker stands at 1 for both scale and brightness, the
// other at 0.8.
TEST_F(DialogueTest, TheSpeakerIsBrightFullSizedAndNamedAndBothKindsChangeExpression) {
    Play({{Line("Welcome to <b>Bramblewick</b>! I look after the gardens here, and this is our baker.",
                {Cast("Hazel", Status::Speaker, "Happy"), Cast("Barnaby", Status::Normal)}),
           Line("A visitor? And the buns are <color=#E0574B>still in the oven</color>!",
                {Cast("Hazel", Status::Normal, "Worried"), Cast("Barnaby", Status::Speaker, "Surprised")}),
           Line("Ah, no, there they are.",
                {Cast("Hazel", Status::Normal, "Surprised"), Cast("Barnaby", Status::Speaker, "Happy")}),
           Line("But where did Hazel go?",
                {Cast("Hazel", Status::Hidden), Cast("Barnaby", Status::Speaker, "Worried"), Cast("Hazel")})}})
        .Forget();
    RunSeconds(3);
    ExpectStanding("LeftSlot", 1, 1);
    ExpectStanding("RightSlot", 0.8f, 0.8f);
    // Joining both plates checks them together: "Hazel|" means the left one shows Hazel and the
    // right one is hidden.
    EXPECT_EQ(Plate("Left") + "|" + Plate("Right"), "Hazel|");
    EXPECT_TRUE(Player::Exists("Head/Happy"));
    Player::Screenshot("dialogue-1");

    Continue();
    ExpectStanding("LeftSlot", 0.8f, 0.8f);
    ExpectStanding("RightSlot", 1, 1);
    EXPECT_EQ(Plate("Left") + "|" + Plate("Right"), "|Barnaby");
    EXPECT_FALSE(Player::Exists("Head/Happy"));
    EXPECT_TRUE(Player::Exists("Head/Worried"));
    // Barnaby's expression is an animator state, while Hazel's is a separate object under Head, so
    // the two need different checks.
    EXPECT_EQ(Part("RightSlot")->GetInDescendants<Animator>()->StateName(), "Surprised");
    Player::Screenshot("dialogue-2");

    Continue();
    Player::Screenshot("dialogue-3");
    Continue();
    // The last line marks Hazel as Hidden, which empties her slot. Its third entry names her
    // again, but the two slots are already taken by the entries before it, hence the warning.
    EXPECT_EQ(Part("LeftSlot")->ChildCount(), 0);
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("Not enough character slots")));
    Player::Screenshot("dialogue-4");
}

// Pins the event order for a first appearance, an unchanged character, a swap and a skip. Handlers
// set up in data may rely on this order.
TEST_F(DialogueTest, ListenersInDataHearTheWindowAndItsSlotInOrder) {
    const Async<> flow =
        Play({{Line("a", {Cast("Hazel")}), Line("b", {Cast("Hazel")}), Line("c", {Cast("Barnaby")}), Line("never")}});
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("prepare 4 lines", "slot", "show", "line 0", "state", "arrive", "text", "done"));
    Continue();
    // Hazel is already standing there unchanged, so the slot reports nothing.
    EXPECT_THAT(Heard(), ElementsAre("line 1", "text", "done"));
    Continue();
    // In a swap the old character leaves before the text starts, and the new one arrives while the
    // line is running.
    EXPECT_THAT(Heard(), ElementsAre("line 2", "leave for Barnaby", "text", "state", "arrive", "done"));
    player.Tap("SkipAll");
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("skipped", "leave for nobody", "hide"));
    EXPECT_EQ(flow.Status(), AsyncStatus::Succeeded);
}

TEST_F(DialogueTest, SkippingAllDuringASwapLeavesNothingBehindForTheNextDialogue) {
    // Without clips, the next dialogue begins while the cancelled movements are still finishing.
    MakeWindow(R"(, "_windowAnimation": null)");
    const Async<> first =
        Play({{Line("a", {Cast("Hazel"), Cast("Barnaby")}), Line("b", {Cast("Barnaby"), Cast("Hazel")})}});
    Settle();
    player.Tap("Continue");
    // A few frames are enough to start the two characters changing places, but the swap is still
    // under way when SkipAll is tapped.
    RunFrames(5);
    const Dialogue second{{Line("again", {Cast("Hazel")})}};
    // Unlike Play, this starts the flow without waiting for the preparation, so the new dialogue
    // overlaps the end of the old one. The lambda refers to the local dialogue, which therefore
    // has to outlive it.
    first.OnSuccess(_window.Get(), [&] {
        _window->PrepareDialogue(second).Forget();
        _window->PlayDialogueFlow(second).Forget();
    });
    player.Tap("SkipAll");
    Settle();

    EXPECT_EQ(TextField().Text(), "again");
    ExpectStanding("LeftSlot", 1, 1);
    // This line names no expression, and the Happy head is what Hazel is expected to show then.
    EXPECT_TRUE(Part("LeftSlot")->Child(0)->Find("Head/Happy"));
    EXPECT_EQ(Part("RightSlot")->ChildCount(), 0);
    EXPECT_EQ(Plate("Left") + "|" + Plate("Right"), "Hazel|");
}

TEST_F(DialogueTest, WithoutASkipLineButtonLinesPassByThemselvesAndWithNoButtonTheFlowLogsAndHides) {
    // With the line button gone, nothing waits for a tap, so one Settle carries the flow through
    // both lines.
    MakeWindow(R"(, "_skipCurrentDialogue": null, "_dialogueSettings": null)");
    const Async<> unattended = Play({{Line("a"), Line("b")}});
    Settle();
    EXPECT_EQ(unattended.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(Revealed(), 1);
    EXPECT_THAT(Heard(), Contains("line 1"));

    MakeWindow(R"(, "_skipCurrentDialogue": null, "_skipAllDialogue": null, "_dialogueSettings": null)");
    // Without either button the race has no operation to wait for and throws. The error is
    // announced beforehand because it will be logged.
    ExpectError("A race needs at least one operation");
    const Async<> broken = Play({{Line("a"), Line("b")}});
    Settle();
    EXPECT_EQ(broken.Status(), AsyncStatus::Succeeded);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(testing::StartsWith("Exception: ")));
    EXPECT_THAT(Heard(), ElementsAre("prepare 2 lines", "slot", "show", "line 0", "text", "hide"));
}

// Covers three failures in turn: no asset at all, a resource name that finds nothing, and an asset
// whose resource address is empty. In these cases the dialogue goes on without the character.
TEST_F(DialogueTest, ACharacterThatCannotBeShownLeavesItsSlotEmpty) {
    Assets::Create<DialogueCharacterAsset>("Ghost")->_resourceName = "ghost";
    const auto plain = Assets::Create<DialogueCharacterAsset>("Plain");
    plain->_visuals = Templates::Load("Ui/Dim");
    ExpectError("Unable to find character resource address");
    ExpectError("Unable to find resoure with name ghost.");
    ExpectError("Character resource address in 'Plain' is empty.");

    for (const Character& character : {Character{Status::Speaker}, Cast("Ghost"), Cast("Plain")}) {
        Play({{Line("a", {character})}}).Forget();
        Settle();
        EXPECT_EQ(Part("LeftSlot")->ChildCount(), 0);
        EXPECT_THAT(Heard(), Not(Contains("state")));
        // Ends the one-line dialogue, so the next round can reuse the same window.
        Continue();
    }
}

TEST_F(DialogueTest, OnlyAKnownAndNonEmptyTranslationReplacesTheLocalText) {
    Assets::Create<Translations>("Translations");
    // With no time per character, the whole line is visible once the window settles.
    Settings()._textPerCharDuration = 0;
    MakeWindow(R"(, "_dialogueLocalization": "Translations")");
    // Each pair is the local text followed by its localization key.
    Play({{{"local 1", "known"}, {"local 2", "empty"}, {"local 3", "unknown"}}}).Forget();
    Settle();
    for (const std::string text : {"~known", "local 2", "local 3"}) {
        EXPECT_EQ(TextField().Text(), text);
        // The size is in bytes, which equals the number of characters because these texts are
        // plain ASCII.
        EXPECT_EQ(Revealed(), std::ssize(text));
        Continue();
    }
}

TEST_F(DialogueTest, OnlyADataFileCanNameACharactersAsset) {
    // Inside an asset file, a character given as a plain name is resolved to the loaded asset.
    Assets::Provide(
        "Chat",
        R"({"type": "DialogueAsset", "_dialogue": {"_dialogueLines": [{"_characters": [{"_character": "Hazel"}]}]}})");
    EXPECT_EQ(Assets::Load<DialogueAsset>("Chat")->_dialogue._dialogueLines[0]._characters[0]._character->Name(),
              "Hazel");

    // Plain JSON that holds an object in that place leaves the pointer null, while the remaining
    // members are still read: status 2 makes this a speaker.
    const auto character = FromJson<Character>(R"({"_character": {"id": 7}, "_characterStatus": 2})");
    EXPECT_EQ(character._character, nullptr);
    EXPECT_TRUE(character.IsSpeaker());
}

} // namespace

} // namespace Bramblewick::AsyncDialogueSystem
