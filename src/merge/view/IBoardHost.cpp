/*
 * Finds the host entered in Surroundings and casts it to the views' wider interface.
 */
#include "merge/view/IBoardHost.h"

#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/currency/CurrenciesController.h"

namespace Bramblewick::MergePackage {

IBoardHost& IBoardHost::Current() {
    return *Surroundings::Current().Host.As<IBoardHost>();
}

} // namespace Bramblewick::MergePackage
