#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Bone.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/WaitForTrackEnd.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"

namespace Components::Helper {

/// Timing and playing helpers over the skeleton components. The generic ones take any component
/// that offers skeleton() and state() (scene or UI skeletons).
class AnimationHelper {
public:
    /// The named animation's duration in seconds; 0 when the skeleton has none of that name.
    template <class SkeletonComponent>
    static float GetDuration(SkeletonComponent* component, const std::string& name);
    /// Every slot of the skeleton takes `color`; a missing or destroyed component is ignored.
    static void UpdateAnimColor(Engine::SkeletonAnimation* component, Engine::Color color);
    /// Seconds from the animation's start to the first key of the event; -1 when there is none, and
    /// an error line as well when the animation is missing.
    template <class SkeletonComponent>
    static float GetTimePoint(SkeletonComponent* component, const std::string& action,
                              const std::string& eventName);
    /// Plays `action` once on track 0 (in place of what played there) and ends when it is
    /// interrupted, ends or completes. Nothing happens before the caller starts waiting on it.
    template <class SkeletonComponent>
    static Engine::Routine WaitAnimEnd(SkeletonComponent* component, std::string action);
    /// The same, with the component's time scale set (and left) so the animation lasts `duration`.
    static Engine::Routine WaitAnimEnd(Engine::SkeletonAnimation* component, std::string action,
                                       float duration);
    /// The bone's local rotation plus those of all its ancestors (a plain sum).
    static float GetWorldRotation(const Engine::Bone* bone);
};

template <class SkeletonComponent>
float AnimationHelper::GetDuration(SkeletonComponent* component, const std::string& name) {
    const Engine::Skeleton* skeleton = component->skeleton();
    const Engine::Animation* animation = skeleton ? skeleton->data().FindAnimation(name) : nullptr;
    return animation ? animation->duration() : 0.0f;
}

template <class SkeletonComponent>
float AnimationHelper::GetTimePoint(SkeletonComponent* component, const std::string& action,
                                    const std::string& eventName) {
    const Engine::Skeleton* skeleton = component->skeleton();
    const Engine::Animation* animation = skeleton ? skeleton->data().FindAnimation(action) : nullptr;
    if (!animation) {
        Engine::Debug::LogError("Animation not found: " + action);
        return -1.0f;
    }
    for (const Engine::Timeline& timeline : animation->timelines()) {
        if (!timeline.isEventTimeline()) continue;
        for (const Engine::AnimationEvent& key : timeline.events)
            if (key.name == eventName) return key.time;
    }
    return -1.0f;
}

template <class SkeletonComponent>
Engine::Routine AnimationHelper::WaitAnimEnd(SkeletonComponent* component, std::string action) {
    co_yield Engine::WaitForTrackEnd(component->state().SetAnimation(0, action, false));
}

}  // namespace Components::Helper
