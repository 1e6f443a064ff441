#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace Components {

/// The vehicle of the road scene; the road manager drives it through its rigid body.
class RoadPlayer : public Engine::Behaviour {
public:
    /// The rigid body on the vehicle's own object, or nullptr.
    [[nodiscard]] Engine::Rigidbody2D* Rigidbody() const noexcept { return rigidbody.get(); }

    void Awake() override;

private:
    Engine::Ref<Engine::Rigidbody2D> rigidbody;
};

}  // namespace Components
