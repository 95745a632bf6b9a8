/*
 * Moves a scroll view's content between page anchors. Each late update sets the item sizes,
 * measures the pages again if the content's size has changed, and eases towards `_lerpTarget`
 * while `_lerp` is set. A drag clears `_lerp`, and its end normally sets it again with a new
 * target. `_startingPage` doubles as the page reported last, which `PageChanged` compares with the
 * new one before it raises the event. `OnStart` must run before the measuring and paging methods,
 * since it sets the references they use.
 */
#include "ui/navigation/tabs/CustomScrollSnap.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

/// The share of the remaining way covered per second.
constexpr float EasingRate = 7.5f;
constexpr float ArrivalDistance = 0.001f;
constexpr int MostItemsVisible = 100;

} // namespace

void CustomScrollSnap::Describe(Fields<CustomScrollSnap>& fields) {
    fields.Add("startingPage", &CustomScrollSnap::_startingPage)
        .Add("NextButton", &CustomScrollSnap::NextButton)
        .Add("PrevButton", &CustomScrollSnap::PrevButton)
        .Add("ItemsVisibleAtOnce", &CustomScrollSnap::ItemsVisibleAtOnce)
        .Add("pageSpacing", &CustomScrollSnap::pageSpacing)
        .Add("AutoLayoutItems", &CustomScrollSnap::AutoLayoutItems)
        .Add("LinkScrolbarSteps", &CustomScrollSnap::LinkScrolbarSteps)
        .Add("LinkScrolrectScrollSensitivity", &CustomScrollSnap::LinkScrolrectScrollSensitivity)
        .Add("UseFastSwipe", &CustomScrollSnap::UseFastSwipe)
        .Add("FastSwipeThreshold", &CustomScrollSnap::FastSwipeThreshold)
        .Add("direction", &CustomScrollSnap::direction)
        .AfterRead(&CustomScrollSnap::CheckItemsVisible);
}

void CustomScrollSnap::CheckItemsVisible() {
    // `UpdateListItemsSize` divides by this count, so 0 must not get through.
    if (ItemsVisibleAtOnce < 1 || ItemsVisibleAtOnce > MostItemsVisible) {
        throw DataError("ItemsVisibleAtOnce must be from 1 to " + std::to_string(MostItemsVisible));
    }
}

void CustomScrollSnap::OnStart() {
    _lerp = false;
    _scroll_rect = Object().Get<ScrollView>();
    _scrollRectTransform = &Object();
    _listContainerTransform = _scroll_rect->Content();
    // Sizes come first, since measuring the pages needs `_itemSize` for the page step.
    UpdateListItemsSize();
    UpdateListItemPositions();
    PageChanged(CurrentPage());
    if (NextButton) {
        NextButton->OnClick.Add(this, &CustomScrollSnap::NextScreen);
    }
    if (PrevButton) {
        PrevButton->OnClick.Add(this, &CustomScrollSnap::PreviousScreen);
    }
    initialized = true;
}

void CustomScrollSnap::OnLateUpdate() {
    UpdateListItemsSize();
    UpdateListItemPositions();
    if (_lerp) {
        Ease();
    }
    // Counts the frames of a drag, which `OnDragEnd` uses to tell a fast swipe from a slow one.
    if (_fastSwipeTimer) {
        ++_fastSwipeCounter;
    }
}

void CustomScrollSnap::Ease() {
    UpdateScrollbar(false);
    SceneObject& content = *_listContainerTransform;
    const Vec3 from = content.LocalPosition();
    // Covers a share of what remains, so the content slows down as it nears the target: at 60
    // frames per second the share is 7.5 / 60 = 0.125, and 800 units become 700.
    content.SetLocalPosition(Lerp(from, _lerpTarget, Time::Delta() * EasingRate));
    const float distance = glm::distance(content.LocalPosition(), _lerpTarget);

    // Far from the origin, the last steps are too small for a float.
    const bool isStuck = Time::Delta() > 0 && content.LocalPosition() == from && distance < 1;
    if (distance < ArrivalDistance || isStuck) {
        content.SetLocalPosition(_lerpTarget);
        _lerp = false;
        UpdateScrollbar(LinkScrolbarSteps);
    }
    // A slow drag sets a target without reporting it, so its page is reported here. Waiting until
    // less than half a page remains keeps the pages passed on the way from being reported.
    if (distance < PageStep() / 2) {
        PageChanged(CurrentPage());
    }
}

void CustomScrollSnap::UpdateListItemsSize() {
    const Axis axis = ScrollAxis();
    // One extra spacing makes every item own one. With a frame of 1080, a spacing of 40 and 2
    // items visible, `size` is 1120 / 2 = 560 and an item gets 520; 520 + 40 + 520 fills the
    // frame.
    const float size = (_scrollRectTransform->Size()[axis] + pageSpacing) / static_cast<float>(ItemsVisibleAtOnce);
    _itemSize = size - pageSpacing;
    if (LinkScrolrectScrollSensitivity) {
        _scroll_rect->ScrollSensitivity = _itemSize;
    }
    // `_itemsCount` stays 0 until `UpdateListItemPositions` has counted the items, so the first
    // call from `OnStart` sets no minimum sizes. Testing it first also avoids a division by 0.
    if (!AutoLayoutItems || _itemsCount == 0 ||
        _listContainerTransform->Size()[axis] / static_cast<float>(_itemsCount) == size) {
        return;
    }
    for (const auto& item : _listContainerTransform->Children()) {
        if (!item->ActiveInHierarchy()) {
            continue;
        }
        const Ref<LayoutElement> element = item->GetOrAdd<LayoutElement>();
        if (axis == AxisX) {
            element->SetMinWidth(_itemSize);
        } else {
            element->SetMinHeight(_itemSize);
        }
    }
}

void CustomScrollSnap::UpdateListItemPositions() {
    const SceneObject& content = *_listContainerTransform;
    if (content.Size() == _listContainerCachedSize) {
        return;
    }
    const auto count = static_cast<int>(std::ranges::count_if(content.Children(), &SceneObject::ActiveInHierarchy));
    _pageAnchorPositions.resize(count, Vec3());
    // A page starts at each item that can stand first in a full frame: 5 items with 3 visible make
    // 3 pages. Fewer items than fit still make one page. There are never more pages than items, so
    // each page has an anchor.
    _pages = count == 0 ? 0 : std::max(count - ItemsVisibleAtOnce + 1, 1);
    if (count > 0) {
        MeasurePages();
        UpdateScrollbar(LinkScrolbarSteps);
        // Measuring leaves the content at position 0, so `ResetPage` must put it back. The page is
        // cut to the last one left, so that 5 becomes 2 when 3 pages remain.
        _startingPage = std::min(_startingPage, _pages - 1);
        ResetPage();
        PageChanged(CurrentPage());
    }
    _itemsCount = count;
    _listContainerCachedSize = content.Size();
}

void CustomScrollSnap::MeasurePages() {
    const Axis axis = ScrollAxis();
    // The ends of the travel are found by scrolling to both and reading where the content lands.
    SetNormalizedPosition(1);
    _listContainerMinPosition = _listContainerTransform->LocalPosition()[axis];
    SetNormalizedPosition(0);
    _listContainerMaxPosition = _listContainerTransform->LocalPosition()[axis];
    _listContainerSize = _listContainerMaxPosition - _listContainerMinPosition;

    for (int page = 0; page < _pages; ++page) {
        const float travel = PageStep() * static_cast<float>(page);
        Vec3& anchor = _pageAnchorPositions[page] = _listContainerTransform->LocalPosition();
        // Page 0 is the left end or the top, and later pages move the content left or up. With a
        // maximum of 0 and a step of 1120, page 2 lies at x = -2240.
        anchor[axis] = axis == AxisX ? _listContainerMaxPosition - travel : _listContainerMinPosition + travel;
    }
}

void CustomScrollSnap::SetNormalizedPosition(float position) {
    if (ScrollAxis() == AxisX) {
        _scroll_rect->SetHorizontalPosition(position);
    } else {
        _scroll_rect->SetVerticalPosition(position);
    }
}

int CustomScrollSnap::CurrentPage() const {
    // Without pages, the upper bound of the last clamp would be -1, below its lower bound, which
    // `std::clamp` does not allow.
    if (_pages == 0) {
        return 0;
    }
    const Vec3 position = _listContainerTransform->LocalPosition();
    const float offset =
        ScrollAxis() == AxisX ? _listContainerMaxPosition - position.x : position.y - _listContainerMinPosition;
    // Content dragged past an end counts as being at that end. An offset of 1700 with a step of
    // 1120 gives 1.52, which rounds to page 2.
    const float page = std::clamp(offset, 0.0f, std::max(_listContainerSize, 0.0f)) / PageStep();
    return std::clamp(ClampCast<int>(std::nearbyint(page)), 0, _pages - 1);
}

void CustomScrollSnap::PageChanged(int currentPage) {
    // Stored first, since a listener may change the page again.
    if (std::exchange(_startingPage, currentPage) != currentPage) {
        onPageChange.Raise(currentPage);
    }
    // The buttons are set even when the page is the same, since the number of pages may have
    // changed. They read `_startingPage` because a listener may have made `currentPage` stale.
    if (NextButton) {
        NextButton->SetInteractable(_startingPage < _pages - 1);
    }
    if (PrevButton) {
        PrevButton->SetInteractable(_startingPage > 0);
    }
}

void CustomScrollSnap::ResetPage() {
    // A single page would make the division below 0 / 0.
    if (_pages < 2) {
        SetNormalizedPosition(0);
        return;
    }
    const int lastPage = _pages - 1;
    // Vertical positions count from the bottom: page 1 of 5 is at 1 / 4 = 0.25 sideways, but at 3
    // / 4 = 0.75 vertically.
    const int steps = ScrollAxis() == AxisX ? _startingPage : WrappingSubtract(lastPage, _startingPage);
    SetNormalizedPosition(static_cast<float>(steps) / static_cast<float>(lastPage));
}

void CustomScrollSnap::ResetPage(int page) {
    // Must come before `PageChanged`, which overwrites the starting page. `_lerp` is left as it
    // is, so the content does not move to `page` until an easing is on.
    ResetPage();
    if (HasPage(page)) {
        _lerpTarget = _pageAnchorPositions[page];
        PageChanged(page);
    }
}

void CustomScrollSnap::UpdateScrollbar(bool linkSteps) {
    const Ref<Scrollbar> scrollbar =
        ScrollAxis() == AxisX ? _scroll_rect->HorizontalScrollbar() : _scroll_rect->VerticalScrollbar();
    if (scrollbar) {
        scrollbar->SetSteps(linkSteps ? _pages : 0);
    }
}

void CustomScrollSnap::ChangePage(int page) {
    if (HasPage(page)) {
        // The target is set before the event is raised, so a listener that calls `ChangePage`
        // itself has the last word.
        EaseTo(page);
        PageChanged(page);
    }
}

void CustomScrollSnap::EaseTo(int page) {
    _lerp = true;
    _lerpTarget = _pageAnchorPositions[page];
}

void CustomScrollSnap::NextScreen() {
    // Takes in a changed content size now instead of at the next late update. The step then counts
    // from the page nearest at this moment, not from the easing target.
    UpdateListItemPositions();
    ChangePage(CurrentPage() + 1);
}

void CustomScrollSnap::PreviousScreen() {
    UpdateListItemPositions();
    ChangePage(CurrentPage() - 1);
}

void CustomScrollSnap::NextScreenCommand() {
    if (_pageOnDragStart < _pages - 1) {
        // Counts from the page where the drag began, since the drag itself may have moved the
        // content on. With 5 pages and 2 items visible, a swipe from page 3 stops at 4.
        ChangePage(std::min(_pages - 1, _pageOnDragStart + ItemsVisibleAtOnce));
    }
}

void CustomScrollSnap::PrevScreenCommand() {
    if (_pageOnDragStart > 0) {
        ChangePage(std::max(0, _pageOnDragStart - ItemsVisibleAtOnce));
    }
}

void CustomScrollSnap::OnDragBegin(const PointerEvent& event) {
    UpdateScrollbar(false);
    _fastSwipeCounter = 0;
    _fastSwipeTimer = true;
    _positionOnDragStart = event.Position;
    _pageOnDragStart = CurrentPage();
}

void CustomScrollSnap::OnDrag(const PointerEvent& event) {
    // The pointer takes over from a running easing.
    _lerp = false;
    if (std::exchange(_startDrag, false)) {
        OnDragBegin(event);
    }
}

void CustomScrollSnap::OnDragEnd(const PointerEvent& event) {
    _startDrag = true;
    // Positive for a drag to the left or upwards. From x = 900 to 700 gives 200, which is over the
    // default threshold of 100 and is a fast swipe if it took at most 10 counted frames.
    const float towardsLaterPages =
        ScrollAxis() == AxisX ? _positionOnDragStart.x - event.Position.x : event.Position.y - _positionOnDragStart.y;
    if (UseFastSwipe) {
        _fastSwipeTimer = false;
        fastSwipe = _fastSwipeCounter <= _fastSwipeTarget &&
                    std::abs(towardsLaterPages) > static_cast<float>(FastSwipeThreshold);
    }
    if (!UseFastSwipe || !fastSwipe) {
        // Without pages there is no anchor to ease to.
        if (_pages > 0) {
            EaseTo(CurrentPage());
        }
    } else if (towardsLaterPages > 0) {
        NextScreenCommand();
    } else {
        PrevScreenCommand();
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
