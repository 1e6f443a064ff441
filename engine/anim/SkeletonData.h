#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/BoneData.h"
#include "engine/anim/Skin.h"
#include "engine/anim/SlotData.h"
#include "engine/files/FileSource.h"

namespace Engine {

class Sprite;

/// Finds the sprite an attachment names (content draws its sprites in code and registers them).
using SpriteLookup = std::function<std::shared_ptr<const Sprite>(const std::string&)>;

/// The loaded, immutable description of a skeleton (format: engine/anim/SkeletonFormat.md),
/// shared by every Skeleton and AnimationState made from it.
class SkeletonData {
public:
    /// The largest skeleton file read (the shipped ones are under 50 KB).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    /// What a read found: the data, or null and the one line naming the file and the field.
    struct Outcome {
        std::shared_ptr<const SkeletonData> data;
        std::string error;
    };

    /// Loads the skeleton file `name` of `files`. On any error writes one line naming the file and
    /// the field and returns null. Sprites named by attachments are resolved through `sprites` when
    /// given; a name it cannot serve is logged and that attachment draws nothing.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> Load(const FileSource& files,
                                                                  const std::string& name,
                                                                  const SpriteLookup& sprites = {});
    /// Load that hands the error line to the caller instead of the log (shipped content stops the
    /// start-up with it).
    [[nodiscard]] static Outcome TryLoad(const FileSource& files, const std::string& name,
                                         const SpriteLookup& sprites = {});
    /// Load of a file given by its path.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path,
                                                                      const SpriteLookup& sprites = {});
    /// Parses skeleton JSON text; `sourceName` stands for the file in error lines and is the
    /// skeleton's name when the text gives none.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> FromJson(std::string_view text,
                                                                      std::string_view sourceName,
                                                                      const SpriteLookup& sprites = {});

    [[nodiscard]] const std::string& name() const noexcept { return skeletonName; }
    /// Bones in parent-first order.
    [[nodiscard]] const std::vector<BoneData>& bones() const noexcept { return boneList; }
    /// Slots in draw order.
    [[nodiscard]] const std::vector<SlotData>& slots() const noexcept { return slotList; }
    /// Skins in stored order; "default" among them when the file has one.
    [[nodiscard]] const std::vector<Skin>& skins() const noexcept { return skinList; }
    /// Animations in stored order.
    [[nodiscard]] const std::vector<Animation>& animations() const noexcept { return animationList; }

    /// The animation of that name, or nullptr (no log: callers decide whether absence is an error).
    [[nodiscard]] const Animation* FindAnimation(std::string_view name) const noexcept;
    [[nodiscard]] const BoneData* FindBone(std::string_view name) const noexcept;
    /// Index of the bone of that name, or -1. Bones and slots are found by hash: a skeleton of tens
    /// of thousands of bones loads in time linear in its size.
    [[nodiscard]] int FindBoneIndex(std::string_view name) const noexcept;
    [[nodiscard]] const SlotData* FindSlot(std::string_view name) const noexcept;
    /// Index of the slot of that name, or -1.
    [[nodiscard]] int FindSlotIndex(std::string_view name) const noexcept;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const noexcept;
    /// The skin named "default", or nullptr.
    [[nodiscard]] const Skin* defaultSkin() const noexcept { return FindSkin("default"); }

private:
    friend class SkeletonJsonReader;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

    /// Appends `bone` and indexes it by name; false (nothing added) when the name is taken.
    bool AddBone(BoneData bone);
    /// Appends `slot` and indexes it by name; false (nothing added) when the name is taken.
    bool AddSlot(SlotData slot);

    std::string skeletonName;
    std::vector<BoneData> boneList;
    std::vector<SlotData> slotList;
    std::vector<Skin> skinList;
    std::vector<Animation> animationList;
    NameIndex boneIndex;
    NameIndex slotIndex;
};

}  // namespace Engine
