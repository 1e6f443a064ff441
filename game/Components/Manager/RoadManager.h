#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Components/PickupData.h"
#include "game/Components/Road.h"
#include "game/Components/RoadPlayer.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::Manager {

/// The road scene's manager: lays the road of four gates and the end piece, drives the vehicle to
/// the right at the configured speed, counts the mileage, keeps the camera ahead of the vehicle
/// and moves the vehicle between the two lanes on the lane button.
class RoadManager : public Engine::Behaviour {
public:
    /// The keys of the road manager's collector.
    struct Key {
        static constexpr const char* Player = "Player";
        static constexpr const char* Road = "Road";
        static constexpr const char* EndRoad = "EndRoad";
        static constexpr const char* MainCamera = "MainCamera";
        static constexpr const char* ChangeRoadBtn = "ChangeRoadBtn";
    };

    /// The manager of the current road scene; reads null once that scene is gone and before the first.
    static Engine::Ref<RoadManager> Instance() { return *instance; }

    /// The vehicle.
    Engine::Ref<Components::RoadPlayer> RoadPlayer;
    /// The vehicle's speed in world units per second.
    float Speed = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// Hands over to the battle: the road is done.
    void GoToFight();
    /// Lays four road pieces from the origin, each gate with two of `items`, and the end piece.
    void InitRoad();

private:
    void InitItems();
    void InitEnergy();
    void InitFollower();
    void InitRandom();
    /// [flag, count]: flag 1 adds count, 0 multiplies by it.
    [[nodiscard]] std::vector<int> RandomCount() const;
    void AddRecord(PickupType type);
    void OnChangeRoadClick();

    static constexpr float RoadUp = 4.0f;
    static constexpr float RoadDown = 2.0f;
    static inline Engine::PerRuntime<Engine::Ref<RoadManager>> instance{};

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Button> changeRoadButton;
    Engine::Ref<Road> road;
    Engine::Ref<Engine::GameObject> endRoad;
    std::vector<Engine::Ref<Road>> roads;
    std::vector<std::shared_ptr<PickupData>> items;
    bool isDown = false;
};

}  // namespace Components::Manager
