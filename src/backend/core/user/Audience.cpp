/*
 * Keeps the current A/B tests and segmentation tags in a form that can be stored. The persisted
 * classes pass a new list through `UpdateData` to the data object inside, whose own `Set` takes it
 * in. `ContainsTest` then answers from that copy.
 */
#include "backend/core/user/Audience.h"

namespace Bramblewick::FernholdApi {

void ABTestEntryData::Describe(Fields<ABTestEntryData>& fields) {
    fields.Add("_data", &ABTestEntryData::Data)
        .Add("_group", &ABTestEntryData::Group)
        .Add("_name", &ABTestEntryData::Name);
}

void ABTestData::Describe(Fields<ABTestData>& fields) {
    fields.Add("_abTests", &ABTestData::_abTests);
}

void SegmentationTagData::Describe(Fields<SegmentationTagData>& fields) {
    fields.Add("_tags", &SegmentationTagData::_tags);
}

void ABTestData::Set(const std::vector<ABTest>& abTests) {
    // The new list replaces the old one whole, so an empty `abTests` leaves no tests.
    _abTests.clear();
    for (const ABTest& test : abTests) {
        _abTests.push_back({.Data = test.data, .Group = test.group, .Name = test.name});
    }
}

bool ABTestData::ContainsTest(std::string_view name, std::string_view group) const {
    // Name and group must match in the same entry; with no tests the answer is false.
    return std::ranges::any_of(_abTests,
                               [&](const ABTestEntryData& test) { return test.Name == name && test.Group == group; });
}

void ABTestPersistedData::Set(const std::vector<ABTest>& abTests) {
    UpdateData([&](ABTestData& data) { data.Set(abTests); });
}

void SegmentationPersistedData::Set(const std::vector<std::string>& tags) {
    UpdateData([&](SegmentationTagData& data) { data.Set(tags); });
}

} // namespace Bramblewick::FernholdApi
