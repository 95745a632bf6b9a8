/*
 * Ties the buttons of a cell to the values of an enumeration: the sorted values and the configured
 * buttons are walked side by side, and a click is raised with the value as its id. The buttons are
 * hooked up once at creation, whether or not a callback is registered yet.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/navigation/cells/IClickableCell.h"

#include <algorithm>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

struct EnumCellButtonConfig {
    /// One per value of the enumeration, in ascending order.
    std::vector<Ref<Button>> buttons;

    static void Describe(Fields<EnumCellButtonConfig>& fields) {
        fields.Add("buttons", &EnumCellButtonConfig::buttons);
    }
};

/// A cell with one button per value of `T`. The value is the button's id.
template <NamedEnum T>
class EnumClickableCell : public Component, public IClickableCell, public IEnumClickableCell {
public:
    static void Describe(Fields<EnumClickableCell>& fields) {
        fields.Add("buttonConfig", &EnumClickableCell::_buttonConfig);
    }

    // Touches only the cell's own event. An owner that registers twice hears each click twice.
    void RegisterCallback(const CellCallback& callback) override { _onClick.Add(callback.Owner, callback.Function); }
    void UnregisterCallback(const CellCallback& callback) override { _onClick.RemoveLatest(callback.Owner); }

    [[nodiscard]] std::vector<std::string> GetAllEnumNames() const override {
        std::vector<std::string> names;
        // Same order as `GetAllEnumValues`, so a name and its value share an index.
        for (const int value : GetAllEnumValues()) {
            names.push_back(EnumName(static_cast<T>(value)));
        }
        return names;
    }

    /// Ascending, with negative values last.
    [[nodiscard]] std::vector<int> GetAllEnumValues() const override {
        std::vector<int> values;
        for (const T value : EnumValues<T>()) {
            values.push_back(static_cast<int>(value));
        }
        // As unsigned, -1 is the largest number, so -1, 0, 2 sort as 0, 2, -1.
        std::ranges::sort(values, {}, [](int value) { return static_cast<unsigned>(value); });
        return values;
    }

    /// The button at the place that the value's number gives; none when there is none.
    [[nodiscard]] Ref<Button> GetButton(T buttonEnum) const {
        const auto index = static_cast<int>(buttonEnum);
        const bool isKnown = std::ranges::count(GetAllEnumValues(), index) > 0;
        // A value outside the enumeration, a negative one or one past the last button gives none.
        return isKnown && index >= 0 && index < std::ssize(_buttonConfig.buttons) ? _buttonConfig.buttons[index]
                                                                                  : nullptr;
    }

protected:
    void OnCreated() override {
        const std::vector<int> values = GetAllEnumValues();
        // The shorter list sets the bound, and each button within it must be set. With the values
        // 0, 1, 5 the third button reports 5.
        for (size_t i = 0; i < std::min(values.size(), _buttonConfig.buttons.size()); ++i) {
            _buttonConfig.buttons[i]->OnClick.Add(this, [this, id = values[i]] { _onClick.Raise(this, id); });
        }
    }

    void OnDestroyed() override {
        for (const Ref<Button>& button : _buttonConfig.buttons) {
            if (button) {
                // Empties the button's whole click event, including listeners that other code
                // added.
                button->OnClick.Clear();
            }
        }
    }

private:
    EnumCellButtonConfig _buttonConfig;
    CellClickEvent _onClick;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
