#include "helpcenter/views/AbstractViewWrapper.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::JovCenterTool {

namespace {

struct WrapperEvents {
    AbstractViewWrapper::OnWrapperOpenedEvent Opened;
    AbstractViewWrapper::OnWrapperClosedEvent Closed;
};

} // namespace

AbstractViewWrapper::OnWrapperOpenedEvent& AbstractViewWrapper::OnWrapperOpened() {
    return Service<WrapperEvents>().Opened;
}

AbstractViewWrapper::OnWrapperClosedEvent& AbstractViewWrapper::OnWrapperClosed() {
    return Service<WrapperEvents>().Closed;
}

void AbstractViewWrapper::Open(std::int64_t userId, JovCenterTool::Language language, const std::string&) {
    Language = language;
    Object().SetActive(true);
    Object().MoveToLast();
    OnWrapperOpened().Raise(this, userId, language);
    OnOpened.Raise();
}

void AbstractViewWrapper::Close() {
    OnClosed.Raise();
    Object().SetActive(false);
    OnWrapperClosed().Raise(this);
}

} // namespace Bramblewick::JovCenterTool
