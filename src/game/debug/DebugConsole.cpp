/*
 * Makes the single console object on first request and keeps it across scenes. On creation it
 * turns the registry's entries into headings and buttons once, so entries must be registered
 * before anything asks for the instance. After that only two pages are swapped: showing the panel
 * picks keypad or options, and a right code turns the first into the second.
 */
#include "game/debug/DebugConsole.h"

#include "engine/core/Text.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/debug/DebugOptionRegistry.h"

namespace Bramblewick {

namespace {

struct OnlyConsole {
    Ref<DebugConsole> Instance;
};

} // namespace

void DebugConsoleSettings::Describe(Fields<DebugConsoleSettings>& fields) {
    fields.Add("EntryCode", &DebugConsoleSettings::EntryCode);
}

void DebugConsole::Describe(Fields<DebugConsole>& fields) {
    fields.Add("_settings", &DebugConsole::_settings)
        .Add("_panel", &DebugConsole::_panel)
        .Add("_keypad", &DebugConsole::_keypad)
        .Add("_enteredDots", &DebugConsole::_enteredDots)
        .Add("_optionsPage", &DebugConsole::_optionsPage)
        .Add("_list", &DebugConsole::_list)
        .Add("_headingTemplate", &DebugConsole::_headingTemplate)
        .Add("_buttonTemplate", &DebugConsole::_buttonTemplate)
        .Method("HidePanel", &DebugConsole::HidePanel)
        .Method("EnterDigit", &DebugConsole::EnterDigit);
}

Ref<DebugConsole> DebugConsole::Instance() {
    // Held by reference, so that the assignment below fills the shared slot and later calls find
    // the same object.
    Ref<DebugConsole>& console = Service<OnlyConsole>().Instance;
    if (!console) {
        console = Instantiate(Templates::Load("Debug/Console"))->Get<DebugConsole>();
    }
    return console;
}

bool DebugConsole::IsInitialised() {
    return static_cast<bool>(Service<OnlyConsole>().Instance);
}

void DebugConsole::OnCreated() {
    Scenes::KeepAcrossScenes(&Object());
    ListOptions();
}

void DebugConsole::ShowPanel(bool requireEntryCode) {
    // Digits left from an earlier, unfinished try must not count towards the new one.
    _entered.clear();
    ShowPage(requireEntryCode && !_unlocked && !_settings->EntryCode.empty());
    _panel->SetActive(true);
}

void DebugConsole::EnterDigit(int digit) {
    _entered += Text::Number(digit);
    // Nothing is compared until the lengths match. With a code of four digits, three entries only
    // add dots, and the fourth settles it and empties the entry, whether right or wrong.
    if (_entered.size() >= _settings->EntryCode.size()) {
        _unlocked = _entered == _settings->EntryCode;
        _entered.clear();
    }
    ShowPage(!_unlocked);
}

void DebugConsole::ShowPage(bool locked) {
    _keypad->SetActive(locked);
    _optionsPage->SetActive(!locked);
    _enteredDots->SetText(Text::FromCodePoints(std::u32string(_entered.size(), U'•')));
}

void DebugConsole::ListOptions() {
    std::string heading;
    for (const DebugOption& option : DebugOptionRegistry::Current().Options) {
        // A heading is made wherever the pair changes, not once per pair: entries in the order A,
        // A, B, A give three headings.
        if (std::string own = option.Page + " / " + option.Category; own != heading) {
            heading = std::move(own);
            Instantiate(_headingTemplate, _list)->Get<Label>()->SetText(heading);
        }
        AddButton(option);
    }
}

void DebugConsole::AddButton(const DebugOption& option) {
    const Ref<SceneObject> row = Instantiate(_buttonTemplate, _list);
    row->SetName(option.Name);
    row->GetInDescendants<Label>(Inactive::Include)->SetText(option.Name);
    row->Get<Button>()->OnClick.Add(this, option.Run);
}

} // namespace Bramblewick
