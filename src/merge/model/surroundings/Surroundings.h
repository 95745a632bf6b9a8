#pragma once

#include "engine/core/Ref.h"
#include "merge/model/surroundings/IMergeHost.h"
#include "merge/model/surroundings/IWorldCamera.h"
#include "merge/model/surroundings/IWorldMap.h"

namespace Bramblewick::MergePackage {

class IMergePopups {
public:
    virtual void ShowAreaCompletePopup() = 0;

protected:
    ~IMergePopups() = default;
};

class IMergeTutorial {
public:
    virtual void ShowPlayArrowAfterTaskComplete() = 0;

protected:
    ~IMergeTutorial() = default;
};

/// The game around the board. Each of its single instances enters itself here when it is created, for example
/// `Surroundings::Current().World = this`. A play run needs the host; the board does without any of the others.
struct Surroundings {
    Ref<IMergeHost> Host;
    Ref<IWorldMap> World;
    Ref<IWorldCamera> Camera;
    Ref<IMergePopups> Popups;
    Ref<IMergeTutorial> Tutorial;

    static Surroundings& Current();

    /// The host's merge controller. Throws when there is none.
    static MergeController& HostedController();
    /// Null for an unknown id, and when there is no world map.
    static IWorldItem* FindWorldItem(int id);
};

} // namespace Bramblewick::MergePackage
