#pragma once

#include "game/Components/Followers/Follower.h"

namespace Components::Followers {

/// A follower that, on every sixth attack, first summons two minions on its side, then fires its
/// straight shot.
class GuiXinNiang : public Follower {
protected:
    void Attack(Engine::Transform* target) override;

private:
    /// One minion, 0.5 above (`isUp`) or below this follower.
    void Split(bool isUp);

    int attackCount = 0;
};

}  // namespace Components::Followers
