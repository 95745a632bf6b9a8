/*
 * Pairs each element template with the name of its field, so that the source can be described as
 * data. The header only forward declares the element classes, and the includes here bring in their
 * definitions.
 */
#include "helpcenter/elements/ElementSource.h"

#include "helpcenter/elements/FooterBarElement.h"
#include "helpcenter/elements/LogoElement.h"
#include "helpcenter/elements/NavBarElement.h"
#include "helpcenter/elements/SpaceElement.h"
#include "helpcenter/elements/UserIdElement.h"
#include "helpcenter/screens/ArticleToggleElement.h"
#include "helpcenter/screens/CategoryButtonElement.h"
#include "helpcenter/screens/RatingElement.h"
#include "helpcenter/screens/SearchElement.h"

namespace Bramblewick::JovCenterTool {

// A new template needs an entry here as well as a field and a place in the list that Get searches.
// The names equal those of the members, so _ratingElement goes without the "Template" ending that
// the others have.
void ElementSource::Describe(Fields<ElementSource>& fields) {
    fields.Add("_titleElementTemplate", &ElementSource::_titleElementTemplate)
        .Add("_logoElementTemplate", &ElementSource::_logoElementTemplate)
        .Add("_navBarElementTemplate", &ElementSource::_navBarElementTemplate)
        .Add("_footerBarElementTemplate", &ElementSource::_footerBarElementTemplate)
        .Add("_categoryButtonElementTemplate", &ElementSource::_categoryButtonElementTemplate)
        .Add("_searchElementTemplate", &ElementSource::_searchElementTemplate)
        .Add("_articleToggleElementTemplate", &ElementSource::_articleToggleElementTemplate)
        .Add("_textElementTemplate", &ElementSource::_textElementTemplate)
        .Add("_spaceElementTemplate", &ElementSource::_spaceElementTemplate)
        .Add("_userIdElementTemplate", &ElementSource::_userIdElementTemplate)
        .Add("_ratingElement", &ElementSource::_ratingElement);
}

} // namespace Bramblewick::JovCenterTool
