#pragma once

namespace Components::Bullet {

/// One turret shot: no critical chance of its own.
class BulletData {
public:
    float Attack = 0.0f;
    float Range = 0.0f;
    bool IsPlayer = false;
};

}  // namespace Components::Bullet
