/*
 * Stores what the facade lends to a module, and refreshes the module's data when the focus is
 * gained.
 */
#include "backend/core/facade/FernholdMethods.h"

namespace Bramblewick::FernholdApi {

// FernholdMethods<T>::Init needs this done first, since it builds its requests from QueueExecutor
// and Utils.
void FernholdMethods<>::Init(const FernholdMethodsParams& parameters) {
    Utils = parameters.Utils;
    Persistence = parameters.Persistence;
    QueueExecutor = parameters.QueueExecutor;
    TessaroCache = parameters.TessaroCache;
    UserMethods = parameters.UserMethods;
    ClientPushHandler = parameters.ClientPushHandler;
}

void FernholdMethods<>::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        TryRefreshData();
    }
}

} // namespace Bramblewick::FernholdApi
