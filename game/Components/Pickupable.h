#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Components/PickupData.h"
#include "game/Components/PickupTypeSprite.h"

namespace Components {

/// A pickup on a gate: shows its record's number and icon, and when the vehicle (tag "Player")
/// enters its trigger hands itself to the run's rewards and hides itself, taking its gate.
class Pickupable : public Engine::Behaviour {
public:
    /// The name of the pickup's icon child.
    struct Key {
        static constexpr const char* Icon = "Icon";
    };

    /// The icon of each kind (scene content); the first entry of a kind wins.
    std::vector<PickupTypeSprite> sprites;

    /// The pickup's record; nullptr until SetItem.
    [[nodiscard]] const std::shared_ptr<PickupData>& Data() const noexcept { return data; }
    /// Takes the record and shows "+n" or "xn" (nothing for a count of 0) and the kind's icon.
    void SetItem(std::shared_ptr<PickupData> record);
    /// The icon of a kind from `sprites`, or nullptr.
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> SpriteOf(PickupType type) const;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    std::shared_ptr<PickupData> data;
};

}  // namespace Components
