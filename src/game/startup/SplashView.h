#pragma once

#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick {

class Label;

/// Shows the stored player's id and name, and the application's version.
class SplashView : public Jov::Core::AsyncNavigationSystem::ViewController {
public:
    static void Describe(Fields<SplashView>& fields);

protected:
    void OnStart() override;

private:
    Ref<Label> infoText;
};

} // namespace Bramblewick
