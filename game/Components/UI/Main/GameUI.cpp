/*
 * Connects the HUD's widgets to the current run. Awake finds the parts and binds the speed and
 * skill buttons; Start binds the cards and writes the values set once. Update polls only mileage
 * and game speed. Energy and the cards' counts change on screen only when UpdateEnergyNum or
 * UpdateFollowerData is called, so code that alters them must call these. The run is fetched
 * through the root each time and not stored.
 */
#include "game/Components/UI/Main/GameUI.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/Components/FollowerCard.h"
#include "game/Components/Helper/Cooldown.h"
#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"

namespace Components::UI::Main {

using Helper::NumberText;

void GameUI::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    energyNum = rc->GetComponent<Engine::Text>(Key::EnergyNum);
    skillBtn = rc->GetComponent<Engine::Button>(Key::SkillBtn);
    skillMask = rc->GetComponent<Engine::Image>(Key::SkillMask);
    adBtn = rc->GetComponent<Engine::Button>(Key::AdBtn);
    mileage = rc->GetComponent<Engine::Text>(Key::Mileage);
    powerLayout = rc->GetComponent<Engine::Transform>(Key::PowerLayout);
    cardLayout = rc->GetComponent<Engine::Transform>(Key::CardLayout);
    pauseBtn = rc->GetComponent<Engine::Button>(Key::PauseBtn);
    pickUpIcon = rc->GetComponent<Engine::Image>(Key::PickUpIcon);
    energyTrans = rc->GetComponent<Engine::Transform>(Key::EnergyPos);
    speedBtn = rc->GetComponent<Engine::Button>(Key::SpeedBtn);
    skillCost = rc->GetComponent<Engine::Text>(Key::SkillCost);
    fightCount = rc->GetComponent<Engine::Text>(Key::FightCount);
    if (speedBtn) speedBtn->onClick.Subscribe(this, [this] { OnSpeedBtnClick(); });
    if (skillBtn) skillBtn->onClick.Subscribe(this, [this] { OnSkillBtnClick(); });
}

void GameUI::Start() {
    InitCard();
    UpdateEnergyNum();
    const Engine::Ref<Manager::MainController> root = Manager::MainController::Instance();
    const Configs::PlayerConfig* level =
        root->ConfigManager()->playerConfigs->Get(root->Player()->SkillLevel);
    // Without a table row for the skill level, the cost label keeps the text it already had.
    if (skillCost && level) skillCost->text = NumberText::Of(level->skillConfig.cost);
    // Set once per scene: on a road it counts the current road, in a battle the roads after it.
    if (fightCount && GameManager()->CurStage())
        fightCount->text = "还剩" + NumberText::Of(GameManager()->CurStage()->roadCount) + "波";
}

void GameUI::Update() {
    if (mileage) {
        char buffer[32];
        // Two decimals are always printed, so 3.5 reads "3.50km"; snprintf cuts anything longer
        // than the buffer.
        std::snprintf(buffer, sizeof buffer, "%.2fkm", static_cast<double>(GameManager()->Mileage));
        mileage->text = buffer;
    }
    if (speedBtn)
        if (auto* label = speedBtn->GetComponentInChildren<Engine::Text>())
            label->text = "倍速x" + NumberText::Of(Engine::Time::timeScale());
}

void GameUI::UpdateEnergyNum() {
    if (energyNum) energyNum->text = NumberText::Of(GameManager()->Energy);
}

void GameUI::UpdateFollowerData() {
    for (const auto& card : followerCards)
        if (card) card->UpdateHaveCount();
}

void GameUI::CardCd() {
    // Each card gets its own coroutine, so the cooldowns run side by side.
    for (const auto& card : followerCards)
        if (card) StartCoroutine(card->Cd());
}

Engine::Image* GameUI::InitPickUpIcon() {
    // The template itself is left as it is; the clone is switched on here and handed to the
    // caller, who must allow for null.
    Engine::Image* icon = Instantiate(pickUpIcon.get(), transform());
    if (icon) icon->gameObject()->SetActive(true);
    return icon;
}

void GameUI::TurnSteeringWheel(bool isDown) {
    if (!skillBtn) return;
    Engine::Transform* wheel = skillBtn->transform();
    // A wheel still turning from the last press jumps back to where that turn began.
    Engine::Tween::Kill(wheel, true);
    // Two Yoyo loops are one turn out and one back, 0.2 s in all, so the wheel ends where it
    // started.
    Engine::Tween::Rotate(wheel, {0.0f, 0.0f, isDown ? -90.0f : 90.0f}, 0.1f)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

Engine::Ref<Manager::GameManager> GameUI::GameManager() const {
    return Manager::MainController::Instance()->GameManager();
}

// Appends to followerCards without clearing it, so it must run only once per HUD; a second run
// would list the cards twice and start their cooldowns twice.
void GameUI::InitCard() {
    if (!cardLayout) return;
    const auto& followers = GameManager()->FollowerData;
    const std::vector<FollowerCard*> cards =
        cardLayout->gameObject()->GetComponentsInChildren<FollowerCard>();
    // Bound by position: card i shows run follower i; followers beyond the last card get none.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // With three followers and five cards, cards 0 to 2 are bound and cards 3 and 4 are
        // hidden.
        if (i < followers.size()) {
            cards[i]->SetData(followers[i]->ID);
            followerCards.emplace_back(cards[i]);
        } else {
            cards[i]->gameObject()->SetActive(false);
        }
    }
}

Engine::Routine GameUI::SkillCd() { return Helper::Cooldown::Run(skillBtn.get(), skillMask); }

void GameUI::OnSpeedBtnClick() {
    // Steps 1, 2, 3 and back to 1, since 3 + 1 exceeds the limit. The scale is the engine's own,
    // so it affects everything that runs on scaled time, not just the HUD.
    float scale = Engine::Time::timeScale() + 1.0f;
    if (scale > 3.0f) scale = 1.0f;
    Engine::Time::SetTimeScale(scale);
}

void GameUI::OnSkillBtnClick() {
    // Outside a fight the press is dropped before the cooldown, so the button is not spent on the
    // road.
    if (!GameManager()->IsFight) return;
    // IsFight turns true as the road ends, some frames before the battle scene and its manager exist.
    if (const auto manager = Manager::FightManager::Instance()) manager->UseSkill();
    // The cooldown runs whatever the cast did: cast, refused for energy, or paid without a target.
    StartCoroutine(SkillCd());
}

}  // namespace Components::UI::Main
