#pragma once

#include "helpcenter/screens/HelpCenterViewModel.h"
#include "helpcenter/views/ApiViewController.h"

namespace Bramblewick::JovCenterTool {

/// The categories. A help desk with only one starts at its sections instead.
class HelpCenterMainViewController : public ApiViewController<GetCategoriesResponse> {
public:
    void ShowSections(ViewModelPtr model, bool setAsRootView);

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetCategoriesResponse& content) override;
    void ReceivedError(const std::exception_ptr&) override {}

private:
    void ListCategories(const std::vector<CategoryModel>& categories);
};

/// The sections of one category.
class HelpCenterSectionsViewController : public ApiViewController<GetSectionsResponse> {
public:
    void ShowArticles(ViewModelPtr model);

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetSectionsResponse& content) override;
    void ReceivedError(const std::exception_ptr& error) override;
};

/// The articles of one section. A lone article starts expanded.
class HelpCenterArticlesViewController : public ApiViewController<GetArticlesResponse> {
public:
    void Hide() override;

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetArticlesResponse& content) override;
    void ReceivedError(const std::exception_ptr& error) override;
};

/// The results of a search. Its model is a `HelpCenterSearchResultViewModel`.
class HelpCenterSearchArticlesViewController : public ApiViewController<SearchArticlesResponse> {
public:
    void Hide() override;

protected:
    void PerformRequest() override;
    void ReceivedContent(const SearchArticlesResponse& content) override;
    void ReceivedError(const std::exception_ptr& error) override;
};

} // namespace Bramblewick::JovCenterTool
