#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <cstdint>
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

    /// An object with enabled elements, as the last walk of the tree found it.
    struct Holder {
        const SceneObject* Object;
        std::size_t Sheet;
        /// The nearest holder above it on its sheet, which hands its state down; `NoHolder` passes the sheet's on.
        std::size_t Above;
        /// Its elements in `_elements`.
        std::size_t FirstElement;
        std::size_t ElementCount;
        /// Its entries in `_entries`, none if it sorts elsewhere.
        std::size_t FirstEntry;
        bool SortsElsewhere;
        UiState State;
    };
    static constexpr std::size_t NoHolder = SIZE_MAX;

    void Draw(DrawList& list) override;
    void FitCanvases();

    void Flatten();
    void FindSheets();
    void AddSheet(const Canvas& canvas, const Canvas& root);
    bool HasSameShape() const;
    void Walk();
    void Visit(const SceneObject& object, UiState state, std::size_t sheet, std::size_t above);
    /// Gives the entries the states of this frame, or returns false where an element has begun or ceased to sort on
    /// its own.
    bool Restate();

    std::vector<Canvas*> _canvases;
    std::vector<Sheet> _sheets;
    std::vector<Entry> _entries;
    /// Walking the whole tree in every frame costs more than all else that a still frame does, so the holders and the
    /// entries stay while the tree keeps its shape, and only their states are found anew.
    std::vector<Holder> _holders;
    std::vector<const UiElement*> _elements;
    std::vector<const Canvas*> _walkedSheets;
    std::uint64_t _walkedShape = 0;
};

} // namespace Bramblewick
