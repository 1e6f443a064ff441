/*
 * Runs one skeleton and its animation state for a component. Prepare makes both for the data,
 * Begin stores the start and plays it once data is there, and Advance moves time on. Advance
 * applies colours at once but only notes the bone work in `due`; Pose does that work on the first
 * read or draw. While `posed` is false, `pose` is not null.
 */
#include "engine/anim/SkeletonPlayer.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderContext.h"

namespace Engine {

void SkeletonPlayer::Prepare(const std::shared_ptr<const SkeletonData>& data) {
    if (data == prepared) return;
    prepared = data;
    pose = data ? std::make_unique<Skeleton>(data) : nullptr;
    tracks = std::make_unique<AnimationState>(data);
    // Keeps Pose from applying the old data's `due` list to the new skeleton, or from reading a
    // null pose.
    posed = true;
    if (begun && data) PlayStart();
}

void SkeletonPlayer::Begin(std::string skin, std::string animation, bool loop) {
    begun = true;
    startSkin = std::move(skin);
    startAnimation = std::move(animation);
    startLoop = loop;
    if (prepared) PlayStart();
}

void SkeletonPlayer::PlayStart() {
    if (!startSkin.empty()) pose->SetSkin(startSkin);
    if (!startAnimation.empty()) tracks->SetAnimation(0, startAnimation, startLoop);
    tracks->Apply(*pose);
    pose->UpdateWorldTransform();
    // The start pose is complete, so a `due` list from an earlier Advance must not be applied over
    // it.
    posed = true;
}

glm::vec2 SkeletonPlayer::BonePosition(std::string_view boneName, std::string_view who) const {
    // Brings the bones up to the last Advance before one is read.
    Pose();
    const Bone* bone = pose ? pose->FindBone(boneName) : nullptr;
    if (!bone) {
        Debug::LogError(
            std::string(who) + ": no bone named '" + std::string(boneName) + "'" +
            (pose ? " in skeleton '" + pose->data().name() + "'" : std::string(" (no skeleton data)")));
        return glm::vec2(0.0f);
    }
    return {bone->worldX(), bone->worldY()};
}

void SkeletonPlayer::Advance(float deltaSec) {
    tracks->Update(deltaSec);
    if (!pose) return;
    // Colours are left by one animation for the next to keep where it has no colour timeline, so
    // each Advance's must be posed; bones start from the setup pose each time.
    tracks->Posings(due);
    for (const AnimationState::Posing& playing : due)
        playing.animation->Apply(*pose, playing.timeSec, Animation::Part::Colors);
    posed = false;
}

void SkeletonPlayer::Pose() const noexcept {
    if (posed) return;
    posed = true;
    // World transforms come last because they are worked out from the bones' finished local
    // values.
    pose->SetBonesToSetupPose();
    for (const AnimationState::Posing& playing : due)
        playing.animation->Apply(*pose, playing.timeSec, Animation::Part::Bones);
    pose->UpdateWorldTransform();
}

void SkeletonPlayer::Draw(RenderContext& context, const glm::mat3& skeletonToSpace, Color tint) const {
    if (!pose) return;
    Pose();
    for (const Slot& slot : pose->slots()) {
        const Attachment* attachment = pose->GetAttachment(slot);
        if (!attachment || !attachment->sprite) continue;
        const Sprite& sprite = *attachment->sprite;
        // DrawSprite draws pixels / pixelsPerUnit local units; skeleton units are pixels, and a
        // given width or height stretches the picture to that size.
        const glm::vec2 pixels = sprite.rect().size();
        // A width of 64 on a picture 128 pixels wide gives a factor of 0.5.
        const float sizeX = attachment->width > 0.0f && pixels.x > 0.0f ? attachment->width / pixels.x : 1.0f;
        const float sizeY =
            attachment->height > 0.0f && pixels.y > 0.0f ? attachment->height / pixels.y : 1.0f;
        const float ppu = sprite.pixelsPerUnit();
        // Multiplying by ppu undoes DrawSprite's division: at 100 pixels per unit, 128 pixels draw
        // as 1.28 units, and 0.5 * 100 brings that to 64.
        const glm::mat3 stretch(sizeX * ppu, 0.0f, 0.0f, 0.0f, sizeY * ppu, 0.0f, 0.0f, 0.0f, 1.0f);
        const glm::mat3 local = attachment->Matrix() * stretch;
        // Read right to left: picture, attachment, bone, then the drawing space.
        context.DrawSprite(sprite, skeletonToSpace * slot.bone().worldMatrix() * local, slot.color * tint);
    }
}

}  // namespace Engine
