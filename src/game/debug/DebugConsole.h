#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

class Label;
struct DebugOption;

class DebugConsoleSettings : public Asset {
public:
    static void Describe(Fields<DebugConsoleSettings>& fields);

    /// The digits that unlock the console. Empty for none.
    std::string EntryCode;
};

/// A panel with one button for each entry of the `DebugOptionRegistry`, behind a keypad for the entry code.
class DebugConsole : public Component {
public:
    static void Describe(Fields<DebugConsole>& fields);

    /// Made from the template "Debug/Console" at first use. It outlives scene loads.
    static Ref<DebugConsole> Instance();
    static bool IsInitialised();

    /// The options or the keypad.
    [[nodiscard]] bool IsPanelVisible() const { return _panel->Active(); }
    /// The right code, once entered, holds for the rest of the run.
    void ShowPanel(bool requireEntryCode);
    void HidePanel() { _panel->SetActive(false); }

    /// A wrong code is wiped when it has reached the length of the right one.
    void EnterDigit(int digit);

protected:
    void OnCreated() override;

private:
    void ListOptions();
    void AddButton(const DebugOption& option);
    void ShowPage(bool locked);

    std::shared_ptr<DebugConsoleSettings> _settings;
    Ref<SceneObject> _panel;
    Ref<SceneObject> _keypad;
    Ref<Label> _enteredDots;
    Ref<SceneObject> _optionsPage;
    Ref<SceneObject> _list;
    Ref<SceneObject> _headingTemplate;
    Ref<SceneObject> _buttonTemplate;
    std::string _entered;
    bool _unlocked = false;
};

} // namespace Bramblewick
