#pragma once

#include "ui/navigation/stack/NavigationAwakeExtension.h"

namespace Bramblewick {

/// The start-up step of the navigation that starts install attribution.
class AdjustExtension : public Jov::Core::AsyncNavigationSystem::NavigationAwakeExtension {
public:
    static void Describe(Fields<AdjustExtension>& fields);

    bool DoExecuteBehaviour() override { return true; }
    /// Completes a frame later, or at once without a token.
    Async<> Behaviour() override;

private:
    [[nodiscard]] std::string GetAppToken() const;

    std::string _androidToken;
    /// Not used.
    std::string _iOSToken;
};

} // namespace Bramblewick
