/*
 * Shows one pickup record and hands it over on contact. SetItem stores the record and draws it;
 * OnTriggerEnter2D later passes the whole pickup to GameManager, which can read the record through
 * Data. The pickups of a gate share its IsGot flag, so only one of them can be taken.
 */
#include "game/Components/Pickupable.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/Components/InitItemPoint.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"

namespace Components {

void Pickupable::SetItem(std::shared_ptr<PickupData> record) {
    data = std::move(record);
    if (!data) return;
    if (auto* label = GetComponentInChildren<Engine::Text>()) {
        // A count of 5 with IsAdd reads "+5", a count of 2 without it "x2".
        if (data->Count != 0)
            label->text = (data->IsAdd ? "+" : "x") + std::to_string(data->Count);
        else
            label->gameObject()->SetActive(false);
    }
    if (Engine::Transform* icon = transform()->Find(Key::Icon))
        if (auto* renderer = icon->gameObject()->GetComponent<Engine::SpriteRenderer>())
            renderer->sprite = SpriteOf(data->Type);
}

std::shared_ptr<const Engine::Sprite> Pickupable::SpriteOf(PickupType type) const {
    for (const PickupTypeSprite& entry : sprites)
        if (entry.type == type) return entry.sprite;
    return nullptr;
}

void Pickupable::OnTriggerEnter2D(Engine::Collider2D* other) {
    InitItemPoint* gate = GetComponentInParent<InitItemPoint>();
    // The other pickup of this gate was taken already; a pickup without a gate skips this check.
    if (gate && gate->IsGot) return;
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (!data) return;  // a pickup that was never given a record has nothing to hand over
    Manager::MainController::Instance()->GameManager()->PickupItem(this);
    gameObject()->SetActive(false);
    if (gate) gate->IsGot = true;
}

}  // namespace Components
