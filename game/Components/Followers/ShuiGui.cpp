#include "game/Components/Followers/ShuiGui.h"

#include "engine/anim/Skeleton.h"

namespace Components::Followers {
namespace {

/// The copies' skin.
constexpr const char* kCopySkin = "2";

}  // namespace

void ShuiGui::Attack(Engine::Transform* target) {
    if (++attackCount == 6 && canSplit) {
        Split(true);
        Split(false);
        attackCount = 0;
    }
    ShootStraight(target);
}

void ShuiGui::Split(bool isUp) {
    Follower* copy = SummonBeside(CurStateData.Id, isUp);
    // 30 % of the maximum, not of the current health; the bar shows full, which this matches.
    copy->CurStateData.MaxHealth = copy->CurStateData.CurHealth = CurStateData.MaxHealth * 0.3f;
    copy->Spine()->skeleton()->SetSkin(kCopySkin);
    if (auto* kind = copy->GetComponent<ShuiGui>()) kind->canSplit = false;
}

}  // namespace Components::Followers
