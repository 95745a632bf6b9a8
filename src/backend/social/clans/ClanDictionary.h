#pragma once

#include "backend/social/clans/ClanRecords.h"

namespace Bramblewick::FernholdApi::Clans {

/// A view of one of a clan's JSON dictionaries. A new text is parsed at the next read, which throws `DataError` when it
/// is not an object.
class ClanDictionary {
public:
    /// An absent or unchanged text changes nothing.
    void UpdateDictionary(const OptionalText& payload);

    const JsonMap& ReadDictionary();
    bool ContainsKey(const std::string& key) { return ReadDictionary().contains(key); }
    /// Throws `std::out_of_range` for an unknown key.
    AnyJson GetValue(const std::string& key) { return ReadDictionary().at(key); }

private:
    JsonMap _dictionary;
    OptionalText _payload;
    bool _isDirty = false;
};

} // namespace Bramblewick::FernholdApi::Clans
