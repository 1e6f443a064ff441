#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Components/InitItemPoint.h"
#include "game/Components/PickupData.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components {

/// One road piece: its "End" point, where the next piece starts, and its gate of two pickups.
class Road : public Engine::Behaviour {
public:
    /// The keys of the road piece's collector.
    struct Key {
        static constexpr const char* End = "End";
        static constexpr const char* ItemPoint = "ItemPoint";
    };

    void Awake() override;
    /// Gives the gate's two pickups (in hierarchy order) their records.
    void Init(std::shared_ptr<PickupData> data1, std::shared_ptr<PickupData> data2);
    /// The point where the next piece starts.
    [[nodiscard]] Engine::Transform* GetEnd() const noexcept { return _end.get(); }

private:
    Engine::Ref<Orvane::Tool::ReferenceCollector> _rc;
    Engine::Ref<Engine::Transform> _end;
    Engine::Ref<InitItemPoint> _initItemPoint;
};

}  // namespace Components
