#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/Check.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Manager/RoadManager.h"
#include "game/Components/Pickupable.h"
#include "game/Components/Road.h"
#include "game/Configs/Constant.h"
#include "tests/game/GameWorld.h"

/// A game that has started a run and is on its first road, with the road laid.
class RoadFixture : public ::testing::Test {
protected:
    GameWorld game;

    void SetUp() override {
        Engine::Random::InitState(7);
        Root()->Player()->UpdatePlayerInfo();
        Run()->StartGame();
        ASSERT_TRUE(game.RunUntil([] { return OnScene(Configs::Constant::RoadSceneId); }, 5.0));
        game.runtime.Step();  // the manager's first frame lays the road
        ASSERT_EQ(Pieces().size(), 4u);
    }

    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    static Components::Manager::MainController* Root() { return Components::Manager::MainController::Instance(); }
    static Components::Manager::GameManager* Run() { return Root()->GameManager(); }
    static Components::Manager::RoadManager* Manager() { return Components::Manager::RoadManager::Instance(); }
    static Components::RoadPlayer* Vehicle() { return Manager()->RoadPlayer.get(); }
    static bool OnScene(int buildIndex) { return Engine::SceneManager::GetActiveScene().buildIndex == buildIndex; }

    /// The laid road pieces, in road order.
    std::vector<Components::Road*> Pieces() {
        std::vector<Components::Road*> pieces;
        for (const auto& object : game.runtime.world().Roots(Engine::Realm::Scene))
            if (auto* piece = object->GetComponent<Components::Road>()) pieces.push_back(piece);
        return pieces;
    }

    /// The road's pickups in gate order, the upper lane's first at each gate.
    std::vector<Components::Pickupable*> Pickups() {
        std::vector<Components::Pickupable*> pickups;
        for (Components::Road* piece : Pieces())
            for (auto* pickup : piece->GetComponentsInChildren<Components::Pickupable>(true)) pickups.push_back(pickup);
        return pickups;
    }

    /// The end piece's trigger, or nullptr.
    Components::Check* EndTrigger() {
        for (const auto& object : game.runtime.world().Roots(Engine::Realm::Scene))
            if (auto* found = object->GetComponentInChildren<Components::Check>()) return found;
        return nullptr;
    }

    /// Puts the vehicle at a world point and runs long enough for a physics step to see it there.
    void DriveTo(glm::vec3 point) {
        Vehicle()->transform()->SetPosition(point);
        game.Run(0.05);
    }

    /// An untagged moving collider at a world point.
    static Engine::GameObject* Stranger(glm::vec3 point) {
        Engine::GameObject* stranger = Engine::GameObject::Create("Stranger");
        stranger->transform()->SetPosition(point);
        stranger->AddComponent<Engine::Rigidbody2D>()->bodyType = Engine::RigidbodyType2D::Kinematic;
        stranger->AddComponent<Engine::BoxCollider2D>()->size = {2.0f, 1.0f};
        return stranger;
    }
};
