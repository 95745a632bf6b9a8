#pragma once

#include "merge/model/surroundings/IMergeHost.h"

namespace Bramblewick::MergePackage {

class CurrenciesController;

/// What the board's views need of the host, beyond what the rules do.
class IBoardHost : public IMergeHost {
public:
    /// The host in `Surroundings`. Throws when there is none, or when it is not one of these.
    static IBoardHost& Current();

    /// The Energy at which regeneration stops.
    [[nodiscard]] virtual int StartEnergy() const = 0;
    /// Null in a scene without a currency bar.
    [[nodiscard]] virtual MergePackage::CurrenciesController* CurrenciesController() const = 0;

protected:
    ~IBoardHost() = default;
};

} // namespace Bramblewick::MergePackage
