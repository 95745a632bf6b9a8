/*
 * Holds one template for each kind of element and finds it by type at compile time. Get lines up
 * the fields, and FirstOf walks along them until the declared type equals the requested one.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

#include <tuple>

namespace Bramblewick::JovCenterTool {

// Forward declarations are enough for the Ref fields and keep users of this header from including
// every element.
class ArticleToggleElement;
class CategoryButtonElement;
class FooterBarElement;
class LogoElement;
class NavBarElement;
class RatingElement;
class SearchElement;
class SpaceElement;
class TextElement;
class TitleElement;
class UserIdElement;

/// The templates from which the help center's screens make their elements.
class ElementSource {
public:
    static void Describe(Fields<ElementSource>& fields);

    /// The template declared for exactly this class, or none.
    template <class T>
    Ref<T> Get() const {
        // The tuple holds references, so no Ref is copied before the match is returned.
        const auto templates =
            std::tie(_titleElementTemplate, _logoElementTemplate, _navBarElementTemplate, _footerBarElementTemplate,
                     _categoryButtonElementTemplate, _searchElementTemplate, _articleToggleElementTemplate,
                     _textElementTemplate, _spaceElementTemplate, _userIdElementTemplate, _ratingElement);
        return std::apply([](const auto&... candidates) { return FirstOf<T>(candidates...); }, templates);
    }

private:
    template <class T, class First, class... Rest>
    static Ref<T> FirstOf(const Ref<First>& first, const Rest&... rest) {
        // The types must be equal, so a derived class does not answer for its base.
        // Get<LogoElement>() passes over TitleElement and returns at the second step. Branches not
        // taken are discarded, so unrelated Ref types need not convert.
        if constexpr (std::same_as<T, First>) {
            return first;
        } else if constexpr (sizeof...(Rest) > 0) {
            return FirstOf<T>(rest...);
        } else {
            // Reached for a class without a field, such as ButtonElement; ElementFactory then logs
            // an error.
            return nullptr;
        }
    }

    Ref<TitleElement> _titleElementTemplate;
    Ref<LogoElement> _logoElementTemplate;
    Ref<NavBarElement> _navBarElementTemplate;
    Ref<FooterBarElement> _footerBarElementTemplate;
    Ref<CategoryButtonElement> _categoryButtonElementTemplate;
    Ref<SearchElement> _searchElementTemplate;
    Ref<ArticleToggleElement> _articleToggleElementTemplate;
    Ref<TextElement> _textElementTemplate;
    Ref<SpaceElement> _spaceElementTemplate;
    Ref<UserIdElement> _userIdElementTemplate;
    Ref<RatingElement> _ratingElement;
};

} // namespace Bramblewick::JovCenterTool
