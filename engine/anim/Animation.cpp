/*
 * Turns stored timelines into a pose and into a list of passed events. Value timelines are sampled
 * at a given time and written to their target bone or slot; event timelines are skipped there and
 * read by a separate query over a time window.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace Engine {

Animation::Animation(std::string name, float duration, std::vector<Timeline> timelines)
    : animationName(std::move(name)), durationSec(duration), lines(std::move(timelines)) {}

void Animation::Apply(Skeleton& skeleton, float timeSec, Part part) const {
    auto& bones = skeleton.bones();
    auto& slots = skeleton.slots();
    const bool toBones = part != Part::Colors;
    const bool toColors = part != Part::Bones;
    for (const Timeline& line : lines) {
        if (line.isEventTimeline() || line.keys.empty()) continue;
        if (line.type == TimelineType::Color ? !toColors : !toBones) continue;
        const glm::vec4 value = line.ValueAt(timeSec);
        const auto target = static_cast<std::size_t>(line.target);
        if (line.type == TimelineType::Color) {
            slots[target].color = Color{value.r, value.g, value.b, value.a};
            continue;
        }
        Bone& bone = bones[target];
        const BoneData& setup = bone.data();
        switch (line.type) {
            case TimelineType::Rotate:
                // Bone values are taken relative to the setup pose, not to the current one, so
                // applying the same time twice gives the same result.
                bone.rotation = setup.rotation + value.x;
                break;
            case TimelineType::Translate:
                bone.x = setup.x + value.x;
                bone.y = setup.y + value.y;
                break;
            case TimelineType::Scale:
                // Scale multiplies the setup: a setup of 2 and a key of 0.5 give 1.
                bone.scaleX = setup.scaleX * value.x;
                bone.scaleY = setup.scaleY * value.y;
                break;
            default:
                break;
        }
    }
}

void Animation::CollectEvents(float afterSec, float untilSec, std::vector<const AnimationEvent*>& out) const {
    const std::size_t first = out.size();
    for (const Timeline& line : lines) {
        if (!line.isEventTimeline()) continue;
        for (const AnimationEvent& event : line.events)
            if (event.time > afterSec && event.time <= untilSec) out.push_back(&event);
    }
    // Sorts just what this call appended. The pointers lead into this animation's timelines, so
    // they must not outlive it.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
}

}  // namespace Engine
