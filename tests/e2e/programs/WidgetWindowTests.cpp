#include "e2e/programs/VirtualDesktop.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "support/engine/Player.h"

namespace Bramblewick {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Drives the widget scene in a window of its own with xdotool. A rehearsal inside this process finds where things are.
class WidgetWindowTest : public EngineTest {
protected:
    WidgetWindowTest() {
        Screen::SetSize(VirtualDesktop::WindowSize.x, VirtualDesktop::WindowSize.y);
        Scenes::LoadNow("Widgets");
        RunFrame();
    }

    /// The program reads one assets folder, so the tests' scene joins a copy of the game's.
    ChildProcess StartWindow() const {
        const std::filesystem::path assets = Desktop.Home() / "assets";
        copy(SourceFolder() / "assets", assets, std::filesystem::copy_options::recursive);
        copy(SourceFolder() / "tests/assets", assets,
             std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        return ChildProcess(Desktop.CommandForFile(WIDGETS_PROGRAM, {"--assets", "assets", "--data-dir", "data"}));
    }

    VirtualDesktop Desktop;
};

TEST_F(WidgetWindowTest, RealEventsPressAButtonDragAListAndFillAField) {
    const Vec2 play = Player::PositionOf("Play");
    const Vec2 row = Player::PositionOf("List//Row1");
    const Vec2 name = Player::PositionOf("Name");
    ChildProcess window = StartWindow();
    Desktop.AwaitWindowOf(window);

    Desktop.Click(play);
    Desktop.Drag(row, row + Vec2(0, 200));
    Desktop.Click(name);
    Desktop.Type("Hazel");
    Desktop.PressKey("Return");
    ASSERT_TRUE(Eventually([&] { return window.Errors().find("The name is") != std::string::npos; }))
        << window.Errors();
    Desktop.CloseWindow();

    EXPECT_EQ(window.Wait(), EXIT_SUCCESS);
    // The list took the drag over from the button in it, which is therefore not clicked.
    EXPECT_THAT(window.Errors(),
                AllOf(HasSubstr("Play was clicked"), Not(HasSubstr("Row1 was clicked")),
                      HasSubstr("The name is \"Hazel\""), ContainsRegex("The list stands at -?0\\.[0-8]"),
                      Not(ContainsRegex("\\[(error|exception)\\]"))));
}

} // namespace
} // namespace Bramblewick
