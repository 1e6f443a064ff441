#pragma once

#include "game/Components/Followers/Follower.h"

namespace Components::Followers {

/// A follower whose shot is an animated strike placed on its target.
class SpineFollower : public Follower {
protected:
    void Attack(Engine::Transform* target) override;
};

}  // namespace Components::Followers
