/*
 * Recolours a skeleton, stretches an animation to a wanted length and sums rotations up the bone
 * chain, keeping no state.
 */
#include "game/Components/Helper/AnimationHelper.h"

#include "engine/anim/Slot.h"

namespace Components::Helper {

void AnimationHelper::UpdateAnimColor(Engine::SkeletonAnimation* component, Engine::Color color) {
    if (!component) return;
    Engine::Skeleton* skeleton = component->skeleton();
    if (!skeleton) return;
    for (Engine::Slot& slot : skeleton->slots()) slot.color = color;
}

Engine::Routine AnimationHelper::WaitAnimEnd(Engine::SkeletonAnimation* component, std::string action,
                                             float duration) {
    const float length = GetDuration(component, action);
    // An animation that is not found reads as 0, so the time scale stays untouched.
    if (length == 0.0f) co_return;
    // A 2 s animation asked to last 0.5 s plays at scale 4.
    component->timeScale = length / duration;
    co_yield WaitAnimEnd(component, std::move(action));
}

float AnimationHelper::GetWorldRotation(const Engine::Bone* bone) {
    float rotation = bone->rotation;
    for (const Engine::Bone* up = bone->parent(); up; up = up->parent()) rotation += up->rotation;
    return rotation;
}

}  // namespace Components::Helper
