/*
 * Checks that bone world positions come from the chain of parents, first in the setup pose, then
 * after changes to the root. World values follow local ones only when UpdateWorldTransform runs.
 */
#include <gtest/gtest.h>

#include "TestSkeleton.h"
#include "engine/anim/Skeleton.h"

using namespace Engine;

namespace {

TEST(SkeletonPose, BoneWorldPositionsFollowParentRotation) {
    Skeleton skeleton(SkeletonData::FromJson(kTestSkeletonJson, "tester.json"));
    const Bone& arm = *skeleton.FindBone("arm");
    const Bone& hand = *skeleton.FindBone("hand");
    EXPECT_EQ(hand.parent(), &arm);
    EXPECT_EQ(arm.parent()->parent(), nullptr);
    EXPECT_NEAR(hand.worldX(), 100.0f, 1e-4f);  // 50 along an arm turned 90 degrees: straight up
    EXPECT_NEAR(hand.worldY(), 50.0f, 1e-4f);

    Bone& root = *skeleton.FindBone("root");
    root.rotation = 90.0f;
    root.scaleX = 2.0f;
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(arm.worldX(), 0.0f, 1e-4f);
    EXPECT_NEAR(arm.worldY(), 200.0f, 1e-4f);
    // In the root's space the hand is at (100, 50). The scale is applied first, giving (200, 50),
    // then the turn of 90 degrees, giving (-50, 200).
    EXPECT_NEAR(hand.worldX(), -50.0f, 1e-4f);
    EXPECT_NEAR(hand.worldY(), 200.0f, 1e-4f);
    EXPECT_NEAR(hand.worldRotation(), 180.0f, 1e-3f);

    skeleton.SetToSetupPose();
    // SetToSetupPose restores the local values; this call carries them into the world ones.
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(hand.worldY(), 50.0f, 1e-4f);
}

}  // namespace
