// Fuzz entry of the skeleton loader: a file that loads is also posed and played for a few frames of
// every animation, looping, since its times and counts drive the animation state.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Debug.h"
#include "fuzz/FuzzTarget.h"
#include "tests/support/SmallStack.h"

const std::size_t Fuzz::kMaxInputBytes = Engine::SkeletonData::kMaxFileBytes;

namespace {

void LoadAndPlay(const Engine::FileSource& files) {
    const auto skeletonData = Engine::SkeletonData::Load(files, "fuzz.json");
    if (!skeletonData) return;
    Engine::Skeleton skeleton(skeletonData);
    for (const auto& skin : skeletonData->skins()) skeleton.SetSkin(skin.name());
    Engine::AnimationState state(skeletonData);
    for (const auto& animation : skeletonData->animations()) {
        state.SetAnimation(0, animation.name(), true);
        state.AddAnimation(1, animation.name(), false, 0.0f);
        for (int frame = 0; frame < 4; ++frame) {
            state.Update(1.0f / 60.0f);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const Engine::FileSource files =
        Engine::FileSource::Memory({{"fuzz.json", std::string(reinterpret_cast<const char*>(data), size)}});
    Engine::SmallStack::Run([&files] { LoadAndPlay(files); });
    return 0;
}
