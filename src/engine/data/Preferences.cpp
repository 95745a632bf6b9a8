/*
 * Keeps all preferences in memory and passes changes on to a `PreferenceFile`. The free functions
 * forward to one `Store`, obtained as a service. Reads are answered from `_values` alone; a write
 * changes `_values` and notes the change in `_pending`, which `Commit` stores in one transaction
 * at the end of a frame, at shutdown or on request. One mutex guards both maps and the file.
 */
#include "engine/data/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/PreferenceFile.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <mutex>

namespace Bramblewick::Preferences {
namespace {

class Store : public Living {
public:
    // The members are initialised in the order of their declaration, so the folder is locked
    // before the file is opened or possibly set aside.
    Store() : _folderLock(Folders::Data()), _file(Folders::Data() / "preferences.db"), _values(_file.Load()) {
        if (Runtime::OnMainThread()) {
            JoinFrame();
        } else {
            Runtime::Current().Post([this] { JoinFrame(); });
        }
    }

    // Other services may have written something on their way out.
    ~Store() override {
        Log::Guarded([this] { Commit(); });
    }

    bool Has(std::string_view key) const {
        const std::scoped_lock lock(_mutex);
        return _values.contains(key);
    }

    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _values.find(key);
        // A key that holds the other kind gives null here, the same as an absent key.
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    void Set(std::string_view key, PreferenceFile::Value value) {
        const std::scoped_lock lock(_mutex);
        // Writing an equal value causes no disk work. The comparison includes the kind, so the
        // integer 1 still replaces the text "1".
        if (const auto found = _values.find(key); found != _values.end() && found->second == value) {
            return;
        }
        _values.insert_or_assign(std::string(key), value);
        _pending.insert_or_assign(std::string(key), std::move(value));
    }

    void Delete(std::string_view key) {
        const std::scoped_lock lock(_mutex);
        // Only a key that was present leaves a deletion behind. It replaces a pending write of the
        // same key, so a value set and deleted within one frame never reaches the file.
        if (_values.erase(std::string(key)) > 0) {
            _pending.insert_or_assign(std::string(key), std::nullopt);
        }
    }

    void DeleteAll() {
        const std::scoped_lock lock(_mutex);
        // Keys deleted earlier are no longer in `_values`, but their pending deletions stay in
        // `_pending` untouched.
        for (const auto& [key, value] : std::exchange(_values, {})) {
            _pending.insert_or_assign(key, std::nullopt);
        }
    }

    void Commit() {
        std::unique_lock lock(_mutex);
        if (_pending.empty()) {
            return;
        }
        try {
            // The lock is held during the write, so other threads wait and no change can slip in
            // between storing and clearing. If `Store` throws, `_pending` stays whole for the next
            // try.
            _file.Store(_pending);
            _pending.clear();
            // After a success, the next failure is logged again.
            _isFailing = false;
        } catch (const FileError& error) {
            // Every frame tries again, but one message is enough.
            if (!std::exchange(_isFailing, true)) {
                // The mutex is not recursive, so logging under the lock would deadlock if it led
                // back to the preferences.
                lock.unlock();
                Log::Error(error.what());
            }
        }
    }

private:
    void JoinFrame() {
        Runtime::Current().AddFrameStep(FramePhase::Commit, this, [this] { Commit(); });
        Runtime::Current().AddShutdownStep(ShutdownPhase::Commit, this, [this] { Commit(); });
    }

    // Declared first and so destroyed last: the folder stays claimed until the file is closed.
    DataFolderLock _folderLock;
    PreferenceFile _file;
    mutable std::mutex _mutex;
    PreferenceFile::Values _values;
    // What the file still lacks: applied to it, these changes make it equal to `_values`.
    PreferenceFile::Changes _pending;
    bool _isFailing = false;
};

} // namespace

void Open() {
    Service<Store>();
}

bool HasKey(std::string_view key) {
    return Service<Store>().Has(key);
}

std::optional<std::string> FindString(std::string_view key) {
    return Service<Store>().Find<std::string>(key);
}

std::optional<int> FindInt(std::string_view key) {
    return Service<Store>().Find<int>(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    // The fallback also stands in for a key that holds an integer.
    return FindString(key).value_or(std::string(fallback));
}

int GetInt(std::string_view key, int fallback) {
    return FindInt(key).value_or(fallback);
}

void SetString(std::string_view key, std::string value) {
    Service<Store>().Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
    Service<Store>().Set(key, value);
}

void DeleteKey(std::string_view key) {
    Service<Store>().Delete(key);
}

void DeleteAll() {
    Service<Store>().DeleteAll();
}

void Commit() {
    Service<Store>().Commit();
}

} // namespace Bramblewick::Preferences
