/*
 * Drives the roster window from the profile's team list and follower limit. Awake collects the
 * slot cards and shares the team list, and UpdateUI then gives each slot its look and click
 * action. An empty slot's click leads through SelectStart to ShowSelectView, which clones a card
 * for each follower it can offer. While isSelecting is set, both a second selection and closing
 * are refused with the same toast.
 */
#include "game/Components/UI/ChangeFollower/ChangeFollower.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "game/Components/Helper/Helper.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"

namespace Components::UI::ChangeFollower {

namespace {

constexpr const char* kPickFromAbove = "请从上方选择一个鬼物替换";

void SetOpacity(ChangeCard* card, float alpha) {
    if (auto* group = card->GetComponent<Engine::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

Manager::MainController& ChangeFollower::Mc() { return *Manager::MainController::Instance(); }

void ChangeFollower::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    curLayout = rc->GetComponent<Engine::Transform>(Key::CurLayout);
    selectContent = rc->GetComponent<Engine::Transform>(Key::SelectContent);
    selectView = rc->GetGameObject(Key::SelectView);
    closeBtn = rc->GetComponent<Engine::Button>(Key::CloseBtn);
    // The order in which the layout returns its cards becomes the slot order, which UpdateUI
    // matches by index to the team list.
    changeCards.clear();
    if (curLayout)
        for (ChangeCard* card : curLayout->gameObject()->GetComponentsInChildren<ChangeCard>())
            changeCards.emplace_back(card);
    // Holds the same vector as the profile, so members added to or removed from it are seen at the
    // next UpdateUI.
    curFollowers = Mc().Player()->CurFollowers;
    if (closeBtn) closeBtn->onClick.Subscribe(this, [this] { SaveAndClose(); });
}

void ChangeFollower::UpdateUI() {
    const Manager::Player& player = *Mc().Player();
    for (std::size_t i = 0; i < changeCards.size(); ++i) {
        ChangeCard* card = changeCards[i].get();
        if (!card) continue;
        // Full opacity is restored first, so a card dimmed as locked does not stay dim when drawn
        // again as open.
        SetOpacity(card, 1.0f);
        const int slot = static_cast<int>(i);
        // The limit is tested before the team list, so a slot past it is locked even if a member
        // has that index. With a limit of 2 and four cards, slots 0 and 1 are open and 2 and 3 are
        // locked.
        if (slot >= player.MaxFollowers) {
            card->SetData([this](ChangeCard* clicked) { UnlockSelect(clicked); });
            SetOpacity(card, 0.5f);
        } else if (i < curFollowers->size()) {
            // A team member's slot shows that member, so the selection view does not offer it
            // again; a click on it does nothing.
            const Manager::HFollower& member = (*curFollowers)[i];
            if (const Configs::FollowerConfig* config =
                    Mc().ConfigManager()->followerConfigs->Get(member.FollowerID))
                card->SetData(*config, member.Level, nullptr);
        } else {
            card->SetData([this](ChangeCard* clicked) { SelectStart(clicked); });
        }
    }
}

void ChangeFollower::SelectStart(ChangeCard* card) {
    if (isSelecting) {
        Mc().Toast()->Show(kPickFromAbove);
        return;
    }
    isSelecting = true;
    const auto found =
        std::find_if(changeCards.begin(), changeCards.end(),
                     [card](const Engine::Ref<ChangeCard>& slot) { return slot.get() == card; });
    // The index is the card's position in changeCards, or -1 if the card is not among them.
    selectIndex = found == changeCards.end() ? -1 : static_cast<int>(found - changeCards.begin());
    ShowSelectView();
}

void ChangeFollower::ShowSelectView() {
    if (selectView) selectView->SetActive(true);
    // Removes the candidates of an earlier opening before the list is built again.
    if (selectContent) Helper::Helper::RemoveAllChildren(selectContent.get());
    const Configs::FollowerConfigs& table = *Mc().ConfigManager()->followerConfigs;
    for (const Manager::HFollowerInfo& owned : *Mc().Player()->AllFollowers) {
        // Entries at level 0 are not offered.
        if (owned.Level == 0) continue;
        const bool shown =
            std::any_of(changeCards.begin(), changeCards.end(), [&](const Engine::Ref<ChangeCard>& slot) {
                // A slot with no config can only match an entry whose id is empty, so such entries
                // are left out too.
                const Configs::FollowerConfig* config = slot ? slot->Config() : nullptr;
                return config ? config->id == owned.FollowerID : owned.FollowerID.empty();
            });
        if (shown) continue;
        // A kind the table does not know cannot be drawn, so it is not offered.
        const Configs::FollowerConfig* config = table.Get(owned.FollowerID);
        if (!config || changeCards.empty() || !changeCards[0] || !selectContent) continue;
        // The first slot card serves as the template; SetData then replaces the figures and the
        // click action on the clone.
        auto* candidate = Instantiate(changeCards[0].get(), selectContent.get());
        candidate->SetData(*config, owned.Level, [this](ChangeCard* clicked) { SelectOver(clicked); });
    }
    if (!selectContent || selectContent->childCount() == 0) {
        Mc().Toast()->Show("暂无可替换的鬼物,收集一下再来吧");
        // The flag must drop when there is nothing to offer, or SaveAndClose would go on refusing
        // to close the window.
        isSelecting = false;
        if (selectView) selectView->SetActive(false);
    }
}

void ChangeFollower::SelectOver(ChangeCard* /*card*/) {}

void ChangeFollower::UnlockSelect(ChangeCard* /*card*/) { Mc().Toast()->Show("扩容车厢以上阵更多鬼物"); }

void ChangeFollower::SaveAndClose() {
    if (isSelecting) {
        Mc().Toast()->Show(kPickFromAbove);
        return;
    }
    Destroy(gameObject());
}

}  // namespace Components::UI::ChangeFollower
