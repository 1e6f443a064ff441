#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Components::UI {

/// The spirit-gacha pop-up: pauses the game and deals 16 face-down cards; the first grade flipped
/// three times wins its spirit; then the game resumes and the pop-up removes itself.
class SpiritGacha : public Engine::Behaviour {
public:
    /// One dealt card.
    class Card {
    public:
        /// Takes the skeleton and button of `object` and makes a tap on the button call onClick(this).
        Card(Engine::GameObject* object, int cardReward, std::function<void(Card*)> onClick);
        /// The click listener points at this card, so a card is never copied.
        Card(const Card&) = delete;
        Card& operator=(const Card&) = delete;
        /// The card's grade: 1, 2 or 3.
        const int reward;
        /// The skeleton that shows the card's face.
        const Engine::Ref<Engine::SkeletonGraphic> graphic;
        /// The button that flips the card.
        const Engine::Ref<Engine::Button> button;
    };

    void Start() override;

private:
    void OnClick(Card* card);
    Engine::Routine OnClickIE(Card* card);

    std::vector<std::shared_ptr<Card>> _cards;
    std::vector<int> _rewards;
};

}  // namespace Components::UI
