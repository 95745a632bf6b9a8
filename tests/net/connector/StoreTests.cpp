/*
 * Checks the two file stores and the response cache built on top of such a store. Both stores of
 * the fixture work on one folder with one key, so what one writes the other can read; they differ
 * in that FilePersistence also remembers objects in memory. Many tests use this by changing the
 * disk through one store and looking through the other. The cache tests add a further store from
 * the factory and inspect its keys to see which answers reached the disk.
 */
#include "engine/platform/Files.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/TestRecords.h"
#include "net/connector/stores/FileOnlyPersistence.h"
#include "net/connector/stores/FilePersistence.h"
#include "net/connector/wire/Encryption.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick::TessaroConnector {
namespace {

using namespace testing;

std::shared_ptr<std::string> Shared(std::string text) {
    return std::make_shared<std::string>(std::move(text));
}

class StoreTest : public EngineTest {
protected:
    std::array<IPersistence*, 2> BothStores() { return {&_files, &_filesOnly}; }

    // The folder and the settings must stay above the stores, whose initialisers read them:
    // members are initialised in the order of declaration.
    const std::filesystem::path _folder = DataFolder() / "deep" / "store";
    const ConnectorSettings _settings = ConnectorSettings::Current();
    // The trailing slash is deliberate, as both stores must arrive at the same base path with or
    // without it.
    FilePersistence _files{_folder.string() + "/", _settings.SharedKey};
    FileOnlyPersistence _filesOnly{_folder, _settings.SharedKey};
};

TEST_F(StoreTest, BothStoresShareOneEncryptedFormat) {
    EXPECT_EQ(_files.BasePath(), _filesOnly.BasePath());
    EXPECT_TRUE(_files.Put("a", std::make_shared<KeyValue>("name", std::nullopt)));
    EXPECT_TRUE(_filesOnly.Put("b", std::make_shared<int>(42)));

    // The stored text starts with the UTF-8 byte order mark, which is encrypted along with the
    // JSON and also comes back from GetRaw.
    const std::string text = "\xEF\xBB\xBF{\"key\":\"name\",\"value\":null}";
    // Comparing with a second encryption works because the same text, key and salt give the same
    // bytes.
    EXPECT_EQ(Files::Read(_folder / "a"), Encryption::Encrypt(text, _settings.SharedKey, _settings.SharedSalt));
    EXPECT_EQ(_filesOnly.GetRaw("a"), text);
    EXPECT_THAT(_filesOnly.Get<KeyValue>("a"), Pointee(KeyValue{"name"}));
    EXPECT_THAT(_files.Get<int>("b"), Pointee(42));
}

TEST_F(StoreTest, OnlyTheStoreWithAMemoryHandsOutTheSameObject) {
    // Written through the other store, so that _files has nothing in memory yet and must read the
    // file first.
    _filesOnly.Put("key", Shared("on disk"));
    EXPECT_NE(_filesOnly.Get<std::string>("key"), _filesOnly.Get<std::string>("key"));

    *_files.Get<std::string>("key") = "changed";
    // The change made through the returned pointer is visible because the store hands out the
    // object it remembers. It never reached the file, which is why clearing the cache below brings
    // back the old text.
    EXPECT_EQ(*_files.Get<std::string>("key"), "changed");
    // Asking for a remembered string as an int is treated as a mistake of the caller and throws,
    // unlike a file that cannot be read.
    EXPECT_THROW(_files.Get<int>("key"), std::logic_error);

    _files.ClearCache();
    EXPECT_EQ(*_files.Get<std::string>("key"), "on disk");
}

TEST_F(StoreTest, AnUnreadableFileGivesAWarningAndTheDefaultAndIsKept) {
    const auto encrypted = [&](ByteView text) {
        return Encryption::Encrypt(text, _settings.SharedKey, _settings.SharedSalt);
    };
    const auto fallback = std::make_shared<KeyValue>();
    size_t warnings = 0;
    // In turn: an empty file, bytes that were never encrypted, an encrypted text cut short, broken
    // JSON that decrypts well, and valid JSON of the wrong kind, an array where an object is
    // needed.
    for (const Bytes& contents :
         {Bytes(), Bytes(32, 'x'), encrypted("{}").substr(0, 9), encrypted("{"), encrypted("[1]")}) {
        Files::Write(_folder / "key", contents);
        for (IPersistence* store : BothStores()) {
            EXPECT_EQ(store->Get("key", fallback), fallback);
            // The log keeps growing, so the count runs on over five contents and two stores up to
            // 10. It also shows that _files does not remember the default after a failed read,
            // since it warns again for each new content.
            EXPECT_EQ(Logged(LogLevel::Warning).size(), ++warnings);
        }
        EXPECT_EQ(Files::Read(_folder / "key"), contents);
    }
}

TEST_F(StoreTest, NullAndMissingRecordsGiveTheDefaultQuietly) {
    const auto fallback = Shared("default");
    _files.Put("null", std::shared_ptr<std::string>());
    for (IPersistence* store : BothStores()) {
        EXPECT_EQ(store->Get("null", fallback), fallback);
        EXPECT_EQ(store->Get("missing", fallback), fallback);
        EXPECT_EQ(store->GetRaw("missing"), std::nullopt);
    }
    // A stored null and a missing file are both ordinary results, so neither store warns about
    // them.
    EXPECT_THAT(Logged(LogLevel::Warning), IsEmpty());
}

TEST_F(StoreTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    _files.Put("key", Shared("old"));
    Files::FailWritesWhere([](auto&) { return true; });

    for (IPersistence* store : BothStores()) {
        EXPECT_FALSE(store->Put("key", Shared("new")));
        EXPECT_THROW(store->PutWithException("key", Shared("new")), FileError);
    }

    // One warning for each store: Put logs the failure and returns false, while PutWithException
    // throws and logs nothing.
    EXPECT_THAT(Logged(LogLevel::Warning), SizeIs(2));
    // The store with a memory keeps the new value although it could not be written, whereas the
    // other one reads the old file again.
    EXPECT_EQ(*_files.Get<std::string>("key"), "new");
    EXPECT_EQ(*_filesOnly.Get<std::string>("key"), "old");
}

TEST_F(StoreTest, KeysThatAreNotPlainFileNamesAreRefused) {
    // This store sits one folder higher, at the place where the key "../outside" would lead if it
    // were followed.
    FileOnlyPersistence parent(_folder.parent_path(), _settings.SharedKey);
    parent.Put("outside", Shared("safe"));
    for (IPersistence* store : BothStores()) {
        // The explicit length of 3 keeps the zero byte in the last key. As a plain literal it
        // would end there and become the valid key "a".
        for (const std::string& key :
             std::vector<std::string>{"../outside", "a/b", "a\\b", ".", "..", "", {"a\0b", 3}}) {
            EXPECT_FALSE(store->Put(key, Shared("x"))) << key;
            EXPECT_FALSE(store->Get<std::string>(key) || store->GetRaw(key) || store->Contains(key) ||
                         store->Remove(key))
                << key;
        }
        EXPECT_THAT(store->Keys(), IsEmpty());
    }
    EXPECT_EQ(*parent.Get<std::string>("outside"), "safe");
}

TEST_F(StoreTest, KeysListsEveryFileButTheDraftOfAKilledWrite) {
    Files::Write(_folder / "foreign", "");
    Files::Write(_folder / ".draft-a1B2c3", "");
    _files.Put("own", Shared(""));
    // Files the store did not write are listed too, but a leftover draft is not.
    EXPECT_THAT(_files.Keys(), ElementsAre("foreign", "own"));

    // For this store the result tells whether the key was in memory. It was not, so the call
    // returns false, yet the file is gone, as the empty key list below shows.
    EXPECT_FALSE(_files.Remove("foreign"));
    EXPECT_TRUE(_filesOnly.Remove("own"));
    EXPECT_THAT(_filesOnly.Keys(), IsEmpty());
    // The other store deleted the file, but this one still holds the object in memory and reports
    // it as present.
    EXPECT_TRUE(_files.Contains("own"));
    EXPECT_TRUE(_files.Remove("own"));
}

// A Room with a class name of its own, and so with cache keys of its own.
struct Hall : Cached<Hall, Room> {
    static constexpr const char* ClassName = "Hall";
};

class CacheTest : public StoreTest {
protected:
    template <class T = Room>
    static std::shared_ptr<T> Answer(std::string_view json) {
        return JsonSerializer().Deserialize<T>(json);
    }

    // The cache gets this same store, so the tests can see what it wrote.
    std::shared_ptr<IPersistence> _store = PersistenceFactory::Create(_folder, _settings.SharedKey);
    TessaroCache _cache{_store};
};

TEST_F(CacheTest, OnlyFreshAnswersAreStored) {
    // Status OK, no status and a null status all count as fresh. BUSY does not: that answer is
    // handed back but not stored.
    for (const char* json : {R"({"id":"ok","status":"OK"})", R"({"id":"unset"})", R"({"id":"null","status":null})",
                             R"({"id":"odd","status":"BUSY"})"}) {
        const auto answer = Answer(json);
        EXPECT_EQ(_cache.DoCache(answer), answer);
    }
    // CACHE_OK confirms a copy the cache should already hold. With none there, the result is null.
    EXPECT_EQ(_cache.DoCache(Answer(R"({"id":"unknown","status":"CACHE_OK"})")), nullptr);

    EXPECT_THAT(_store->Keys(), UnorderedElementsAre("cache_Room_ok", "cache_Room_unset", "cache_Room_null"));
}

TEST_F(CacheTest, AConfirmationGivesTheStoredCopyInALaterRunAndInsideAnotherRecord) {
    _cache.DoCache(Answer(R"({"id":"1","annex":{"id":"42","status":"OK","topic":"tea"}})"));
    // A second cache on a new store stands for a later run and has nothing but the files to go by.
    TessaroCache later(PersistenceFactory::Create(_folder, _settings.SharedKey));

    const auto room = later.DoCache(Answer(R"({"id":"2","annex":{"id":"42","status":"CACHE_OK"}})"));

    EXPECT_EQ(room->annex->topic, "tea");
    // The confirmation is replaced as a whole by the stored copy, so the status is the OK of the
    // first answer and not CACHE_OK.
    EXPECT_EQ(room->annex->status, "OK");
    EXPECT_EQ(room->annex, later.GetCacheEntry<Room>(42));
}

TEST_F(CacheTest, ARecordIsStoredUnderItsRunTimeClassAndClearTakesEveryFile) {
    // The pointer is to a Room but the object is a Hall, so the key must come from the object: id
    // 1 is found as a Hall and not as a Room.
    const std::shared_ptr<Room> hall = Answer<Hall>(R"({"id":"1"})");
    _cache.DoCache(hall);
    EXPECT_EQ(_cache.GetCacheEntry<Room>(1), nullptr);
    EXPECT_EQ(_cache.GetCacheEntry<Hall>(1), hall);

    Files::Write(_folder / "foreign", "");
    // Clear empties the whole folder, including a file that the cache never wrote.
    _cache.Clear();
    EXPECT_EQ(_cache.GetCacheEntry<Hall>(1), nullptr);
    EXPECT_THAT(_store->Keys(), IsEmpty());
}

// Keeps just the topic, under the key "t". The id is not written, so a record read back has an
// empty one.
class TopicOnly : public CacheSerializer {
    Dictionary Serialize(const CachedResponse& record, TessaroCache&) override {
        return {{"t", ToAnyJson(dynamic_cast<const Room&>(record).topic)}};
    }
    std::shared_ptr<CachedResponse> DeSerialize(const Dictionary& dictionary, TessaroCache&) override {
        auto room = std::make_shared<Room>();
        room->topic = FromJson<std::string>(dictionary.at("t"));
        return room;
    }
};

TEST_F(CacheTest, AProxyKeepsEntriesItselfUnlessThereIsASerializer) {
    std::map<std::string, std::shared_ptr<CachedResponse>> kept;
    // Looking up an unknown id with kept[id] inserts and returns null, which the cache takes as no
    // entry.
    _cache.RegisterCacheSerializer(typeid(Room), {.GetEntry = [&](auto& id) { return kept[id]; },
                                                  .PutEntry = [&](auto& id, auto record) { kept[id] = record; }});
    const auto room = _cache.DoCache(Answer(R"({"id":"1","topic":"tea"})"));
    EXPECT_EQ(_cache.GetCacheEntry<Room>(1), room);
    EXPECT_THAT(_store->Keys(), IsEmpty());

    // The serializer takes the place of the proxy, so the room kept in the map is no longer found
    // until it is put again.
    _cache.RegisterCacheSerializer(typeid(Room), std::make_shared<TopicOnly>());
    EXPECT_EQ(_cache.GetCacheEntry<Room>(1), nullptr);
    _cache.PutCacheEntry(room);
    // Only the end is compared because the raw text has the byte order mark in front.
    EXPECT_THAT(_store->GetRaw("cache_Room_1").value(), EndsWith(R"({"t":"tea"})"));
    EXPECT_EQ(_cache.GetCacheEntry<Room>(1)->topic, "tea");
}

} // namespace
} // namespace Bramblewick::TessaroConnector
