#pragma once

#include "helpcenter/elements/ElementSource.h"
#include "helpcenter/views/AbstractViewWrapper.h"

namespace Bramblewick::JovCenterTool {

class NavigationController;

/// The help desk's categories, articles and search. Opening it in another language rebuilds every screen.
class HelpCenterWrapper : public AbstractViewWrapper {
public:
    static constexpr std::string_view Tag = "Help Center";

    static void Describe(Fields<HelpCenterWrapper>& fields);

    const Ref<NavigationController>& Navigation() const { return _navigation; }
    const JovCenterTool::ElementSource& ElementSource() const { return _elementSource; }

    void Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) override;
    /// For a language that the help desk has nothing in. The screens count as English from then on.
    void FallBackToEnglish();

private:
    Ref<NavigationController> _navigation;
    JovCenterTool::ElementSource _elementSource;
    /// That of the screens which exist.
    std::optional<JovCenterTool::Language> _language;
};

} // namespace Bramblewick::JovCenterTool
