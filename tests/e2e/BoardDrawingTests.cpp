/*
 * Draws 300 frames of a board, each only where it changed if the backend can name that area, and
 * compares the result with the same picture drawn whole. The test lends the shared Renderer a
 * presenter that draws into an offscreen texture through local objects, so the presenter has to go
 * before they do.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gles/OffscreenTarget.h"
#include "engine/scene/Scenes.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "support/game/LaunchTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;

constexpr const char* Producer = "GardenShed__1";

class BoardDrawingTest : public LaunchTest {
protected:
    void OpenTheBoard() {
        Screen::SetSize(540, 960);
        Start();
        for (const char* button : {"Terms//Accept", "Welcome//Close", "ShowBoardButton"}) {
            ASSERT_TRUE(WaitUntil([button] { return Player::CanTap(button); })) << button;
            Skip(2);
            Hand.Tap(button);
        }
        Skip(2);
    }

    static Vec2 PixelOfThe(const std::string& itemKey) {
        for (const CellPtr& cell : Merge().MergeModel().GetBoard()) {
            // Returns the first match, so the key should be one that the board holds once.
            if (cell->HasPlayableItem() && cell->Item()->Config().Key == itemKey) {
                return Scenes::Find<BoardController>()->GetCellAt(cell->X(), cell->Y())->Object().WorldPosition();
            }
        }
        throw std::runtime_error("The board holds no " + itemKey);
    }
};

// The selection frame and the ready producer's marker breathe, so that each frame changes a little of the screen. An
// error in what is redrawn would stay on screen, as nothing else draws those pixels again.
TEST_F(BoardDrawingTest, AfterHundredsOfFramesDrawnWhereTheyChangedTheBoardShowsWhatAWholeFrameShows) {
    OpenTheBoard();
    Hand.TapAt(PixelOfThe(Producer));
    Skip(1);

    // The context comes first because the objects below need one to create their graphics
    // resources, and it is destroyed last.
    const OffscreenTarget context(Atlas::Quality::Smooth);
    GlesBackend backend(Atlas::Quality::Smooth);
    const Texture texture{Vec2i(Screen::Size())};
    const TextureFramebuffer framebuffer(texture);
    int partialFrames = 0;
    Renderer::Instance().SetPresenter([&](const DrawList& list) {
        if (!backend.Prepare(list)) {
            return false;
        }
        if (const std::optional<PixelArea> damage = backend.Damage()) {
            backend.Submit(*damage);
            ++partialFrames;
        } else {
            backend.Submit();
        }
        return true;
    });
    RunFrames(300);
    // The presenter refers to the backend and the counter on this stack.
    Renderer::Instance().SetPresenter({});

    // Both pictures come from one framebuffer, so this one must be read before the whole frame
    // covers it.
    const Bitmap shown = framebuffer.Read();
    backend.Submit();
    const Bitmap whole = framebuffer.Read();
    // Without enough partial frames the comparison would prove nothing.
    EXPECT_GT(partialFrames, 250);
    EXPECT_TRUE(std::equal(&shown.At(0, 0), &shown.At(0, 0) + shown.Width() * shown.Height(), &whole.At(0, 0)));
}

} // namespace
} // namespace Bramblewick
