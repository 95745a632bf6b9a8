#pragma once

#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick {

/// Shown when the server demands a newer version. All that it says is in its template.
class ForceUpdateView : public Jov::Core::AsyncNavigationSystem::ViewController {
public:
    ViewController& Setup(const Jov::Core::AsyncNavigationSystem::ViewData& data) override {
        return ViewController::Setup(data);
    }
};

} // namespace Bramblewick
