/*
 * Stands in for everything around the merge model with components that answer from plain fields
 * and write the calls a test cares about into a journal. The fakes share that journal by
 * reference, so its lines keep the order of calls across them, and it must outlive them all. The
 * board and the world's stored ids go through Preferences, so a scene built later can pick up what
 * an earlier one stored.
 */
#pragma once

#include "engine/core/Lists.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "engine/scene/SceneObject.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"

#include <fmt/ranges.h>

namespace Bramblewick::MergePackage {

/// What the model's neighbours were told, one line each, in order.
using Journal = std::vector<std::string>;

/// Stands in for the host, the board view, the camera, the area widget, the popups and the tutorial.
class FakeGame final : public Component,
                       public IMergeHost,
                       public IBoardView,
                       public IWorldCamera,
                       public IAreaProgress,
                       public IMergePopups,
                       public IMergeTutorial {
public:
    explicit FakeGame(Journal& journal) : _journal(journal) {}

    // The types are qualified in this class because its methods MergeController and PlayerState
    // hide the names.
    Ref<MergePackage::MergeController> Controller;
    MergePackage::PlayerState Player;
    bool Shown = true;
    bool CameraMoving = false;

    MergePackage::MergeController* MergeController() const override { return Controller.Get(); }
    const MergePackage::PlayerState& PlayerState() const override { return Player; }
    void UpdatePlayerLevel(int newLevel) override { Player.CurrentLevel = newLevel; }
    void SaveBoardState() override {
        // Written under the key that BoardTest::SaveText reads. Controller must be set before the
        // first save.
        Preferences::SetString(MergePlayerState::PreferenceKey, Controller->GetSaveData().ToText());
    }

    bool BoardShown() const override { return Shown; }
    // The board is toggled whether or not the display is forced; the flag changes only the journal
    // line.
    void ChangeBoardDisplay(bool forceDisplay) override {
        Shown = !Shown;
        _journal.push_back(forceDisplay ? "force board toggle" : "toggle board");
    }
    void PlayMergeAnim(int x, int y) override { _journal.push_back(fmt::format("animate {0},{1}", x, y)); }

    bool Moving() const override { return CameraMoving; }
    // Drops the depth and scales nothing, so the world point (3, 4, 5) is at (3, 4) on the screen.
    Vec2 WorldToScreenPoint(Vec3 worldPosition) const override { return worldPosition; }

    void Init() override { _journal.push_back("area progress"); }
    Vec3 RewardImagePosition() const override { return {}; }

    void ShowAreaCompletePopup() override { _journal.push_back("area complete popup"); }
    void ShowPlayArrowAfterTaskComplete() override { _journal.push_back("play arrow"); }

private:
    Journal& _journal;
};

/// Any object of the world map.
class FakeWorldItem final : public Component, public IWorldItem, public IWorldPerson, public IWorldProducer {
public:
    FakeWorldItem(Journal& journal, int id, bool isProducer) : _journal(journal), _id(id), _isProducer(isProducer) {}

    bool Shown = false;

    int WorldId() const override { return _id; }
    // The key is the name of the scene object. FakeWorld names its objects "Item", so a test that
    // needs a real item key has to give the object that name.
    const std::string& ItemKey() const override { return Object().Name(); }
    bool IsShown() const override { return Shown; }
    bool IsWorldProducer() const override { return _isProducer; }
    SceneObject& FlightTarget() const override { return Object(); }
    SceneObject& ProductionOrigin() const override { return Object(); }
    // Adds to the tasks and never replaces them, so two calls leave two entries.
    void SetTaskData(TaskDataPtr taskData) override { _tasks.push_back(std::move(taskData)); }
    const TaskList& TaskData() const override { return _tasks; }
    void LookAtItem(bool) override { _journal.push_back(fmt::format("look at {0}", _id)); }
    // Writes the same "look at" line as LookAtItem, so the journal does not tell the two calls
    // apart.
    void LookAtProducer() override { LookAtItem(false); }
    void OrderCompleted() override { _journal.push_back(fmt::format("person {0} celebrates", _id)); }

private:
    Journal& _journal;
    int _id;
    bool _isProducer;
    TaskList _tasks;
};

/// A map of the plain objects 1 to 6, the producer 7 and the persons 8 and 9. What is stored stands after a restart.
class FakeWorld final : public Component, public IWorldMap {
public:
    static constexpr int ProducerId = 7;
    static constexpr std::array PersonIds{8, 9};

    explicit FakeWorld(Journal& journal) : _journal(journal) {
        // The last person id is the upper bound, so it must stay the highest id. Each item starts
        // shown if its id was stored, which is what carries the map over a restart.
        for (int id = 1; id <= PersonIds.back(); ++id) {
            Items[id] = SceneObject::Create("Item")->Add<FakeWorldItem>(journal, id, id == ProducerId);
            Items[id]->Shown = Lists::Contains(StoredIds(), id);
        }
    }

    std::map<int, Ref<FakeWorldItem>> Items;
    std::vector<IWorldPerson*> BusyPersons;

    static std::vector<int> StoredIds() { return FromJson<std::vector<int>>(Preferences::GetString("World", "[]")); }

    void Reveal(int id) {
        // Set before the event is raised, so that a listener that asks for the item already finds
        // it shown. Nothing is stored here, so an item that is only revealed is hidden again in a
        // new world.
        Items.at(id)->Shown = true;
        OnWorldItemDisplayed().Raise(*Items.at(id));
    }

    // The check comes first because indexing the map with an unknown id would add an empty entry.
    FakeWorldItem* GetWorldItem(int id) override { return Items.contains(id) ? Items[id].Get() : nullptr; }
    // Any known id is accepted as a person, even that of a plain object; an unknown one gives
    // null.
    IWorldPerson* GetWorldPerson(int id) override { return GetWorldItem(id); }
    // The item key is ignored: producer 7 answers for every item, shown or not.
    IWorldProducer* GetWorldProducerForItem(const std::string&) override { return GetWorldItem(ProducerId); }
    bool HasActiveWorldProducers() const override { return Items.at(ProducerId)->Shown; }

    IWorldPerson* GetUnusedWorldPerson() override {
        for (const int id : PersonIds) {
            // A person is taken only if it was not busy yet. The first call gives 8, the second 9
            // and the third null, until RemoveUsedPerson frees one.
            if (Lists::AppendOnce(BusyPersons, GetWorldPerson(id))) {
                return BusyPersons.back();
            }
        }
        return nullptr;
    }
    void SetUsedWorldPerson(IWorldPerson* person) override { Lists::AppendOnce(BusyPersons, person); }
    void RemoveUsedPerson(IWorldPerson* person) override { std::erase(BusyPersons, person); }

    // Adds to the ids already stored, so [3] followed by a call with 5 leaves both. Items of this
    // world stay as they are; the ids count when the next FakeWorld is built.
    void StoreWorldItems(const std::vector<int>& ids) override {
        std::vector<int> stored = StoredIds();
        Lists::Append(stored, ids);
        Preferences::SetString("World", ToJson(stored));
    }
    void QuestComplete(const std::vector<IWorldItem*>& items, const std::vector<int>& extraItemIDs) override {
        std::vector<int> ids;
        std::ranges::transform(items, std::back_inserter(ids), &IWorldItem::WorldId);
        // Lists are printed in brackets, such as "quest [1, 2] extras [3]".
        _journal.push_back(fmt::format("quest {0} extras {1}", ids, extraItemIDs));
    }
    void DisplayItem(IWorldItem* item, float delay, bool finalItem) override {
        // Only the request is noted, such as "display 3 after 0.5 final"; the item does not become
        // shown.
        _journal.push_back(fmt::format("display {0} after {1}{2}", item->WorldId(), delay, finalItem ? " final" : ""));
    }
    void SaveItemAddedToWorld(IWorldItem* item, bool lastItem) override {
        _journal.push_back(fmt::format("added {0}{1}", item->WorldId(), lastItem ? " last" : ""));
    }

private:
    Journal& _journal;
};

} // namespace Bramblewick::MergePackage
