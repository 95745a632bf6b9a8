#pragma once

#include "economy/items/BaseItemDefinition.h"
#include "engine/ui/Label.h"
#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick::Samples {

/// A make-believe match: it counts down, tosses a coin, and goes back to the home tab with the result in the path.
class GameView : public Jov::Core::AsyncNavigationSystem::ViewController {
public:
    static void Describe(Fields<GameView>& fields);

    Async<std::any> Behaviour() override;

private:
    [[nodiscard]] std::string ResultPath(bool won) const;

    Ref<Label> _loadingText;
    /// Its definition's name goes into a path, and so must hold no "/", ":" or ";".
    Jov::Core::Economy::LineItem _winReward;
};

} // namespace Bramblewick::Samples
