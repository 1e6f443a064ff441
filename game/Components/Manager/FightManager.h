#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Ref.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Manager/FollowerData.h"
#include "game/Components/Skill.h"
#include "game/Components/Town.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::Manager {

/// The battle scene's manager: places the towns for the screen, plays the camera intro and the
/// battle music, runs the enemy's timed summons, summons followers for either side, answers
/// nearest-enemy queries, casts the player skill and ends the battle once.
class FightManager : public Engine::Behaviour {
public:
    /// The keys of the manager's collector.
    struct Key {
        static constexpr const char* PlayerTown = "PlayerTown";
        static constexpr const char* EnemyTown = "EnemyTown";
        static constexpr const char* FollowerContent = "FollowerContent";
        static constexpr const char* BulletContent = "BulletContent";
        static constexpr const char* Skill = "Skill";
        static constexpr const char* NoTouch = "NoTouch";
    };
    /// The enemy's weight table: follower rows in table order with their positive weights.
    using EnemyDic = std::vector<std::pair<const Configs::FollowerConfig*, int>>;

    /// The manager of the current battle scene; null once that scene is gone and before the first.
    static Engine::Ref<FightManager> Instance() { return *instance; }

    [[nodiscard]] Town* PlayerTown() const noexcept { return playerTown.get(); }
    [[nodiscard]] Town* EnemyTown() const noexcept { return enemyTown.get(); }
    /// Parent of every summoned follower.
    [[nodiscard]] Engine::Transform* FollowerContent() const noexcept { return followerContent.get(); }
    /// Parent of every bullet and skill effect.
    [[nodiscard]] Engine::Transform* BulletContent() const noexcept { return bulletContent.get(); }
    /// Current health of the enemy town.
    float EnemyTownHealth = 0.0f;

    void Awake() override;
    void Start() override;

    /// Summons one follower of `data`'s kind and level by its side's town and lists it.
    Followers::Follower* CallFollower(const FollowerData& data, bool isPlayer);
    /// The live follower of the side opposite `isPlayer` nearest to `trans`; ties go to the one
    /// summoned first. Null when that side has none.
    [[nodiscard]] Followers::Follower* GetClosestFollower(const Engine::Transform* trans,
                                                          bool isPlayer) const;
    /// The same for a follower asking; a melee asker ignores flyers.
    [[nodiscard]] Followers::Follower* GetClosestFollower(const Followers::Follower* follower,
                                                          bool isPlayer) const;
    /// Takes a follower off its side's list; nothing when it is not listed.
    void RemoveFollower(const Followers::Follower* follower);
    /// The player skill: pays its cost and drops the effect on the enemy nearest the player's town.
    void UseSkill();
    /// Ends the battle for the side whose town fell (`isPlayer`: the player's); acts once per scene.
    void FightOver(bool isPlayer);

private:
    void FixTownPos();
    Engine::Routine DoCamera();
    void AddFollower(Followers::Follower* follower);
    Engine::Routine EnemyFollowerCoroutine();
    [[nodiscard]] EnemyDic GetEnemyDic() const;
    [[nodiscard]] FollowerData GetRandomItem(const EnemyDic& dic) const;
    /// The walk of both nearest-follower queries; `skipFlyers` for melee askers.
    [[nodiscard]] Followers::Follower* Closest(glm::vec3 from, bool isPlayer, bool skipFlyers) const;
    /// A live listed follower with its world position as last read and its place in its side's
    /// summon order. The pointer holds while the change count and the frame stand still: a
    /// destroyed object leaves the hierarchy, which moves the count, and a pending destroy reads
    /// alive until the end of the frame.
    struct Seen {
        Followers::Follower* follower;
        glm::vec3 position;
        int order;
    };
    /// Both sides' live followers with their positions, by x, looked at again only once a
    /// transform, a list or the frame has changed since the last look, and read and sorted anew
    /// only when a follower has moved, died or joined since.
    void ReadPositions() const;
    /// A listed follower (null once destroyed) and its position, in list order, as last read.
    struct Read {
        const Followers::Follower* follower;
        glm::vec3 position;
    };
    [[nodiscard]] bool MovedSinceRead() const;

    static inline Engine::PerRuntime<Engine::Ref<FightManager>> instance{};

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Town> playerTown;
    Engine::Ref<Town> enemyTown;
    Engine::Ref<Engine::Transform> followerContent;
    Engine::Ref<Engine::Transform> bulletContent;
    Engine::Ref<Skill> skill;
    Engine::Ref<Engine::GameObject> noTouch;
    std::vector<Engine::Ref<Followers::Follower>> playerFollowers;  // in summon order
    std::vector<Engine::Ref<Followers::Follower>> enemyFollowers;
    // Every follower asks for its nearest enemy each frame; reading and sorting the positions once
    // per stand-still, and walking out from the asker's x, keeps a crowded frame from growing with
    // the square of the crowd.
    mutable std::vector<Seen> playerSeen;
    mutable std::vector<Seen> enemySeen;
    mutable std::vector<Read> playerRead;
    mutable std::vector<Read> enemyRead;
    mutable std::uint64_t seenAtChange = 0;  // 0: never read, or a list changed since
    mutable int seenAtFrame = 0;
    float enemyCallTimer = 0.0f;
    bool isOver = false;
};

}  // namespace Components::Manager
