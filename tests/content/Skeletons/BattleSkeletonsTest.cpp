/*
 * Loads the skeleton files listed in one table and checks them against what the battle expects:
 * animation names, the time of the "Attack" event, drawn height, the place of the "Attack" bone
 * and the fade at death. Load turns a file name into shared skeleton data. Pose and
 * DrawnHeightRange then put a Skeleton built on that data into a known state, with world
 * transforms updated, before it is measured. Both overwrite whatever pose the skeleton had. The
 * last test leaves the skeletons aside and looks up single battle pictures in the sprite library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Art/SpriteLibrary.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

/// What the battle code relies on in one skeleton file.
struct BattleSkeleton {
    // Bare name without folder or extension, both of which Load adds; it also labels failures
    // through SCOPED_TRACE.
    const char* file;
    // The animation that must hold exactly one "Attack" event, whatever its own name is.
    const char* attack;
    /// +1: the shots leave towards +x (the turret); -1: the skeleton faces -x (every follower).
    float facing;
    /// Followers walk and die; the turret and the strike do neither.
    bool follower;
    /// The skin of the water ghost's split-off copies, or null.
    const char* extraSkin;
};

// A new skeleton is put under these tests by adding a row. A facing of 0, as for the strike,
// leaves out the check of the "Attack" bone, so such a file need not have one.
const BattleSkeleton kSkeletons[] = {
    {"FollowerPaperMan", "attack", -1, true, nullptr},
    {"FollowerImp", "attack", -1, true, nullptr},
    {"FollowerHangedGhost", "attack", -1, true, nullptr},
    {"FollowerJiangshi", "attack", -1, true, nullptr},
    {"FollowerGhostBride", "attack", -1, true, nullptr},
    {"FollowerWaterGhost", "attack", -1, true, "2"},
    {"FollowerWuchang", "attack", -1, true, nullptr},
    {"FollowerPaintedSkin", "attack", -1, true, nullptr},
    {"FollowerLanternGhost", "attack", -1, true, nullptr},
    {"Turret", "attack", 1, false, nullptr},
    {"Strike", "animation", 0, false, nullptr},
};

// SpriteLibrary::Get is handed over as the lookup from a picture's name to its sprite. Callers
// test the result for null before they use it.
std::shared_ptr<const SkeletonData> Load(const std::string& name) {
    return SkeletonData::LoadFile(std::string(LUMEKO_CONTENT_DIR) + "/skeletons/" + name + ".json",
                                  &Content::Art::SpriteLibrary::Get);
}

// Gathers the times over the timelines in their order, without sorting or removing duplicates, so
// two events at the same moment count as two shots.
std::vector<float> AttackEventTimes(const Animation& animation) {
    std::vector<float> times;
    for (const Timeline& timeline : animation.timelines())
        for (const AnimationEvent& event : timeline.events)
            if (event.name == "Attack") times.push_back(event.time);
    return times;
}

/// The lowest and highest point (skeleton units) of the pictures that show in the setup pose.
glm::vec2 DrawnHeightRange(Skeleton& skeleton) {
    // Changes the caller's skeleton: an animated pose set earlier is lost here.
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    // Starts inverted so that the first corner replaces both ends. If nothing is drawn it comes
    // back as (1e9, -1e9), which the check for a height near 130 rejects.
    glm::vec2 range(1e9f, -1e9f);
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* attachment = skeleton.GetAttachment(slot);
        if (!attachment || !attachment->sprite || slot.color.a <= 0.0f) continue;
        // An attachment without a width of its own takes the sprite's size, converted from world
        // units to the pixel scale of skeletons.
        const glm::vec2 size = attachment->width > 0
                                   ? glm::vec2(attachment->width, attachment->height)
                                   : attachment->sprite->size() * Sprite::kDefaultPixelsPerUnit;
        const glm::mat3 toSkeleton = slot.bone().worldMatrix() * attachment->Matrix();
        // A rotated bone can make any corner the lowest or highest, so the four are tried. With a
        // pivot of (0.5, 0.5) and a size of 100 by 40 they lie at x = ±50 and y = ±20 before the
        // transform.
        for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
            const float y = (toSkeleton * glm::vec3((corner - attachment->sprite->pivot()) * size, 1.0f)).y;
            range = {std::min(range.x, y), std::max(range.y, y)};
        }
    }
    return range;
}

/// The skeleton posed at a time of one animation.
void Pose(Skeleton& skeleton, const std::shared_ptr<const SkeletonData>& data, const char* animation,
          float at) {
    AnimationState state(data);
    state.SetAnimation(0, animation, false)->SetTrackTime(at);
    // The setup pose comes before Apply, so values the animation does not key cannot linger from
    // an earlier pose. World transforms come last because they are worked out from the local
    // values Apply has written.
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
}

TEST(BattleSkeletons, CarryTheNamedPartsTheBattleUses) {
    for (const BattleSkeleton& expected : kSkeletons) {
        SCOPED_TRACE(expected.file);
        // Must exist before Load runs, or the errors logged while pictures are looked up would be
        // missed.
        LogCapture log;
        auto data = Load(expected.file);
        ASSERT_TRUE(data);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "every attachment finds its picture";

        const Animation* attack = data->FindAnimation(expected.attack);
        ASSERT_TRUE(attack);
        const std::vector<float> events = AttackEventTimes(*attack);
        // Fatal rather than a mere expectation, since events[0] is read below.
        ASSERT_EQ(events.size(), 1u) << "one shot per attack";
        if (expected.follower) {
            // Measured as a share of the attack's length: in an attack of 1 s the event must fall
            // between 0.5 s and 0.6 s.
            EXPECT_NEAR(events[0] / attack->duration(), 0.55f, 0.05f) << "the blow lands after a wind-up";
            ASSERT_TRUE(data->FindAnimation("walk"));
            ASSERT_TRUE(data->FindAnimation("die"));
            Skeleton skeleton(data);
            const glm::vec2 drawn = DrawnHeightRange(skeleton);
            EXPECT_GT(drawn.x, -12.0f) << "the root is at the feet";
            EXPECT_NEAR(drawn.y, 130.0f, 20.0f) << "about 130 pixels tall, under the health bar";
            // The first height was taken before the skin changes. If it was 130, the second form
            // must stay below 110.5. DrawnHeightRange resets the pose again, so this relies on the
            // reset keeping the chosen skin.
            if (expected.extraSkin) {
                ASSERT_TRUE(skeleton.SetSkin(expected.extraSkin));
                EXPECT_LT(DrawnHeightRange(skeleton).y, drawn.y * 0.85f)
                    << "the second form is visibly smaller";
            }
        }

        // With a facing of 0 the product below would be 0 and could never pass, so such rows are
        // skipped.
        if (expected.facing != 0) {
            Skeleton skeleton(data);
            // Posed at the moment of the event, because the bone moves with the animation and its
            // place in the setup pose says nothing about the shot.
            Pose(skeleton, data, expected.attack, events[0]);
            const Bone* muzzle = skeleton.FindBone("Attack");
            ASSERT_TRUE(muzzle);
            // Multiplying by the facing lets one comparison serve both directions: x = -30 with
            // facing -1 gives 30 and passes.
            EXPECT_GT(muzzle->worldX() * expected.facing, 0.0f) << "the shot leaves from the front";
            EXPECT_GT(muzzle->worldY(), 20.0f) << "above the feet, which stand on the root";
        }
    }
}

TEST(BattleSkeletons, FollowersWalkInASeamlessLoopAndFadeOutWhenTheyDie) {
    for (const BattleSkeleton& expected : kSkeletons) {
        if (!expected.follower) continue;
        SCOPED_TRACE(expected.file);
        auto data = Load(expected.file);
        ASSERT_TRUE(data);
        const Animation* walk = data->FindAnimation("walk");
        for (const Timeline& timeline : walk->timelines()) {
            // Compared exactly, so the value at the end of the walk has to repeat the one at its
            // start, not just come near it.
            EXPECT_EQ(timeline.ValueAt(0.0f), timeline.ValueAt(walk->duration()))
                << "the walk jumps where it loops";
        }

        Skeleton skeleton(data);
        if (expected.extraSkin) skeleton.SetSkin(expected.extraSkin);
        const float end = data->FindAnimation("die")->duration();
        Pose(skeleton, data, "die", end);
        // Covers slots without a picture too: each one's alpha must reach exactly 0 by the last
        // moment of "die".
        for (const Slot& slot : skeleton.slots())
            EXPECT_EQ(slot.color.a, 0.0f) << slot.name() << " still shows";
    }
}

TEST(BattlePictures, ShotsBarsAndTheSkillAreaArePainted) {
    for (const char* name : {"BulletTalisman", "BulletSoul", "BulletPierce", "HpBarBack", "HpBarFill",
                             "TownHpBack", "TownHpFill"})
        EXPECT_TRUE(Content::Art::SpriteLibrary::Get(name)) << name;
    // The size is in world units, so with a picture of 1 by 1 the object's scale is directly the
    // width shown.
    auto area = Content::Art::SpriteLibrary::Get("SkillArea");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->size(), glm::vec2(1.0f, 1.0f))
        << "one world unit across at scale 1, as the skill's range";
}

}  // namespace
