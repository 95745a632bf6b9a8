#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "backend/core/records/User.h"

namespace Bramblewick::FernholdApi {

struct ABTestEntryData {
    OptionalText Data;
    OptionalText Group;
    OptionalText Name;

    static void Describe(Fields<ABTestEntryData>& fields);
};

/// The test groups that the server has put the user in.
class ABTestData {
public:
    static void Describe(Fields<ABTestData>& fields);

    void Set(const std::vector<ABTest>& abTests);
    bool HasTests() const { return !_abTests.empty(); }
    bool ContainsTest(std::string_view name, std::string_view group) const;

private:
    std::vector<ABTestEntryData> _abTests;
};

class ABTestPersistedData : public FernholdPersistedData<ABTestData> {
public:
    using FernholdPersistedData::Set;

    void Set(const std::vector<ABTest>& abTests);
    bool HasTests() { return GetOrCreateNew()->HasTests(); }
    bool ContainsTest(std::string_view name, std::string_view group) {
        return GetOrCreateNew()->ContainsTest(name, group);
    }
};

/// The tags that the server has given the user.
class SegmentationTagData {
public:
    static void Describe(Fields<SegmentationTagData>& fields);

    void Set(std::vector<std::string> tags) { _tags = std::move(tags); }
    bool Contains(std::string_view tag) const { return std::ranges::find(_tags, tag) != _tags.end(); }

private:
    std::vector<std::string> _tags;
};

class SegmentationPersistedData : public FernholdPersistedData<SegmentationTagData> {
public:
    using FernholdPersistedData::Set;

    void Set(const std::vector<std::string>& tags);
    bool ContainsTag(std::string_view tag) { return GetOrCreateNew()->Contains(tag); }
};

} // namespace Bramblewick::FernholdApi
