#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/UiFactory.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"
#include "game/Configs/Constant.h"
#include "tests/game/GameWorld.h"

/// A run on a bare road: the road scene is swapped for a camera and a camera-mode "Canvas" only,
/// so that nothing but the pop-up under test runs, draws or draws random numbers.
struct PopupWorld {
    GameWorld game;
    Components::Manager::GameManager* manager = nullptr;

    /// Starts a run of stage `part` and waits until the bare road has loaded.
    explicit PopupWorld(int part = 1,
                        std::unique_ptr<Engine::RenderBackend> backend = std::make_unique<Engine::NullBackend>())
        : game(true, std::move(backend)) {
        Engine::SceneManager::AddScene(Configs::Constant::RoadSceneId, "Road", [] {
            Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
            camera->tag = "MainCamera";
            camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
            camera->AddComponent<Engine::Camera>()->SetOrthographicSize(9.6f);
            Content::UiFactory::CreateCanvas("Canvas", Engine::CanvasMode::Camera);
        });
        auto* root = Components::Manager::MainController::Instance();
        manager = root->GameManager();
        root->Player()->UpdatePlayerInfo();
        root->Player()->CurLevelId = part;
        manager->StartGame();
        for (int frame = 0; frame < 120 && Engine::SceneManager::GetActiveScene().buildIndex != 1; ++frame)
            game.runtime.Step();
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 1);
    }

    /// Clones a pop-up template under the scene's canvas, as the run does for a pickup.
    Engine::GameObject* Open(Engine::GameObject* popupTemplate) {
        return Engine::Object::Instantiate(popupTemplate, Engine::GameObject::Find("Canvas")->transform());
    }

    /// Runs frames of 0.1 s: enough for the look of animations, and drawn frames are costly.
    void RunCoarse(double seconds) {
        for (double left = seconds; left > 0.0; left -= 0.1) game.runtime.Step(0.1);
    }

    /// The texts of the toasts on screen.
    static std::vector<std::string> VisibleToasts() {
        std::vector<std::string> texts;
        Engine::Transform* toasts = Components::Manager::MainController::Instance()->Toast()->transform();
        for (int i = 0; i < toasts->childCount(); ++i) {
            Engine::GameObject* toast = toasts->GetChild(i)->gameObject();
            if (toast->activeSelf()) texts.push_back(toast->GetComponentInChildren<Engine::Text>(true)->text);
        }
        return texts;
    }
};
