/*
 * Turns a pending request into an object whose Start refreshes the player's info and then starts
 * the game.
 */
#include "content/Scenes/RunStarter.h"

#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"

namespace Content {

void RunStarter::PlaceIfRequested() {
    if (!requested) return;
    // Cleared before the starter is made, so a later build of the scene places no second one.
    requested = false;
    Engine::GameObject::Create("RunStarter")->AddComponent<RunStarter>();
}

void RunStarter::Start() {
    const Engine::Ref<Components::Manager::MainController> root =
        Components::Manager::MainController::Instance();
    root->Player()->UpdatePlayerInfo();
    root->GameManager()->StartGame();
}

}  // namespace Content
