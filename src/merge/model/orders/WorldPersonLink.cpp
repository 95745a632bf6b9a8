#include "merge/model/orders/WorldPersonLink.h"

#include "engine/core/Runtime.h"
#include "merge/model/surroundings/IWorldMap.h"

#include <random>

namespace Bramblewick::MergePackage {

namespace {

/// Numbers the persons that have been linked to since the program started.
class LinkedPersons {
public:
    int IdOf(IWorldPerson* person) {
        auto found = std::find(_persons.begin(), _persons.end(), person);
        if (found == _persons.end()) {
            found = _persons.emplace(_persons.end(), person);
        }
        return _firstId + static_cast<int>(found - _persons.begin());
    }

    [[nodiscard]] IWorldPerson* Find(int id) const {
        return id >= _firstId && id - _firstId < std::ssize(_persons) ? _persons[id - _firstId].Get() : nullptr;
    }

private:
    static constexpr unsigned FirstIdRange = 1U << 30;

    // Not drawn from the game's seedable source: the numbers must differ from those of every earlier start.
    int _firstId = 1 + static_cast<int>(std::random_device()() % FirstIdRange);
    std::vector<Ref<IWorldPerson>> _persons;
};

} // namespace

WorldPersonLink::WorldPersonLink(IWorldPerson* person)
    : instanceID(person ? Service<LinkedPersons>().IdOf(person) : 0) {}

IWorldPerson* WorldPersonLink::Get() const {
    return Service<LinkedPersons>().Find(instanceID);
}

void WorldPersonLink::Describe(Fields<WorldPersonLink>& fields) {
    fields.Add("instanceID", &WorldPersonLink::instanceID);
}

} // namespace Bramblewick::MergePackage
