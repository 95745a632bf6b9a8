#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace Bramblewick {

class Camera;

/// The enabled canvases of a runtime, flattened into the one order that both drawing and hit tests follow.
class CanvasStack : public Living, private Overlay {
public:
    /// Use `Service<CanvasStack>()`.
    CanvasStack();
    ~CanvasStack() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Appends the objects under a pixel, the topmost first.
    void CollectHits(Vec2 pixel, std::vector<Ref<SceneObject>>& hits);

private:
    /// A canvas that sorts on its own, with what it inherits.
    struct Sheet {
        const Canvas* Owner;
        UiState Inherited;
        /// Null on a screen canvas.
        const Camera* SeenThrough;
        /// Negative distance from the camera, so that near sheets sort last.
        float Nearness;
        std::size_t Sequence;
    };

    struct Entry {
        const UiElement* Element;
        UiState State;
    };

    void Draw(DrawList& list) override;
    void FitCanvases();

    void Flatten();
    void FindSheets();
    void AddSheet(const Canvas& canvas, const Canvas& root);
    void Visit(const SceneObject& object, UiState state, const Sheet& sheet);

    std::vector<Canvas*> _canvases;
    std::vector<Sheet> _sheets;
    std::vector<Entry> _entries;
};

} // namespace Bramblewick
