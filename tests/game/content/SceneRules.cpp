/*
 * Checks the authored scene and template data against rules that the game code relies on but
 * cannot express itself. CheckScenes runs one group of checks after another on the same Content,
 * whose Require takes a condition along with the file, the place in it and the complaint. Some
 * rules are read from live objects, whose fields FieldOf looks up by name, so renaming a field
 * means changing the string here too. Others, such as which methods the buttons call, are counted
 * in the expanded JSON.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Timeline.h"
#include "engine/data/Assets.h"
#include "engine/render/world/Collider.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/content/Content.h"
#include "game/popups/OutOfEnergyPopup.h"
#include "game/popups/PopupManager.h"
#include "game/progress/AreaProgress.h"
#include "game/rating/RateUsView.h"
#include "game/startup/LoadingSceneController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPopup.h"
#include "game/world/WorldArea.h"
#include "game/world/WorldController.h"
#include "merge/model/config/BWSettingsData.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/InputController.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/cells/CellItemMovement.h"
#include "merge/view/cells/CellItemVisual.h"
#include "merge/view/cells/CellMergeSuggestionVisual.h"
#include "merge/view/inventory/InventoryCellParts.h"
#include "merge/view/inventory/ShowInventoryButton.h"

#include "engine/core/Lists.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr auto BoardScreenFile = "templates/Board/BoardScreen.json";
constexpr auto VillageFile = "templates/World/Village.json";

// Walks down the tree and stops at the first hit target. An OpacityGroup that does not block hits
// rules out its object together with everything below it, whatever the graphics there say. Active
// states are not looked at, so a popup that starts inactive is judged as if it were showing.
bool TakesTouches(const SceneObject& object) {
    const Ref<OpacityGroup> group = object.Get<OpacityGroup>();
    if (group && !group->BlocksHits) {
        return false;
    }
    const Ref<Graphic> graphic = object.Get<Graphic>();
    return (graphic && graphic->IsHitTarget()) ||
           std::ranges::any_of(object.Children(), [](const auto& child) { return TakesTouches(*child); });
}

/// How many entries of listener lists in this data call the method.
int CallsOf(const Json& data, const std::string& method) {
    if (!data.is_structured()) {
        return 0;
    }
    // The comparison counts as 1 or 0. An array has no keys, so it adds nothing itself and only
    // its elements are searched.
    int calls = data.contains("method") && data.at("method") == method;
    // The search goes on below a match, so entries nested at different depths are added up.
    for (const Json& part : data) {
        calls += CallsOf(part, method);
    }
    return calls;
}

/// Where the object comes in the drawing of the tree; what is drawn later takes a touch first.
int DrawingPlace(const SceneObject& root, const SceneObject& object) {
    // Counts the objects visited before the wanted one, parents before children and siblings in
    // order. In a root with children A and B, where A has a child C, the places are root 0, A 1, C
    // 2 and B 3.
    int place = 0;
    const std::function<bool(const SceneObject&)> visit = [&](const SceneObject& at) {
        if (&at == &object) {
            return true;
        }
        ++place;
        return std::ranges::any_of(at.Children(), [&](const auto& child) { return visit(*child); });
    };
    // The walk ends as soon as the object is found, which leaves place at its number. An object
    // outside the tree gives -1.
    return visit(root) ? place : -1;
}

// Wraps the name in a template reference and expands that, so that CallsOf searches the template's
// contents and not just its name.
Json DataOf(const std::string& templateName) {
    return ExpandTemplates({{"template", templateName}});
}

/// The map's areas are files named after their objects.
std::string FileOf(const SceneObject& object) {
    const SceneObject* area = &object;
    // Climbs until the parent is the object with the WorldController, or until there is no parent.
    // For a tree inside Garden, which lies directly below the controller, the result is
    // templates/World/Garden.json.
    while (area->ParentPointer() && !area->ParentPointer()->Get<WorldController>()) {
        area = area->ParentPointer();
    }
    return fmt::format("templates/World/{0}.json", area->Name());
}

void CheckCameraTarget(Content& content, const SceneObject& object, const Ref<SceneObject>& target) {
    const CameraSettings& camera = Assets::Load<BWSettingsData>("BWSettingsData")->CameraSetting;
    // The bounds themselves are allowed, but the height has to be exactly 0. These are the limits
    // that apply while the board is open.
    const auto isWithinBounds = [&camera](Vec3 point) {
        return point.y == 0 && point.x >= camera.MinCameraBoundBoardOpenX &&
               point.x <= camera.MaxCameraBoundBoardOpenX && point.z >= camera.MinCameraBoundBoardOpenZ &&
               point.z <= camera.MaxCameraBoundBoardOpenZ;
    };
    // A missing target fails here before its position is read.
    content.Require(target && isWithinBounds(target->WorldPosition()), FileOf(object), object.Name(),
                    "its camera target must lie at height 0 inside the camera's bounds");
}

void CheckPerson(Content& content, const Ref<WorldPerson>& person) {
    const SceneObject& object = person->Object();
    const auto people = FieldOf<std::vector<Ref<WorldPerson>>>(content.InScene<WorldController>(), "_worldPeople");
    // This complaint names the village's file, as the list belongs to the WorldController, while
    // faults of the person itself are reported against its area's file.
    content.Require(Lists::Contains(people, person), VillageFile, object.Name(), "it is missing from _worldPeople");
    content.Require(FieldOf<Ref<Timeline>>(person, "_timeLineDirector") && FieldOf<Ref<Animator>>(person, "_animator"),
                    FileOf(object), object.Name(), "a person needs a timeline and an animator");
    CheckCameraTarget(content, object, FieldOf<Ref<SceneObject>>(person, "_cameraTarget"));
}

void CheckWorldProducer(Content& content, const WorldItem& producer) {
    const SceneObject& object = producer.Object();
    const ItemConfig* item = content.Item(producer.ItemKey());
    // An unknown ItemKey gives null and fails before IsEndless is asked. Reach also depends on
    // this rule: it treats the outputs of a producer as plentiful only if IsEndless holds.
    content.Require(item && IsEndless(*item), FileOf(object), object.Name(),
                    "its ItemKey must be a producer with RechargesCount -1");
    content.Require(object.Get<Collider>() && object.Tag() == "AppleTree", FileOf(object), object.Name(),
                    "it needs a collider and the tag AppleTree");
}

void CheckWorld(Content& content) {
    const auto listed = FieldOf<std::vector<Ref<WorldItem>>>(content.InScene<WorldController>(), "_items");
    std::set<int> ids;
    // Inactive objects have to be included, since the items are required to start inactive and
    // would otherwise be passed over.
    for (const Ref<WorldItem>& item : content.Scene->GetAllInDescendants<WorldItem>(Inactive::Include)) {
        const SceneObject& object = item->Object();
        // The set remembers the IDs met so far, so of two items with the same ID it is the second
        // that gets reported.
        content.Require(ids.insert(item->ID).second, FileOf(object), object.Name(), "the ID is taken");
        content.Require(Lists::Contains(listed, item), VillageFile, object.Name(), "it is missing from _items");
        content.Require(!object.Active(), FileOf(object), object.Name(), "it must start inactive");
        const Ref<WorldArea> area = object.Parent()->Get<WorldArea>();
        // The camera target is asked for only when the area was found, so a wrong parent leads to
        // one complaint and not to a call on a missing area.
        if (content.Require(static_cast<bool>(area), FileOf(object), object.Name(), "its parent must be a WorldArea")) {
            CheckCameraTarget(content, object, area->GetCameraTarget());
        }
        // An item that is a person is checked as one, even if IsWorldProducer holds for it as
        // well.
        if (const Ref<WorldPerson> person = object.Get<WorldPerson>()) {
            CheckPerson(content, person);
        } else if (item->IsWorldProducer()) {
            CheckWorldProducer(content, *item);
        }
    }
}

void CheckAreaProgress(Content& content) {
    constexpr auto file = "templates/Game/AreaProgress.json";
    const auto widget = content.InScene<AreaProgress>();
    content.Require(widget->Object().Active(), file, "active", "an inactive widget pays no reward");
    content.Require(FieldOf<bool>(widget, "_useAreaCompleteAnimFlow"), file, "_useAreaCompleteAnimFlow",
                    "without it only the first reward is paid");
    content.Require(FieldOf<float>(widget, "_progressBarFillTime") > 0, file, "_progressBarFillTime",
                    "it must be above 0");
    // The null test comes first, so a clip that was never assigned is reported under its field
    // name in the same way as a looping one.
    for (const char* field : {"_showAnimClip", "_hideAnimClip", "_rewardAnimClip", "_rewardCompleteAnimClip"}) {
        const auto clip = FieldOf<std::shared_ptr<Clip>>(widget, field);
        content.Require(clip && !clip->Loops(), file, field, "an awaited clip must not loop");
    }
}

void CheckTutorial(Content& content) {
    constexpr auto file = "templates/Game/Tutorial.json";
    const auto tutorial = content.InScene<TutorialController>();
    const auto arrow = FieldOf<Ref<SceneObject>>(tutorial, "_playArrow");
    content.Require(arrow && !arrow->Active(), file, "_playArrow", "it must start inactive");
    // These steps are closed with a button of their own, so they have to keep touches from what
    // lies beneath them.
    for (const char* field : {"_welcomeTutorial", "_keepMergingTutorial", "_orderCompletedTutorial"}) {
        const auto step = FieldOf<Ref<SceneObject>>(tutorial, field);
        // An unassigned step gives a null popup, which fails the check below before any field of
        // it is read.
        const auto popup = step ? step->Get<TutorialPopup>() : nullptr;
        content.Require(popup && FieldOf<Ref<Button>>(popup, "_closeButton") && TakesTouches(*step), file, field,
                        "it must be a TutorialPopup that has a _closeButton and blocks touches");
    }
    // These steps have the player act on the game itself, so a single hit target anywhere in them
    // would get in the way, unless an OpacityGroup lets touches through.
    for (const char* field :
         {"_produceTutorial", "_mergingTutorial", "_ordersTutorial", "_tasksTutorial", "_appleTreeTutorial"}) {
        const auto step = FieldOf<Ref<SceneObject>>(tutorial, field);
        content.Require(step && step->Get<PopUp>() && !TakesTouches(*step), file, field,
                        "it must be a PopUp that lets touches through");
    }
}

void CheckPopups(Content& content) {
    for (const std::string name : {"OutOfEnergy", "Task", "HowToPlay", "AreaComplete", "FakeAd"}) {
        const std::string file = "templates/Popups/" + name + ".json";
        const Ref<SceneObject> popup = Templates::Find("Popups/" + name);
        if (content.Require(popup && popup->Get<PopUp>(), file, "components", "it must be a PopUp")) {
            // FakeAd is excused from having such a button. For the others one listener entry
            // anywhere in the expanded template is enough.
            content.Require(name == "FakeAd" || CallsOf(DataOf("Popups/" + name), "DismissPopup") > 0, file, "onClick",
                            "a button must call DismissPopup");
        }
    }
    const auto offers = Templates::Load("Popups/OutOfEnergy")->Get<OutOfEnergyPopup>();
    const Ref<SceneObject> hidden = FieldOf<Ref<Button>>(offers, "_freeEnergyButton")->Object().Parent();
    // The one button found is the free energy button itself. A second one under the same parent,
    // even an inactive one, would be shown and hidden together with it.
    content.Require(hidden->GetAllInDescendants<Button>(Inactive::Include).size() == 1,
                    "templates/Popups/OutOfEnergy.json", "_freeEnergyButton", "it needs a parent of its own");

    constexpr auto sceneFile = "scenes/GameScene.json";
    const auto manager = content.InScene<PopupManager>();
    content.Require(manager && FieldOf<Ref<SceneObject>>(manager, "_popupContainer"), sceneFile, "PopupManager",
                    "the scene needs one, with its container");
    // The scene is expanded first, so that buttons which come from templates used in it are
    // counted as well.
    const Json scene = ExpandTemplates(SceneAsObject("GameScene"));
    for (const char* method : {"ShowTaskPopup", "ShowHowToPlayPopup", "OpenHelpCenter", "OpenDataManagement"}) {
        content.Require(CallsOf(scene, method) > 0, sceneFile, method, "a button must call it");
    }
}

void CheckLoadingScene(Content& content) {
    constexpr auto file = "templates/Game/LoadingScreen.json";
    const auto gate = Templates::Load("Game/LoadingScreen")->Get<LoadingSceneController>();
    content.Require(FieldOf<float>(gate, "_waitTime") > 0, file, "_waitTime", "it must be above 0");
    std::vector<std::string> calls;
    std::ranges::transform(FieldOf<std::shared_ptr<Clip>>(gate, "_animClip")->Events(), std::back_inserter(calls),
                           &ClipEvent::Method);
    // The lists are compared as a whole, so a missing event, an extra one or the reverse order
    // fails.
    content.Require(calls == std::vector<std::string>{"ActivateScene", "UnloadLoadingScene"}, file, "_animClip",
                    "it must call ActivateScene, then UnloadLoadingScene");
}

void CheckBoardLayout(Content& content) {
    const auto board = content.InScene<BoardController>();
    const SceneObject& object = board->Object();
    for (const char* clip : {"BoardAnimIn", "BoardAnimOut"}) {
        content.Require(object.Get<ClipPlayer>()->FindClip(clip) != nullptr, BoardScreenFile, clip,
                        "Board must carry it");
    }
    // The anchored position is that of the pivot, which the next check puts at the bottom edge, so
    // a negative y places that edge below its anchor.
    content.Require(object.Active() && object.AnchoredPosition().y < 0, BoardScreenFile, "Board",
                    "it must start active, below the screen");
    // Anchors at 0 and 1 tie the height to that of the parent, whatever the screen's size.
    content.Require(object.AnchorMin().y == 0 && object.AnchorMax().y == 1 && object.Pivot().y == 0, BoardScreenFile,
                    "Board", "it must fill the screen's height, with its pivot at the bottom");
    for (const char* field : {"_cellControllerParent", "_cellItemControllerParent"}) {
        const auto layer = FieldOf<Ref<SceneObject>>(board, field);
        // Equal anchors keep a layer's size independent of its parent's, and the centred pivot
        // makes its local origin the middle of the layer.
        content.Require(layer->Pivot() == Vec2(0.5f) && layer->AnchorMin() == layer->AnchorMax(), BoardScreenFile,
                        field, "a layer needs a centred pivot and unstretched anchors");
    }
    const auto backdrop = FieldOf<Ref<SceneObject>>(board, "_boardBG");
    // Anchors from (0, 0) to (1, 0) follow the parent's width but stay on its bottom edge, so the
    // height is the backdrop's own.
    content.Require(backdrop->Layer() == "UI" && backdrop->AnchorMin() == Vec2(0) &&
                        backdrop->AnchorMax() == Vec2(1, 0),
                    BoardScreenFile, "_boardBG", "it must stretch along the bottom, on the layer UI");
}

void CheckBoardControls(Content& content) {
    // Opening and closing go through the same method, so two entries are the least that can serve
    // both.
    content.Require(CallsOf(DataOf("Board/BoardScreen"), "ChangeBoardDisplay") >= 2, BoardScreenFile,
                    "ChangeBoardDisplay", "a button must open the board, and one close it");
    const auto inventory = content.InScene<ShowInventoryButton>();
    // Only the graphic on the button's own object counts here; one on a child would not satisfy
    // the rule.
    const auto face = inventory ? inventory->Object().Get<Graphic>() : nullptr;
    content.Require(face && face->IsHitTarget(), BoardScreenFile, "ShowInventoryButton", "it must sit on a hit target");
    // Touches are turned into board units by the world scale of its object, which must be the canvas's.
    const SceneObject* scaled = &content.InScene<InputController>()->Object();
    // Climbs from the controller past unscaled objects. It ends at the canvas, at the first scaled
    // object or above the root, and only the first of these passes. The canvas is tested before
    // its scale, so it may be scaled itself.
    while (scaled && !scaled->Get<Canvas>() && scaled->LocalScale() == Vec3(1)) {
        scaled = scaled->ParentPointer();
    }
    content.Require(scaled && scaled->Get<Canvas>(), BoardScreenFile, "InputController",
                    "nothing between it and its canvas may be scaled");
    const auto frame = FieldOf<Ref<SelectController>>(content.InScene<BoardController>(), "selectControllerTemplate");
    // The children are searched as well, so a hit target on any part of the frame fails, not just
    // one on its root.
    content.Require(!TakesTouches(frame->Object()), "templates/Board/Selection.json", "hitTarget",
                    "the frame would swallow second taps");
}

void CheckInventorySlot(Content& content) {
    constexpr auto file = "templates/Board/InventorySlot.json";
    const Ref<SceneObject> slot = Templates::Load("Board/InventorySlot");
    // The parts of a slot stand for its different states, so they are looked up whether or not
    // they are active in the template.
    const auto filled = slot->GetInDescendants<InventoryCellUnlockedFilled>(Inactive::Include);
    const auto purchase = slot->GetInDescendants<InventoryCellPurchase>(Inactive::Include);
    const auto remove = FieldOf<Ref<Button>>(filled, "removeItemButton");
    for (const Ref<Button>& other :
         {FieldOf<Ref<Button>>(filled, "infoButton"), FieldOf<Ref<Button>>(purchase, "purchaseButton")}) {
        // What is drawn later takes a touch first. With the remove button at place 4 and another
        // at 7, the other one gets the tap wherever they overlap, and the remove button gets it
        // once the other is off.
        content.Require(remove && other && DrawingPlace(*slot, remove->Object()) < DrawingPlace(*slot, other->Object()),
                        file, "removeItemButton", "it is never switched off, so it must lie beneath the other buttons");
    }
}

void CheckRating(Content& content) {
    constexpr auto file = "templates/Rating/RateUsView.json";
    constexpr int stars = 5;
    const auto view = Templates::Load("Rating/RateUsView")->Get<RateUsView>();
    const auto players = FieldOf<std::vector<Ref<ClipPlayer>>>(view, "_starAnimation");
    content.Require(players.size() == stars, file, "_starAnimation", "the view needs five stars");
    // The number counts from 1 and serves only to name the star in a complaint.
    for (int number = 1; const Ref<ClipPlayer>& player : players) {
        for (const char* name : {"RateStarShow", "RateStarHide"}) {
            // An empty entry in the list has no clip either, so it is reported under its number
            // instead of being dereferenced.
            const std::shared_ptr<Clip> clip = player ? player->FindClip(name) : nullptr;
            content.Require(clip && !clip->Loops(), file, fmt::format("_starAnimation {0}", number),
                            fmt::format("{0} must be there and must not loop", name));
        }
        ++number;
    }
}

void CheckItemView(Content& content) {
    constexpr auto file = "templates/Board/Item.json";
    const SceneObject& view =
        FieldOf<Ref<CellItemController>>(content.InScene<BoardController>(), "cellItemControllerTemplate")->Object();
    const auto movement = view.Get<CellItemMovement>();
    // Goes through the type's fields instead of a list of names, so a curve added to
    // CellItemMovement later is checked without a change here. It is then expected to end at 1.
    for (const Field& field : RecordTypeOf<CellItemMovement>().AllFields()) {
        if (field.Holds<Curve>()) {
            // Most curves carry an item from start to target and so end at 1. The curved one is a
            // sideways departure from that path and has to be back at 0 on arrival.
            const float end = field.Name == "curvedMovementAnimationCurve" ? 0 : 1;
            // The tolerance allows for rounding in the evaluation: an end of 0.9995 passes for 1,
            // while 0.99 does not.
            content.Require(std::abs(field.Get<Curve>(movement.Get()).Evaluate(1) - end) < 0.001f, file, field.Name,
                            fmt::format("items land only if it ends at {0}", end));
        }
    }
    content.Require(FieldOf<float>(movement, "inputFollowLerpTime") <= 0.1f, file, "inputFollowLerpTime",
                    "it must be a few frames at most");
    for (const char* field : {"delayMergeInVisualOnMerge", "delayMergeOutVisualOnMerge"}) {
        // Both delays have to be set in the template to something below 1, and exactly 1 fails
        // too.
        content.Require(FieldOf<float>(view.Get<CellItemVisual>(), field) < 1, file, field, "the default is too long");
    }
    content.Require(FieldOf<float>(view.Get<CellMergeSuggestionVisual>(), "animationStrength") > 1, file,
                    "animationStrength", "the default is too small to see");
}

} // namespace

void CheckScenes(Content& content) {
    CheckWorld(content);
    CheckAreaProgress(content);
    CheckTutorial(content);
    CheckPopups(content);
    CheckLoadingScene(content);
    CheckBoardLayout(content);
    CheckBoardControls(content);
    CheckItemView(content);
    CheckInventorySlot(content);
    CheckRating(content);
}

} // namespace Bramblewick
