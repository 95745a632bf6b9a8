/*
 * Checks how the object cache hands out and takes back instances, and that the resource controller
 * looks up templates and assets by the type asked for.
 */
#include "engine/animation/Clip.h"
#include "game/Registration.h"
#include "game/resources/ResourceController.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick::JOV::Framework::Resources {
namespace {

using ObjectCacheTest = EngineTest;

TEST_F(ObjectCacheTest, WhatWasGivenBackIsHandedOutAgainOldestFirst) {
    ObjectCache<Clip> cache;
    const Ref<Clip> first = cache.GetResource<Clip>();
    const Ref<Clip> second = cache.GetResource<Clip>();
    // An object that the cache did not hand out is ignored and must not enter the inactive pool.
    cache.ReturnInstance(SceneObject::Create("Stranger"));
    EXPECT_EQ(cache.NumActive(), 2);
    EXPECT_FALSE(cache.HasInactive());

    cache.ReturnInstance(second);
    // Giving back the same instance twice must not store it twice, or two callers could be handed
    // the same object.
    cache.ReturnInstance(second);
    cache.ReturnInstance(first);
    EXPECT_EQ(cache.NumInactive(), 2);
    // The instance given back first comes out first, even though a path is named.
    EXPECT_EQ(cache.GetResource<Clip>("clips/StockPopupShow"), second);
    EXPECT_TRUE(cache.IsInActivePool(second));
    EXPECT_TRUE(cache.IsInInActivePool(first));
    EXPECT_THROW(cache.GetResource<SceneObject>(), std::bad_cast);
}

TEST_F(ObjectCacheTest, TheControllerLoadsTemplatesAndAssetsOfTheTypeAskedFor) {
    RegisterGameTypes();
    ResourceController& resources = *ResourceController::Instance();
    EXPECT_EQ(resources.GetResource<SceneObject>("Ui/Dim"), Templates::Load("Ui/Dim"));
    // The path exists, but as a clip, so asking for a scene object gives an empty reference.
    EXPECT_FALSE(resources.GetResource<SceneObject>("clips/StockPopupShow"));
    EXPECT_EQ(resources.GetResource<Clip>("clips/StockPopupShow")->Name(), "StockPopupShow");
}

} // namespace
} // namespace Bramblewick::JOV::Framework::Resources
