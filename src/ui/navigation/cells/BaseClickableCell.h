/*
 * Joins a single button, bound as a described field, to the clickable cell interface, so that a
 * list can treat it like cells with more buttons.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/navigation/cells/IClickableCell.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// A cell with one button, whose id is 0.
class BaseClickableCell : public Component, public IClickableCell {
public:
    static void Describe(Fields<BaseClickableCell>& fields);

    [[nodiscard]] const Ref<Bramblewick::Button>& Button() const { return _button; }

    void RegisterCallback(const CellCallback& callback) override;
    void UnregisterCallback(const CellCallback& callback) override;

private:
    void OnButtonClicked();

    // Has to be set by the time `RegisterCallback` is called; unregistering also works without it.
    Ref<Bramblewick::Button> _button;
    CellClickEvent _onClick;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
