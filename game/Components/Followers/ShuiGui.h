#pragma once

#include "game/Components/Followers/Follower.h"

namespace Components::Followers {

/// A follower that, on every sixth attack while it can split, first splits off two copies of
/// itself with 30 % of its maximum health, then fires its straight shot.
class ShuiGui : public Follower {
public:
    /// Set in the template; its copies never split.
    bool canSplit = false;

protected:
    void Attack(Engine::Transform* target) override;

private:
    /// One copy, 0.5 above (`isUp`) or below this follower.
    void Split(bool isUp);

    int attackCount = 0;
};

}  // namespace Components::Followers
