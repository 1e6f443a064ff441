/*
 * Shows a kill's loot and adds it to the current run's totals in the same call. Set must therefore
 * run once per drop, since a second call would credit the list again.
 */
#include "game/Components/UI/DropUI.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Helper/RisingMark.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"

namespace Components::UI {

using Helper::NumberText;

void DropUI::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    coinNum = rc->GetComponent<Engine::Text>(Key::CoinNum);
    spirit = rc->GetGameObject(Key::Spirit);
    spiritNum = rc->GetComponent<Engine::Text>(Key::SpiritNum);
}

void DropUI::Set(const std::vector<int>& list, glm::vec3 pos) {
    const std::size_t count = list.size();
    const Engine::Ref<Manager::GameManager> run = Manager::MainController::Instance()->GameManager();
    // The list needs at least one entry, because the ticket amount is read before the count is
    // tested.
    if (coinNum) coinNum->text = NumberText::Of(list[0]);
    // The loot is credited now, when it is shown; the template shows the spirit row.
    if (count == 1) {
        run->Coins += list[0];
        if (spirit) spirit->SetActive(false);
    } else {
        if (spiritNum) spiritNum->text = NumberText::Of(list[1]);
        run->Coins += list[0];
        // A list of [5, 2] adds 5 to Coins and 2 to Spirit; [5] adds only the coins and hides the
        // spirit row.
        run->Spirit += list[1];
    }
    transform()->SetPosition(pos);
    Helper::RisingMark::Rise(gameObject());
}

}  // namespace Components::UI
