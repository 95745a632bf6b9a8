/*
 * Parses lazily: an update only stores a changed payload and marks it dirty, and the next read
 * parses it once and keeps the result.
 */
#include "backend/social/clans/ClanDictionary.h"

namespace Bramblewick::FernholdApi::Clans {

void ClanDictionary::UpdateDictionary(const OptionalText& payload) {
    if (payload && payload != _payload) {
        _payload = payload;
        _isDirty = true;
    }
}

const JsonMap& ClanDictionary::ReadDictionary() {
    if (_isDirty) {
        _dictionary = ParseJsonMap(*_payload);
        // Cleared after parsing, so a parse that throws is tried again on the next read.
        _isDirty = false;
    }
    return _dictionary;
}

} // namespace Bramblewick::FernholdApi::Clans
