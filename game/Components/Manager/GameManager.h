#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/Components/Manager/FollowerData.h"
#include "game/Configs/StageConfig.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Engine {
class Canvas;
}

namespace Components {
class Pickupable;
}

namespace Components::UI {
class DropUI;
class SlotMachines;
class SpiritGacha;
}  // namespace Components::UI

namespace Components::UI::Main {
class GameUI;
}

namespace Components::Manager {

/// The state of the current run and the stage flow between the road and battle scenes. Lives for
/// the process on the root; Coins, Spirit and Mileage total all runs of the process.
class GameManager : public Engine::Behaviour {
public:
    /// The keys of the run manager's collector, and the name of the HUD under a scene's canvas (GameUI).
    struct Key {
        static constexpr const char* SpiritGacha = "SpiritGacha";
        static constexpr const char* SlotMachines = "SlotMachines";
        static constexpr const char* DropUI = "DropUI";
        static constexpr const char* CriticalUI = "CriticalUI";
        static constexpr const char* MissUI = "MissUI";
        static constexpr const char* GameUI = "GameUI";
    };

    int Coins = 0;             ///< tickets gathered
    int Spirit = 0;            ///< spirit gathered
    int Energy = 0;            ///< summon energy of the run
    float Mileage = 0.0f;      ///< scaled seconds spent driving on roads
    float FightHealth = 0.0f;  ///< health of the player's town, carried from battle to battle
    bool IsFight = false;
    /// The run's followers, one entry per follower kind of the team.
    std::vector<std::shared_ptr<Manager::FollowerData>> FollowerData;

    /// The run's working copy of its stage row; nullptr before the first run.
    [[nodiscard]] Configs::StageConfig* CurStage() const { return curStage.get(); }
    /// The current scene's HUD, or nullptr.
    [[nodiscard]] Engine::Ref<UI::Main::GameUI> GameUI() const;

    void Awake() override;
    /// Starts a run of the stage whose part is the player's CurLevelId and loads the road.
    void StartGame();
    /// After a road (true) or a won battle (false): counts the stage down and loads the next scene.
    /// A failure is written to the error log and does not reach the caller.
    void ToNextStage(bool isRoadDone);
    /// The number of the current leg (one road and its battle), 1 on the first.
    [[nodiscard]] int PassRoadCount() const;

    /// The reward of a pickup the vehicle touched; a type outside 0..3 throws std::out_of_range.
    void PickupItem(Pickupable* item);
    /// The loot of a killed enemy of kind `id`: [tickets] or [tickets, spirit].
    [[nodiscard]] std::vector<int> GetDrop(const std::string& id) const;
    /// Shows (and credits) loot at a world position.
    void ShowDrop(const std::vector<int>& list, glm::vec3 pos);
    /// The rising critical-hit mark at a world position.
    void ShowCritical(glm::vec3 pos);
    /// The rising miss mark at a world position.
    void ShowMiss(glm::vec3 pos);

    /// Shuffles a list in place with a freshly seeded generator; a list of 0 or 1 draws nothing.
    template <class List>
    static void Shuffle(List& list);

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    Engine::Routine LoadRoadScene();
    void AdvanceStage(bool isRoadDone);
    Engine::Routine GetEnergyItem(Pickupable* item);
    Engine::Routine GetFollowerItem(Pickupable* item);
    Engine::Routine ItemMoveToTrans(Engine::Transform* cur, Engine::Transform* target, float time,
                                    std::function<void()> callback);
    /// One flying icon from the pickup to `target`, made by the current HUD.
    void LaunchIcon(const Pickupable& item, Engine::Transform* target, std::function<void()> callback);
    void ShowSlotMachine();
    void ShowSpiritGacha();
    void ShowMark(Engine::GameObject* mark, glm::vec3 pos);

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<UI::Main::GameUI> gameUI;
    Engine::Ref<UI::SpiritGacha> spiritGacha;
    Engine::Ref<UI::SlotMachines> slotMachines;
    Engine::Ref<UI::DropUI> dropUI;
    Engine::Ref<Engine::GameObject> criticalUI;
    Engine::Ref<Engine::GameObject> missUI;
    std::shared_ptr<Configs::StageConfig> curStage;
};

template <class List>
void GameManager::Shuffle(List& list) {
    if (list.size() < 2) return;
    // A new generator per shuffle, seeded from the engine's shuffle stream: a seeded run replays its
    // shuffles, and dealing a deck leaves the gameplay draws where they were.
    std::mt19937 generator(Engine::Random::NextShuffleSeed());
    for (auto n = static_cast<std::ptrdiff_t>(list.size()); n > 1;) {
        std::uniform_int_distribution<std::ptrdiff_t> pick(0, n - 1);
        const std::ptrdiff_t k = pick(generator);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

}  // namespace Components::Manager
