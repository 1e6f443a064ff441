/*
 * Drives the main menu, from wiring its buttons to the departure that starts a run. Awake fetches
 * the widgets from the collector and Start picks up the camera. The start button launches the
 * StartGame routine, which swaps car for a clone, pans the camera and sets followerCar. From then
 * on FixedUpdate ties the camera to the vehicle, while the routine waits and hands over to the
 * GameManager.
 */
#include "game/Components/UI/Main/MainPage.h"

#include "engine/core/YieldInstruction.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"

namespace Components::UI::Main {

using Manager::MainController;

void MainPage::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    startBtn = rc->GetComponent<Engine::Button>(Key::StartBtn);
    adBtn = rc->GetComponent<Engine::Button>(Key::AdBtn);
    carShopBtn = rc->GetComponent<Engine::Button>(Key::CarShopBtn);
    carShop = rc->GetComponent<CarShop::CarShop>(Key::CarShop);
    spiritShopBtn = rc->GetComponent<Engine::Button>(Key::SpiritShopBtn);
    spiritShop = rc->GetComponent<SpiritShop::SpiritShop>(Key::SpiritShop);
    changeBtn = rc->GetComponent<Engine::Button>(Key::ChangeBtn);
    changeFollower = rc->GetComponent<ChangeFollower::ChangeFollower>(Key::ChangeFollower);
    car = rc->GetComponent<Engine::SkeletonAnimation>(Key::Car);
    noTouch = rc->GetGameObject(Key::NoTouch);

    // The ad button has no behaviour of the page's own.
    if (startBtn) startBtn->onClick.Subscribe(this, [this] { StartCoroutine(StartGame()); });
    // A window template that the collector lacks reaches Open as null, and the click then does
    // nothing.
    if (carShopBtn) carShopBtn->onClick.Subscribe(this, [this] { Open(carShop.get()); });
    if (spiritShopBtn) spiritShopBtn->onClick.Subscribe(this, [this] { Open(spiritShop.get()); });
    if (changeBtn) changeBtn->onClick.Subscribe(this, [this] { Open(changeFollower.get()); });
}

void MainPage::Start() {
    MainController::Instance()->AudioManager()->ChangeMusic(Manager::MusicType::Main);
    mainCamera = Engine::Camera::main();
}

void MainPage::Open(const Engine::Component* window) {
    if (window) Instantiate(window->gameObject(), transform()->parent());
}

Engine::Routine MainPage::StartGame() {
    // The copy is taken before the original is hidden, so it is not cloned from an inactive
    // object.
    Engine::GameObject* clone = Instantiate(car->gameObject());
    clone->transform()->SetPosition(car->transform()->position());
    car->gameObject()->SetActive(false);
    startBtn->gameObject()->SetActive(false);
    noTouch->SetActive(true);
    // From here car means the clone, so the pan, the velocity and FixedUpdate all act on it.
    car = clone->GetComponent<Engine::SkeletonAnimation>();
    car->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});

    if (mainCamera) {
        // A vehicle at x = -2 pans the camera to x = 1. FixedUpdate uses the same lead, so the
        // view does not jump when it takes over.
        const float panTo = car->transform()->position().x + CameraLead;
        co_yield Engine::Tween::MoveX(mainCamera->transform(), panTo, 0.3f).WaitForCompletion();
    }

    // Set only once the pan has finished, otherwise FixedUpdate and the tween would both move the
    // camera.
    followerCar = true;
    car->state().SetAnimation(0, WalkAnimation, true);
    if (auto* body = car->GetComponent<Engine::Rigidbody2D>()) {
        const float speed = MainController::Instance()->ConfigManager()->basicConfigs->carSpeed;
        body->SetVelocity({speed, body->velocity().y});
    }

    co_yield Engine::WaitForSeconds(2.0f);
    MainController::Instance()->GameManager()->StartGame();
}

void MainPage::FixedUpdate() {
    if (!followerCar || !mainCamera || !car) return;
    Engine::Transform* camera = mainCamera->transform();
    const glm::vec3 eye = camera->position();
    // Only x follows the vehicle; height and depth stay as they were.
    camera->SetPosition({car->transform()->position().x + CameraLead, eye.y, eye.z});
}

}  // namespace Components::UI::Main
