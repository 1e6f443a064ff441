#include "game/Components/Road.h"

#include <vector>

#include "engine/core/Debug.h"
#include "game/Components/Pickupable.h"

namespace Components {

void Road::Awake() {
    _rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    if (!_rc) return;
    Engine::GameObject* end = _rc->GetGameObject(Key::End);
    _end = end ? end->transform() : nullptr;
    _initItemPoint = _rc->GetComponent<InitItemPoint>(Key::ItemPoint);
}

void Road::Init(std::shared_ptr<PickupData> data1, std::shared_ptr<PickupData> data2) {
    const std::vector<Pickupable*> pickups =
        _initItemPoint ? _initItemPoint->GetComponentsInChildren<Pickupable>() : std::vector<Pickupable*>{};
    // A gate needs both of its pickups; a broken template is reported instead of read past its end.
    if (pickups.size() < 2) {
        Engine::Debug::LogError("Road " + gameObject()->name + " has " + std::to_string(pickups.size()) +
                                " active pickups under its gate, not 2");
        return;
    }
    pickups[0]->SetItem(std::move(data1));
    pickups[1]->SetItem(std::move(data2));
}

}  // namespace Components
