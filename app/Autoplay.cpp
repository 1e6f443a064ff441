/*
 * Plays the game by itself at the end of each frame: it notes what the frame changed, then picks
 * at most one control and taps it through the pointer input. Choose asks its sources in a fixed
 * order (menus, pop-ups, then battle or road) and the first non-null answer wins. Between frames
 * the module keeps the wait after a tap, the last scene and the last health of both towns; Observe
 * judges a battle from these once its scene has been left.
 */
#include "app/Autoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/Components/FollowerCard.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Manager/RoadManager.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/Components/UI/Main/MainPage.h"
#include "game/Components/UI/SlotMachines.h"
#include "game/Components/UI/SpiritGacha.h"
#include "game/Configs/Constant.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/LoginDialog.h"

namespace App {
namespace {

using Components::Manager::FightManager;
using Components::Manager::GameManager;
using Components::Manager::MainController;

/// Frames between two taps: a finger needs a moment, and the HUD a frame to show what a tap did.
constexpr int kTapGapFrames = 6;

// Null while there is no MainController. Choose, MenuButton and Observe test for that; ReadyCard
// relies on Choose having done so.
GameManager* Run() {
    MainController* root = MainController::Instance();
    return root ? root->GameManager() : nullptr;
}

// Null when every button of the pop-up is locked, so the caller's loop goes on to the next pop-up.
Engine::Selectable* FirstInteractableIn(const Engine::Component* popup) {
    for (Engine::Button* button : popup->GetComponentsInChildren<Engine::Button>())
        if (button->IsInteractable()) return button;
    return nullptr;
}

/// The interactable button on the active object of this name, or null.
Engine::Selectable* TappableNamed(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace

std::string AutoplayReport::Line() const {
    return "autoplay: frames " + std::to_string(frames) + ", roads " + std::to_string(roads) +
           ", battles won " + std::to_string(battlesWon) + ", lost " + std::to_string(battlesLost) +
           ", scene " + scene + ", tickets " + std::to_string(tickets) + ", spirit " + std::to_string(spirit);
}

Autoplay::Autoplay(AutoplayReport& out, bool quit)
    : report(out), quitWhenDone(quit), lanes(Engine::Random::NextShuffleSeed()) {}

void Autoplay::EndOfFrame() {
    ++report.frames;
    // Runs before the wait is tested, so scene changes and town health are also recorded in frames
    // that may not tap.
    Observe();
    if (isDone && quitWhenDone) Engine::Application::Quit();
    // A tap in frame 100 sets the wait to 6: frames 101 to 106 count it down and return, and frame
    // 107 chooses again.
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    Engine::Selectable* control = Choose();
    // No tap starts no wait, so the next frame looks again at once.
    if (!control) return;
    // A press and a release in one report batch: the event system makes a click of them.
    const glm::vec2 at = Engine::Canvas::ScreenCenterOf(control);
    Engine::Input::SetPointer(at.x, at.y, true);
    Engine::Input::SetPointer(at.x, at.y, false);
    waitFrames = kTapGapFrames;
}

Engine::Selectable* Autoplay::Choose() {
    if (Engine::Selectable* gate = MenuButton()) return gate;
    if (Engine::Selectable* popup = OpenPopupButton()) return popup;
    GameManager* run = Run();
    // ReadyCard and CastableSkill use the run and the controller without testing them, so this
    // check has to come first.
    if (!run || !run->CurStage()) return nullptr;
    if (FightManager::Instance()) {
        // A playable card goes before the skill, which is considered only in frames without one.
        if (Engine::Selectable* card = ReadyCard()) return card;
        return CastableSkill();
    }
    return LaneButton();
}

// Keeps no record of the steps taken: each call answers whatever shows at that moment, so a dialog
// that opens late is handled when it appears.
Engine::Selectable* Autoplay::MenuButton() {
    // One way in: once a run has started, the way back from it leads to the menu and stays there.
    if (GameManager* run = Run(); !run || run->CurStage()) return nullptr;
    // The store's dialogs lie over everything: answer them as an adult first.
    if (Engine::Selectable* login = TappableNamed(Services::Store::LoginDialog::kLoginButton)) return login;
    if (Engine::Selectable* adult = TappableNamed(Services::Store::ComplianceDialog::kAdultButton))
        return adult;
    Engine::GameObject* canvas = Engine::GameObject::Find(MainController::Key::Canvas);
    if (!canvas) return nullptr;
    if (canvas->GetComponentInChildren<Components::UI::Main::LoginPage>()) {
        // A store dialog that is open but has no tappable button yet holds back the taps on the
        // page beneath it.
        if (Engine::GameObject::Find(Services::Store::LoginDialog::kName) ||
            Engine::GameObject::Find(Services::Store::ComplianceDialog::kName))
            return nullptr;
        using Key = Components::UI::Main::LoginPage::Key;
        Engine::GameObject* tick = Engine::GameObject::Find(Key::AgreeBtn);
        // An active Gou child counts as the agreement being ticked. Without it the tick is tapped
        // first, and a later call goes on to TapTapBtn.
        Engine::Transform* gou = tick ? tick->transform()->Find(Key::Gou) : nullptr;
        return TappableNamed(gou && gou->gameObject()->activeSelf() ? Key::TapTapBtn : Key::AgreeBtn);
    }
    if (!canvas->GetComponentInChildren<Components::UI::Main::MainPage>()) return nullptr;
    return TappableNamed(Components::UI::Main::MainPage::Key::StartBtn);
}

// A pop-up without a tappable button does not stop the player: the result is null and Choose goes
// on to the cards, the skill or the lanes.
Engine::Selectable* Autoplay::OpenPopupButton() {
    Engine::GameObject* canvas = Engine::GameObject::Find(MainController::Key::Canvas);
    if (!canvas) return nullptr;
    for (auto* machine : canvas->GetComponentsInChildren<Components::UI::SlotMachines>())
        if (Engine::Selectable* button = FirstInteractableIn(machine)) return button;
    for (auto* gacha : canvas->GetComponentsInChildren<Components::UI::SpiritGacha>())
        if (Engine::Selectable* button = FirstInteractableIn(gacha)) return button;
    return nullptr;
}

// Takes the first match in the HUD's order, not the cheapest. The button must be interactable, and
// the follower entry with the card's ID must have some left and a cost within the run's energy:
// with Energy 5 a need of 5 passes and 6 does not.
Engine::Selectable* Autoplay::ReadyCard() {
    GameManager* run = Run();
    const Components::UI::Main::GameUI* hud = run->GameUI();
    if (!hud) return nullptr;
    for (const Engine::Ref<Components::FollowerCard>& card : hud->FollowerCards()) {
        if (!card) continue;
        auto* button = card->GetComponent<Engine::Button>();
        if (!button || !button->IsInteractable()) continue;
        for (const auto& follower : run->FollowerData)
            if (follower->ID == card->ID() && follower->Count > 0 && follower->Config() &&
                run->Energy >= follower->Config()->need)
                return button;
    }
    return nullptr;
}

Engine::Selectable* Autoplay::CastableSkill() {
    MainController* root = MainController::Instance();
    const auto manager = FightManager::Instance();
    const Configs::PlayerConfig* level =
        root->ConfigManager()->playerConfigs->Get(root->Player()->SkillLevel);
    if (!level || root->GameManager()->Energy < level->skillConfig.cost) return nullptr;
    // Without a town, or with no follower found from it, the skill stays uncast and its cost
    // unspent.
    if (!manager->PlayerTown() || !manager->GetClosestFollower(manager->PlayerTown()->transform(), true))
        return nullptr;
    Engine::GameObject* skill = Engine::GameObject::Find(Components::UI::Main::GameUI::Key::SkillBtn);
    auto* button = skill ? skill->GetComponent<Engine::Button>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

// The draw comes before the look-up, so each call takes from `lanes` whether or not the button
// exists. Swapping the two would change which frames a given seed taps in.
Engine::Selectable* Autoplay::LaneButton() {
    // About once every two seconds of frames between taps.
    if (std::uniform_int_distribution<int>(0, 19)(lanes) != 0) return nullptr;
    Engine::GameObject* lane = Engine::GameObject::Find(Components::Manager::RoadManager::Key::ChangeRoadBtn);
    auto* button = lane ? lane->GetComponent<Engine::Button>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

void Autoplay::Observe() {
    const Engine::Scene scene = Engine::SceneManager::GetActiveScene();
    if (scene.buildIndex != lastScene) {
        if (lastScene == Configs::Constant::FightSceneId) {
            // These values date from earlier frames, as they are refreshed further down. Enemy 0
            // and player 40 is a win, enemy 30 and player 0 a loss, and enemy 30 and player 40
            // counts as neither; with both at 0 the win is tested first.
            if (lastEnemyTownHealth <= 0.0f)
                ++report.battlesWon;
            else if (lastPlayerTownHealth <= 0.0f)
                ++report.battlesLost;
        }
        if (scene.buildIndex == Configs::Constant::RoadSceneId) ++report.roads;
        lastScene = scene.buildIndex;
    }
    report.scene = scene.name;
    if (GameManager* run = Run()) {
        report.tickets = run->Coins;
        report.spirit = run->Spirit;
        lastPlayerTownHealth = run->FightHealth;
    }
    if (const auto manager = FightManager::Instance()) lastEnemyTownHealth = manager->EnemyTownHealth;
    // The menu also shows before departure, so a road must have been entered first. The page
    // itself is looked up because the same canvas can hold the login page.
    if (report.roads > 0 && scene.buildIndex == Configs::Constant::MainSceneId) {
        Engine::GameObject* canvas = Engine::GameObject::Find(MainController::Key::Canvas);
        isDone = canvas && canvas->GetComponentInChildren<Components::UI::Main::MainPage>();
    }
}

}  // namespace App
