#pragma once

#include "engine/core/Behaviour.h"

namespace Content {

/// What the spirit shop offers, as content: on its first frame each offer card below it shows the
/// next follower kind of the table after the one every team starts with. Nothing is sold, so the
/// cards get no buy action.
class SpiritShopOffers : public Engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Content
