#pragma once

#include "game/Components/Followers/Follower.h"

namespace Components::Followers {

/// A follower whose shot is a straight bullet from its bone "Attack".
class SingleFollower : public Follower {
protected:
    void Attack(Engine::Transform* target) override;
};

}  // namespace Components::Followers
