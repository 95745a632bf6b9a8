#pragma once

#include "engine/data/EnumTable.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Turns the scroll view on its object into a pager. When a drag ends the content eases to the nearest page, or after a
/// fast swipe to the next one. The content's layout must space its items by `pageSpacing`, and have its full size by
/// the time this component starts.
class CustomScrollSnap : public Component, public IDragHandler {
public:
    enum class ScrollDirection { Horizontal, Vertical };
    friend EnumTable DescribeEnum(ScrollDirection) { return {"Horizontal", "Vertical"}; }

    using PageSnapChange = Event<int>;

    static void Describe(Fields<CustomScrollSnap>& fields);

    Ref<Button> NextButton;
    Ref<Button> PrevButton;
    /// From 1 to 100.
    int ItemsVisibleAtOnce = 1;
    float pageSpacing = 40;
    /// Gives each item its share of the frame as its minimum size.
    bool AutoLayoutItems = true;
    bool LinkScrolbarSteps = false;
    bool LinkScrolrectScrollSensitivity = false;
    bool UseFastSwipe = true;
    /// The pixels that a fast swipe must exceed.
    int FastSwipeThreshold = 100;
    /// Raised when the reported page differs from the one before.
    PageSnapChange onPageChange;
    ScrollDirection direction = ScrollDirection::Horizontal;
    /// Set at the end of the start hook.
    bool initialized = false;
    /// Whether the last drag ended as a fast swipe.
    bool fastSwipe = false;

    /// The page shown first, and later the one reported last.
    [[nodiscard]] int StartingPage() const { return _startingPage; }
    void SetStartingPage(int page) { _startingPage = page; }

    /// The page that the content is nearest to; 0 without items.
    [[nodiscard]] int CurrentPage() const;

    /// These ease to a page and report it at once. A page that does not exist is ignored.
    void ChangePage(int page);
    void NextScreen();
    void PreviousScreen();

    void SetLerp(bool value) { _lerp = value; }
    /// Jumps to the starting page.
    void ResetPage();
    /// Jumps to the starting page too, then reports `page` and makes it the target of the next easing.
    void ResetPage(int page);

    void UpdateListItemsSize();
    /// Measures the pages again when the content's size has changed.
    void UpdateListItemPositions();
    void StartScreenChange() {}

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    [[nodiscard]] Axis ScrollAxis() const { return direction == ScrollDirection::Horizontal ? AxisX : AxisY; }
    [[nodiscard]] float PageStep() const { return _itemSize + pageSpacing; }
    [[nodiscard]] bool HasPage(int page) const { return page >= 0 && page < _pages; }

    void CheckItemsVisible();
    void MeasurePages();
    void SetNormalizedPosition(float position);
    void EaseTo(int page);
    void Ease();
    void UpdateScrollbar(bool linkSteps);
    void NextScreenCommand();
    void PrevScreenCommand();
    void PageChanged(int currentPage);

    Ref<ScrollView> _scroll_rect;
    /// The visible frame.
    Ref<SceneObject> _scrollRectTransform;
    /// The content, which is moved and measured.
    Ref<SceneObject> _listContainerTransform;
    int _pages = 0;
    int _startingPage = 0;
    /// The content's local position for each page.
    std::vector<Vec3> _pageAnchorPositions;
    Vec3 _lerpTarget{};
    bool _lerp = false;
    float _listContainerMinPosition = 0;
    float _listContainerMaxPosition = 0;
    float _listContainerSize = 0;
    Vec2 _listContainerCachedSize{};
    float _itemSize = 0;
    int _itemsCount = 0;

    bool _startDrag = true;
    Vec2 _positionOnDragStart{};
    int _pageOnDragStart = 0;
    bool _fastSwipeTimer = false;
    int _fastSwipeCounter = 0;
    /// The most frames that a fast swipe may last.
    int _fastSwipeTarget = 10;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
