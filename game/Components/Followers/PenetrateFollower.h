#pragma once

#include "game/Components/Followers/Follower.h"

namespace Components::Followers {

/// A follower whose shot is a piercing bullet that flies on 1 unit past its first hit.
class PenetrateFollower : public Follower {
protected:
    void Attack(Engine::Transform* target) override;
};

}  // namespace Components::Followers
