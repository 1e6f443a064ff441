#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/Builders/HudBuilder.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/Components/CameraResizer.h"
#include "game/Components/FollowerCard.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/Configs/Constant.h"
#include "tests/game/GameWorld.h"

/// A headless game whose road scene is a bare scene with a camera, a camera-mode "Canvas" and the
/// HUD; a run of the first stage is started with `followers` team members and the HUD has had its
/// first frame.
struct HudScene {
    GameWorld game;
    Components::Manager::MainController* root = Components::Manager::MainController::Instance();
    Components::Manager::GameManager* run = root->GameManager();
    Components::UI::Main::GameUI* hud = nullptr;

    explicit HudScene(int followers = 3) {
        Engine::SceneManager::AddScene(Configs::Constant::RoadSceneId, "HudTest", [] {
            Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
            camera->tag = "MainCamera";
            camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
            camera->AddComponent<Engine::Camera>();
            camera->AddComponent<Components::CameraResizer>();
            Engine::Canvas* canvas = Content::UiFactory::CreateCanvas("Canvas", Engine::CanvasMode::Camera);
            Content::HudBuilder::Build(canvas->transform());
        });
        root->Player()->UpdatePlayerInfo();
        root->Player()->CurFollowers->clear();
        for (int i = 0; i < followers; ++i)
            root->Player()->CurFollowers->push_back(
                {root->ConfigManager()->followerConfigs->configs[static_cast<std::size_t>(i)].id, 1});
        run->StartGame();
        for (int frame = 0; frame < 30 && Engine::SceneManager::GetActiveScene().buildIndex !=
                                              Configs::Constant::RoadSceneId;
             ++frame)
            game.runtime.Step();
        game.runtime.Step();
        hud = run->GameUI();
    }

    /// The HUD's part of this name (searched below the HUD).
    [[nodiscard]] Engine::GameObject* Part(const std::string& name) const {
        return Find(hud->transform(), name);
    }
    template <class T>
    [[nodiscard]] T* Part(const std::string& name) const {
        Engine::GameObject* part = Part(name);
        return part ? part->GetComponent<T>() : nullptr;
    }
    /// The cards of the card layout in order, active or not.
    [[nodiscard]] std::vector<Components::FollowerCard*> Cards() const {
        return Part("CardLayout")->GetComponentsInChildren<Components::FollowerCard>(true);
    }
    /// The flying icons in the air now.
    [[nodiscard]] std::vector<Engine::GameObject*> Icons() const {
        std::vector<Engine::GameObject*> icons;
        for (int i = 0; i < hud->transform()->childCount(); ++i) {
            Engine::GameObject* child = hud->transform()->GetChild(i)->gameObject();
            if (child->name == "PickUpIcon" && child->activeSelf() && !child->IsDestroyPending())
                icons.push_back(child);
        }
        return icons;
    }
    /// Runs until no icon is in the air (at most `limitSec`) and returns how many different icons flew.
    int CountIconsUntilLanded(double limitSec = 5.0) {
        std::set<int> seen;
        for (double t = 0.0; t < limitSec; t += 1.0 / 60.0) {
            for (Engine::GameObject* icon : Icons()) seen.insert(icon->GetInstanceID());
            if (Icons().empty() && t > 0.0) break;
            game.runtime.Step();
        }
        return static_cast<int>(seen.size());
    }
    /// Replaces the follower table with a copy changed by `edit` (the tables are read-only at run time).
    template <class Edit>
    void EditFollowerTable(Edit edit) {
        auto table = std::make_shared<Configs::FollowerConfigs>(*root->ConfigManager()->followerConfigs);
        edit(*table);
        root->ConfigManager()->followerConfigs = table;
    }

private:
    static Engine::GameObject* Find(Engine::Transform* under, const std::string& name) {
        for (int i = 0; i < under->childCount(); ++i) {
            Engine::Transform* child = under->GetChild(i);
            if (child->gameObject()->name == name) return child->gameObject();
            if (Engine::GameObject* found = Find(child, name)) return found;
        }
        return nullptr;
    }
};
