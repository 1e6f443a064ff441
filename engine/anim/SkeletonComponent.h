#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonPlayer.h"

namespace Engine {

/// What the scene and UI skeleton components share, over their drawing base (Drawable or Graphic):
/// the editor-set fields, the skeleton and state made on demand, and the start in Awake.
/// Copies share the data and copy the fields; each copy makes its own skeleton and state.
template <class Base>
class SkeletonComponent : public Base {
public:
    /// The skeleton to play; shared with every copy.
    std::shared_ptr<const SkeletonData> skeletonData;
    /// Skin worn from Awake (empty: the default skin only).
    std::string initialSkin;
    /// Animation set on track 0 in Awake (empty: none).
    std::string initialAnimation;
    bool initialLoop = true;
    /// This component's own speed, multiplied with the state's and each entry's time scale.
    float timeScale = 1.0f;

    /// The skeleton, made on demand (other components may use it in their Awake); nullptr without
    /// skeletonData.
    [[nodiscard]] Skeleton* skeleton() { return Ready().skeleton(); }
    /// The animation state, made on demand.
    [[nodiscard]] AnimationState& state() { return Ready().state(); }

    void Awake() override { Ready().Begin(initialSkin, initialAnimation, initialLoop); }

protected:
    SkeletonComponent() = default;
    SkeletonComponent(const SkeletonComponent& other) = default;

    /// The player, made ready for the current skeletonData (which code may change at any time).
    SkeletonPlayer& Ready() {
        player.Prepare(skeletonData);
        return player;
    }
    /// Plays `frameSec` of the frame's time at this component's time scale.
    void Advance(float frameSec) { Ready().Advance(frameSec * timeScale); }

private:
    SkeletonPlayer player;
};

}  // namespace Engine
