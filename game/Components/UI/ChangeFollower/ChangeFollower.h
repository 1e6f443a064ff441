#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Components/Manager/HFollower.h"
#include "game/Components/UI/ChangeFollower/ChangeCard.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::Manager {
class MainController;
}

namespace Components::UI::ChangeFollower {

/// The roster editor: one card per team slot, locked beyond `MaxFollowers`, and a selection view
/// that lists the owned followers an empty slot could take. It reads the profile and writes
/// nothing back: choosing a candidate has no effect and closing saves nothing.
class ChangeFollower : public Engine::Behaviour {
public:
    /// The keys of the window's collector.
    struct Key {
        static constexpr const char* CurLayout = "CurLayout";
        static constexpr const char* SelectContent = "SelectContent";
        static constexpr const char* SelectView = "SelectView";
        static constexpr const char* CloseBtn = "CloseBtn";
    };

    void Awake() override;
    void Start() override { UpdateUI(); }

private:
    /// The live root.
    [[nodiscard]] static Manager::MainController& Mc();

    /// Draws every slot card once: team member, empty or locked.
    void UpdateUI();
    /// Fills the selection view with the owned followers that no slot shows, or closes it again.
    void ShowSelectView();
    void SelectStart(ChangeCard* card);
    /// A candidate was picked: nothing is swapped in.
    void SelectOver(ChangeCard* card);
    void UnlockSelect(ChangeCard* card);
    void SaveAndClose();

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Transform> curLayout;
    Engine::Ref<Engine::Transform> selectContent;
    Engine::Ref<Engine::GameObject> selectView;
    Engine::Ref<Engine::Button> closeBtn;
    std::vector<Engine::Ref<ChangeCard>> changeCards;
    /// The profile's own team list (shared, not a copy).
    std::shared_ptr<std::vector<Manager::HFollower>> curFollowers =
        std::make_shared<std::vector<Manager::HFollower>>();
    int selectIndex = 0;
    bool isSelecting = false;
};

}  // namespace Components::UI::ChangeFollower
