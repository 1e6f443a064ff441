#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Color.h"

namespace Engine {

class RenderContext;

/// The runtime part shared by the skeleton components: one Skeleton and its AnimationState, made
/// on demand for the component's data. Copying gives an empty player (components copy their
/// editor-set fields only; the copy makes its own skeleton and state).
class SkeletonPlayer {
public:
    SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer& /*other*/) {}
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    /// Makes the skeleton and state for `data` unless they were made for it already (a new data
    /// replaces both: entries of the old state read as disposed; after Begin, the start is replayed).
    void Prepare(const std::shared_ptr<const SkeletonData>& data);
    /// The skeleton, posed as of the last Advance, or nullptr without data.
    [[nodiscard]] Skeleton* skeleton() const noexcept {
        Pose();
        return pose.get();
    }
    /// The state; without data it refuses every animation with an error line.
    [[nodiscard]] AnimationState& state() const noexcept { return *tracks; }

    /// The component's start (its Awake): wears `skin` and sets `animation` on track 0 (empty:
    /// skipped). Data that arrives later gets the same start when its skeleton is made.
    void Begin(std::string skin, std::string animation, bool loop);
    /// A bone's position in skeleton space; an unknown bone (or no skeleton) is logged with the
    /// component's description and answers the skeleton origin.
    [[nodiscard]] glm::vec2 BonePosition(std::string_view boneName, std::string_view who) const;

    /// Advances the state by deltaSec, then poses the skeleton and its world transforms. The slots'
    /// colours are posed at once; the bones, which only drawing and code reading the skeleton see,
    /// when they are first read, from the animations and times of this Advance.
    void Advance(float deltaSec);
    /// Draws every slot's attachment in draw order. skeletonToSpace maps skeleton units to the
    /// drawing space; tint multiplies each slot's colour.
    void Draw(RenderContext& context, const glm::mat3& skeletonToSpace, Color tint) const;

private:
    void PlayStart();
    /// Poses the bones and their world transforms as the last Advance left them, if not done yet.
    void Pose() const noexcept;

    std::shared_ptr<const SkeletonData> prepared;
    bool begun = false;
    std::string startSkin;
    std::string startAnimation;
    bool startLoop = true;
    std::unique_ptr<Skeleton> pose;
    std::unique_ptr<AnimationState> tracks = std::make_unique<AnimationState>(nullptr);
    // A headless frame reads few skeletons: posing the bones waits until they are read.
    mutable std::vector<AnimationState::Posing> due;  // what the last Advance poses
    mutable bool posed = true;                        // the bones are posed from `due`
};

}  // namespace Engine
