/*
 * Tells the serializer which field of a handle view to fill: its handle.
 */
#include "ui/navigation/handles/HandleView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void HandleView::Describe(Fields<HandleView>& fields) {
    fields.Add("handle", &HandleView::_handle);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
