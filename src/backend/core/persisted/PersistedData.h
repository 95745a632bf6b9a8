#pragma once

#include "engine/core/Event.h"
#include "engine/data/Asset.h"
#include "net/connector/stores/IPersistence.h"

namespace Bramblewick::FernholdApi {

/// An asset that keeps one record of type `T` in an encrypted file; `PersistedData<>` is any such asset.
template <class T = void>
class PersistedData;

template <>
class PersistedData<void> : public Asset {
public:
    static constexpr std::string_view DataLabel = "Data";

    static void Describe(Fields<PersistedData>& fields);

    /// "Staging" or "Beta"; empty in production.
    static std::string GetEnvironmentDirectoryName();

    /// The file stays, but is not read again in this run.
    virtual void ClearMemory() = 0;
    virtual void ClearFile();
    virtual void ClearMemoryAndFile();
    /// The file's folder, below the data folder.
    virtual std::string GetDirectoryName() const { return GetEnvironmentDirectoryName(); }

    /// The file's text.
    std::optional<std::string> GetRaw();

protected:
    TessaroConnector::IPersistence& FilePersistence();
    void ForgetFilePersistence() { _filePersistence.reset(); }

    std::string _fileName;

private:
    std::shared_ptr<TessaroConnector::IPersistence> _filePersistence;
};

/// A file that cannot be read counts as no record, and a failed write is only logged.
template <class T>
class PersistedData : public PersistedData<> {
public:
    /// The live record, or null. The first call reads the file, also over a record that was set before.
    std::shared_ptr<T> Get() {
        if (!_hasAttemptedFileRead) {
            _data = FilePersistence().template Get<T>(_fileName);
            _hasAttemptedFileRead = true;
            _isSetLocally = _isSetLocally || _data;
        }
        return _isSetLocally ? _data : nullptr;
    }

    std::shared_ptr<T> Get(std::shared_ptr<T> def) {
        const std::shared_ptr<T> data = Get();
        return data ? data : def;
    }

    /// A new record is not stored.
    std::shared_ptr<T> GetOrCreateNew() {
        const std::shared_ptr<T> data = Get();
        return data ? data : std::make_shared<T>();
    }

    /// Writes the file at once, then raises `OnUpdated`.
    void Set(std::shared_ptr<T> newData) {
        _data = newData;
        FilePersistence().Put(_fileName, newData);
        _isSetLocally = true;
        OnUpdated.Raise(newData);
    }

    template <std::invocable<T&> Change>
    void UpdateData(Change&& applyModifications) {
        const std::shared_ptr<T> data = GetOrCreateNew();
        applyModifications(*data);
        Set(data);
    }

    bool IsSet() { return Get() != nullptr; }

    void ClearMemory() override { _data.reset(); }

    /// For a tool that has changed the asset's fields while the program runs.
    void NotifyEdited() {
        ForgetFilePersistence();
        OnUpdated.Raise(std::shared_ptr(_data));
    }

    Event<const std::shared_ptr<T>&> OnUpdated;

protected:
    void OnLoaded() override {
        ForgetFilePersistence();
        _hasAttemptedFileRead = false;
        ClearMemory();
        _isSetLocally = false;
    }

private:
    std::shared_ptr<T> _data;
    bool _hasAttemptedFileRead = false;
    bool _isSetLocally = false;
};

/// The name of the backend client's folder, which a logout can empty.
inline constexpr std::string_view FernholdFolder = "fernhold";

/// A record in the backend client's own folder.
template <class T>
class FernholdPersistedData : public PersistedData<T> {
public:
    static constexpr std::string_view FernholdLabel = "Fernhold";

    std::string GetDirectoryName() const override {
        const std::string environment = PersistedData<T>::GetDirectoryName();
        return (environment.empty() ? "" : environment + "/") + std::string(FernholdFolder);
    }
};

} // namespace Bramblewick::FernholdApi
