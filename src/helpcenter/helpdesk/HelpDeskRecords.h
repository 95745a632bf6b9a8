/*
 * Plain data for help-desk answers: categories hold sections, sections hold articles, and each
 * level points to its parent by id. The response types wrap lists of these records, and the
 * request code uses them to pick both the parsing and the conversion of article bodies.
 */
#pragma once

#include "engine/data/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Bramblewick::JovCenterTool {

struct CategoryModel {
    std::int64_t id = 0;
    std::string name;
    std::string description;

    static void Describe(Fields<CategoryModel>& fields);
};

// Its own id is the one to pass to GetArticles; category_id names the parent.
struct SectionModel : CategoryModel {
    std::int64_t category_id = 0;

    static void Describe(Fields<SectionModel>& fields);
};

struct ArticleModel : CategoryModel {
    std::int64_t section_id = 0;
    std::string title;
    /// HTML on the wire, and rich text once the client hands it out.
    std::string body;

    static void Describe(Fields<ArticleModel>& fields);
};

struct GetCategoriesResponse {
    std::vector<CategoryModel> categories;
    // Read from the answer as it stands, not computed from the list, so iterate over the vector
    // itself.
    int count = 0;

    static void Describe(Fields<GetCategoriesResponse>& fields);
};

struct GetSectionsResponse {
    std::vector<SectionModel> sections;
    int count = 0;

    static void Describe(Fields<GetSectionsResponse>& fields);
};

struct GetArticlesResponse {
    std::vector<ArticleModel> articles;
    int count = 0;

    static void Describe(Fields<GetArticlesResponse>& fields);
};

struct SearchArticlesResponse {
    std::vector<ArticleModel> results;
    int count = 0;

    static void Describe(Fields<SearchArticlesResponse>& fields);
};

} // namespace Bramblewick::JovCenterTool
