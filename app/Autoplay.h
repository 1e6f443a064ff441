#pragma once

#include <random>
#include <string>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace App {

/// What an autoplayed game went through, for the line printed at exit.
struct AutoplayReport {
    int frames = 0;
    int roads = 0;
    int battlesWon = 0;
    int battlesLost = 0;
    std::string scene;
    int tickets = 0;
    int spirit = 0;

    /// "autoplay: frames F, roads R, battles won W, lost L, scene S, tickets T, spirit P".
    [[nodiscard]] std::string Line() const;
};

/// A simple player for whole playthroughs: it logs in from the login page and departs from the
/// main menu, taps every pop-up that waits for a tap, taps a
/// follower card whenever one is ready and affordable, casts the skill when its cost is at hand
/// and an enemy is alive, and changes lanes now and then. Its taps go through the platform's
/// pointer reports, as a finger's would, so blockers, cooldowns and locked buttons all count.
class Autoplay final : public Engine::Module {
public:
    /// `report` is kept up to date every frame and must outlive the module. Made once the runtime
    /// is seeded: its own draws are seeded from the engine's, so a seed replays its taps too.
    /// `quitWhenDone`: ask the run loop to stop once done().
    explicit Autoplay(AutoplayReport& report, bool quitWhenDone = false);

    void EndOfFrame() override;
    /// True once its stage is over and the main menu shows again, where it departs no more.
    [[nodiscard]] bool done() const noexcept { return isDone; }

private:
    /// The control to tap this frame, or null.
    [[nodiscard]] Engine::Selectable* Choose();
    /// The way from the login page to the run: the tick, the store login, the store's dialogs
    /// answered as an adult, then the main menu's start button; nothing once a run has started.
    [[nodiscard]] static Engine::Selectable* MenuButton();
    [[nodiscard]] static Engine::Selectable* OpenPopupButton();
    [[nodiscard]] static Engine::Selectable* ReadyCard();
    [[nodiscard]] static Engine::Selectable* CastableSkill();
    [[nodiscard]] Engine::Selectable* LaneButton();
    void Observe();

    AutoplayReport& report;
    bool quitWhenDone;
    bool isDone = false;
    std::mt19937 lanes;  // its own draws, so the game's random stream stays the game's
    int waitFrames = 0;
    int lastScene = -1;
    float lastEnemyTownHealth = 0.0f;
    float lastPlayerTownHealth = 0.0f;
};

}  // namespace App
