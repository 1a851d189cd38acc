/*
 * Checks how pooled copies are handed out, returned and replaced, using one template with a scale
 * of 2. The fixture starts a level for each test. A copy in use has no parent, while a ready one
 * hangs under the manager's transform, and the tests tell the two apart by parent and active flag.
 */
#include "level/pools/ObjectPoolManager.h"

#include <gmock/gmock.h>

#include "support/TestLevel.h"

namespace Garvek {
namespace {

class Pools : public testing::Test {
protected:
    SceneObject* Take(float duration = -1) {
        return ObjectPoolManager::Spawn(&LoadTemplate("Spark"), {1, 2, 3}, noRotation, duration);
    }
    static bool IsReady(const SceneObject* copy) { return copy->parent() == &ObjectPoolManager::GetOPMTransform(); }

    void SetUp() override { level.Start({}); }

    TestLevel level{TestApp::Options{.files = {{"templates/Spark.yaml", "scale: 2"}}}};
};

TEST_F(Pools, HandOutTheOldestCopyAndGrowWhenNoneIsLeft) {
    SceneObject* first = Take();
    EXPECT_EQ(ObjectPoolManager::GetOPMTransform().childCount(), 1);
    SceneObject *second = Take(), *third = Take();
    // Returning the third copy twice must queue it once, or the last request below would hand it
    // out again.
    for (SceneObject* copy : {third, first, third}) ObjectPoolManager::Unspawn(copy);
    EXPECT_FALSE(third->activeSelf());

    EXPECT_EQ(Take(), third);
    EXPECT_EQ(Take(), first);
    EXPECT_THAT(Take(), testing::Not(testing::AnyOf(first, second, third)));
    EXPECT_TRUE(first->activeInHierarchy() && !first->parent());
    EXPECT_EQ(first->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->transform().localScale(), Vec3(2));
}

TEST_F(Pools, ATimedCopyRestsForASecondBeforeItIsReady) {
    SceneObject* copy = Take(2);
    level.Run(1.9);
    EXPECT_TRUE(copy->activeSelf());
    level.Run(1);
    // The copy goes inactive at 2 seconds and joins the pool at 3, so at 2.9 it is neither in use
    // nor ready.
    EXPECT_FALSE(copy->activeSelf() || IsReady(copy));
    level.Run(0.2);
    EXPECT_TRUE(IsReady(copy));
}

TEST_F(Pools, AnOldTimerDoesNotTakeACopyFromItsNextUser) {
    SceneObject* copy = Take(2);
    // Takes the spare, so that the next request has to reuse the returned copy before its 2
    // seconds are over.
    Take();
    ObjectPoolManager::Unspawn(copy);
    ASSERT_EQ(Take(), copy);
    level.Run(4);
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(Pools, DestroyAStrangerAndSurviveTheLossOfACopy) {
    const Ref<SceneObject> stranger = &CreateObject("Stranger");
    ObjectPoolManager::Unspawn(stranger);
    // One copy is lost while its timer runs, the other while it waits in the pool.
    Destroy(Take(1));
    Destroy(ObjectPoolManager::GetOPMTransform().GetChild(0));
    level.Run(3);
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(Take()->activeInHierarchy());
    EXPECT_EQ(ObjectPoolManager::Spawn(nullptr, origin), nullptr);
}

}  // namespace
}  // namespace Garvek
