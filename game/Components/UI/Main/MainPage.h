#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Components/UI/CarShop/CarShop.h"
#include "game/Components/UI/ChangeFollower/ChangeFollower.h"
#include "game/Components/UI/SpiritShop/SpiritShop.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI::Main {

/// The main menu between runs: the start button plays the departure of the vehicle and then
/// starts a run; three buttons open the vehicle shop, the spirit shop and the roster editor.
class MainPage : public Engine::Behaviour {
public:
    /// The keys of the page's collector.
    struct Key {
        static constexpr const char* StartBtn = "StartBtn";
        static constexpr const char* AdBtn = "AdBtn";
        static constexpr const char* CarShopBtn = "CarShopBtn";
        static constexpr const char* CarShop = "CarShop";
        static constexpr const char* SpiritShopBtn = "SpiritShopBtn";
        static constexpr const char* SpiritShop = "SpiritShop";
        static constexpr const char* ChangeBtn = "ChangeBtn";
        static constexpr const char* ChangeFollower = "ChangeFollower";
        static constexpr const char* Car = "Car";
        static constexpr const char* NoTouch = "NoTouch";
    };
    /// The vehicle's animation while it drives off.
    static constexpr const char* WalkAnimation = "walk";
    /// How far the camera keeps ahead of the vehicle, in world units.
    static constexpr float CameraLead = 3.0f;

    void Awake() override;
    /// The menu music, and the camera that the departure moves.
    void Start() override;
    /// Keeps the camera ahead of the driving vehicle.
    void FixedUpdate() override;

private:
    /// The departure: the vehicle is cloned out of the page, the camera glides to it, the vehicle
    /// drives off and 2 s later the run starts.
    Engine::Routine StartGame();
    /// Opens a new window of the template under the page's parent.
    void Open(const Engine::Component* window);

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Button> startBtn;
    Engine::Ref<Engine::Button> adBtn;
    Engine::Ref<Engine::Button> carShopBtn;
    Engine::Ref<Engine::Button> spiritShopBtn;
    Engine::Ref<Engine::Button> changeBtn;
    /// The page's vehicle; once the departure has begun, its clone at the scene's top level.
    Engine::Ref<Engine::SkeletonAnimation> car;
    Engine::Ref<Engine::GameObject> noTouch;
    Engine::Ref<CarShop::CarShop> carShop;
    Engine::Ref<SpiritShop::SpiritShop> spiritShop;
    Engine::Ref<ChangeFollower::ChangeFollower> changeFollower;
    bool followerCar = false;
    Engine::Ref<Engine::Camera> mainCamera;
};

}  // namespace Components::UI::Main
