/*
 * Binds the help-desk records to the field names under which they are read from JSON. Sections and
 * articles first take over the category fields and then add their own, while each response binds
 * one list and its count. The strings are the names in the help desk's answers, so renaming a C++
 * member must leave them alone.
 */
#include "helpcenter/helpdesk/HelpDeskRecords.h"

namespace Bramblewick::JovCenterTool {

void CategoryModel::Describe(Fields<CategoryModel>& fields) {
    fields.Add("id", &CategoryModel::id)
        .Add("name", &CategoryModel::name)
        .Add("description", &CategoryModel::description);
}

void SectionModel::Describe(Fields<SectionModel>& fields) {
    fields.Inherit<CategoryModel>().Add("category_id", &SectionModel::category_id);
}

void ArticleModel::Describe(Fields<ArticleModel>& fields) {
    fields.Inherit<CategoryModel>()
        .Add("section_id", &ArticleModel::section_id)
        .Add("title", &ArticleModel::title)
        .Add("body", &ArticleModel::body);
}

void GetCategoriesResponse::Describe(Fields<GetCategoriesResponse>& fields) {
    fields.Add("categories", &GetCategoriesResponse::categories).Add("count", &GetCategoriesResponse::count);
}

void GetSectionsResponse::Describe(Fields<GetSectionsResponse>& fields) {
    fields.Add("sections", &GetSectionsResponse::sections).Add("count", &GetSectionsResponse::count);
}

void GetArticlesResponse::Describe(Fields<GetArticlesResponse>& fields) {
    fields.Add("articles", &GetArticlesResponse::articles).Add("count", &GetArticlesResponse::count);
}

void SearchArticlesResponse::Describe(Fields<SearchArticlesResponse>& fields) {
    // A search answer carries its articles under "results", not "articles", which is why it has
    // its own type.
    fields.Add("results", &SearchArticlesResponse::results).Add("count", &SearchArticlesResponse::count);
}

} // namespace Bramblewick::JovCenterTool
