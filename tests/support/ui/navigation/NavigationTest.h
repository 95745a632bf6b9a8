#pragma once

#include "support/engine/Player.h"
#include "ui/navigation/stack/AsyncNavigation.h"
#include "ui/navigation/views/AnimationViewController.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// A view whose behaviour a test supplies, and one of whose transitions it can make fail.
class ScriptedView : public AnimationViewController {
public:
    /// Without one it waits for the pop signal.
    std::function<Async<std::any>()> Script;
    /// "Show", "Hide", "Suspend" or "Resume".
    std::string FailingTransition;
    bool Rendering = true;
    ViewData Data;

    ViewController& Setup(const ViewData& data) override;
    Async<> Show() override;
    Async<> Hide() override;
    Async<> Suspend() override;
    Async<> Resume() override;
    void SetRenderingEnabled(bool enabled) override { Rendering = enabled; }
    Async<std::any> Behaviour() override { return Script ? Script() : AnimationViewController::Behaviour(); }

    /// Makes the behaviour push `child`, and then wait for its own pop signal.
    void Opens(const Ref<ViewController>& child);

private:
    Async<std::any> OpenAndWait(Ref<ViewController> child);
    Async<> FailIfAsked(std::string transition) const;
};

/// Gives a test the navigation of the shipped template, made at first use, and a player.
class NavigationTest : public EngineTest {
public:
    NavigationTest();

    static AsyncNavigation& Navigation() { return *AsyncNavigation::Instance(); }
    /// The names of the stacked views, joined by "/".
    static std::string Stack();

    enum class Clips { None, Blocking, NonBlocking };
    /// An inactive full-screen view under the template parent, with the look and, if asked, the clips of a stock popup.
    static Ref<ScriptedView> MakeView(const std::string& name, Clips clips = Clips::None);

    /// Long enough for any transitions and easing to end.
    void Settle() { RunSeconds(2.5f); }

    Player player{*this};
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
