#pragma once

#include "helpcenter/async/Future.h"
#include "helpcenter/helpdesk/HelpDeskRecords.h"
#include "helpcenter/helpdesk/MemoryPersistence.h"

namespace Bramblewick::JovCenterTool {

/// Reads the help desk in the current language. An answer is kept for the rest of the run, and a future served from
/// that cache is complete when it is returned. A failure begins with "Error requesting data - " and is not kept.
class RequestManager {
public:
    static RequestManager& Instance();

    FuturePtr<GetCategoriesResponse> GetCategories();
    FuturePtr<GetSectionsResponse> GetSections(std::int64_t categoryId);
    FuturePtr<GetArticlesResponse> GetArticles(std::int64_t sectionId);
    FuturePtr<SearchArticlesResponse> SearchArticles(const std::string& query);

private:
    template <class T>
    FuturePtr<T> Fetch(const std::string& cacheKey, std::string address);

    template <class T>
    static Routine ProcessRequest(std::string address, FuturePtr<T> future);

    MemoryPersistence _memoryPersistence;
};

} // namespace Bramblewick::JovCenterTool
