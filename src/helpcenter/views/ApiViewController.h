#pragma once

#include "helpcenter/async/Future.h"
#include "helpcenter/views/NavigationController.h"

namespace Bramblewick::JovCenterTool {

template <class T>
class ICacheableContent {
public:
    /// The id of the model whose content is on show; 0 for none.
    virtual std::int64_t CacheId() const = 0;
    virtual void SetCacheId(std::int64_t id) = 0;
    virtual void RequestContent() = 0;
    virtual void OnContentReceived(IFuture<T>& future) = 0;
    virtual void OnContentError(IFuture<T>& future) = 0;
    virtual bool IsContentCached() const = 0;

protected:
    ~ICacheableContent() = default;
};

/// A view that asks the help desk for a `T` whenever it is shown with another model, behind the loading indicator.
/// It heeds only the answer to its latest request.
template <class T>
class ApiViewController : public ViewController, public ICacheableContent<T> {
public:
    void Show() override {
        if (!IsContentCached()) {
            RequestContent();
        }
        ViewController::Show();
    }

    std::int64_t CacheId() const override { return _cacheId; }
    void SetCacheId(std::int64_t id) override { _cacheId = id; }
    bool IsContentCached() const override { return _cacheId == Model->Id(); }

    void RequestContent() override {
        Navigation().ShowPreloader(Model->Name());
        PerformRequest();
    }

    void OnContentReceived(IFuture<T>& future) override {
        if (&future == _latestRequest.get()) {
            ReceivedContent(future.Value());
            Navigation().HidePreloader();
        }
    }

    void OnContentError(IFuture<T>& future) override {
        if (&future == _latestRequest.get()) {
            Navigation().ShowPreloader(PreloaderElement::PreloaderState::Error);
            ReceivedError(future.Error());
        }
    }

protected:
    virtual void PerformRequest() = 0;
    virtual void ReceivedContent(const T& content) = 0;
    virtual void ReceivedError(const std::exception_ptr& error) = 0;

    /// Makes this the latest request. One that the cache has answered is received before the call returns.
    void Await(const FuturePtr<T>& request) {
        _latestRequest = request;
        request->OnSuccess({this, &ApiViewController::OnContentReceived})
            .OnError({this, &ApiViewController::OnContentError});
    }

    void ClearContent() {
        Collection().Clear();
        _cacheId = 0;
    }

private:
    std::int64_t _cacheId = 0;
    FuturePtr<T> _latestRequest;
};

} // namespace Bramblewick::JovCenterTool
