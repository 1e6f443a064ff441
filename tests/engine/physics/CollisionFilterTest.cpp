// Collision categories and masks: which solids push each other and which triggers report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Behaviour.h"

using namespace Engine;

namespace {

// Each category is a single bit of its own, so a mask can combine several with | and be tested
// against them separately.
constexpr std::uint16_t kWalker = 1u << 1;
constexpr std::uint16_t kShot = 1u << 2;
constexpr std::uint16_t kWall = 1u << 3;

/// Counts the trigger entries its object sees, by the other object's name.
class EntryLog : public Behaviour {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter2D(Collider2D* other) override { entered.push_back(other ? other->name() : "null"); }
};

void Layer(Collider2D* collider, std::uint16_t category, std::uint16_t mask) {
    collider->categoryBits = category;
    collider->maskBits = mask;
}

TEST(CollisionFilter, SolidsPushOnlyWhereBothMasksHoldTheOthersCategory) {
    PhysicsScene scene;
    // Two walkers run into each other; a third walks through a wall that only shots meet.
    auto walker = [&](const char* name, glm::vec2 at, glm::vec2 velocity) {
        GameObject* object = scene.Object(name, at);
        Rigidbody2D* body = PhysicsScene::Body(object, RigidbodyType2D::Dynamic, velocity);
        body->gravityScale = 0.0f;
        // A walker's mask leaves out kWall, and the wall's mask below leaves out kWalker, so both
        // sides refuse that pair. Two walkers hold each other's category and collide.
        Layer(PhysicsScene::Box(object, {1.0f, 1.0f}, false), kWalker, kWalker | kShot);
        return object;
    };
    GameObject* left = walker("Left", {-2.0f, 0.0f}, {2.0f, 0.0f});
    GameObject* right = walker("Right", {2.0f, 0.0f}, {-2.0f, 0.0f});
    GameObject* ghost = walker("Ghost", {-2.0f, 5.0f}, {2.0f, 0.0f});
    GameObject* wall = scene.Object("Wall", {0.0f, 5.0f});
    Layer(PhysicsScene::Box(wall, {1.0f, 4.0f}, false), kWall, kShot);
    // 150 steps are 3 s. At 2 units/s the ghost goes 6 units, from -2 to 4, which is past the
    // wall's right face at 0.5; Left and Right would have swapped sides if they did not collide.
    scene.Steps(150);
    EXPECT_LT(left->transform()->position().x, right->transform()->position().x) << "walkers push each other";
    EXPECT_GT(ghost->transform()->position().x, 2.0f) << "the wall lets walkers through";
}

TEST(CollisionFilter, TriggersReportOnlyTheCategoriesTheyMeetAndClonesKeepTheirLayers) {
    PhysicsScene scene;
    GameObject* walker = scene.Object("Walker", {0.0f, 0.0f});
    PhysicsScene::Body(walker, RigidbodyType2D::Dynamic)->gravityScale = 0.0f;
    Layer(PhysicsScene::Box(walker, {1.0f, 1.0f}, false), kWalker, kWalker | kShot);
    GameObject* wall = scene.Object("Wall", {0.0f, 0.0f});
    // Overlaps the walker from the start. Neither mask holds the other's category, so the two
    // solids do not push apart and both stay under the shot.
    Layer(PhysicsScene::Box(wall, {1.0f, 1.0f}, false), kWall, kShot);

    GameObject* shot = scene.Object("Shot", {0.0f, 0.0f});
    PhysicsScene::Body(shot, RigidbodyType2D::Kinematic);
    // The mask lacks kShot, which is what keeps the shot and its clone from reporting each other.
    // The clone is made after this line, so it has to carry these bits over.
    Layer(PhysicsScene::Box(shot, {0.5f, 0.5f}, true), kShot, kWalker | kWall);
    auto* log = shot->AddComponent<EntryLog>();
    // A clone lies on top of its original: shots never meet shots.
    auto* cloneLog = Object::Instantiate(shot)->GetComponent<EntryLog>();
    scene.Steps(2);

    for (const auto* seen : {log, cloneLog}) {
        // Two entries mean Walker and Wall once each, with none for the other shot lying on the
        // same spot.
        EXPECT_EQ(seen->entered.size(), 2u);
        EXPECT_NE(std::find(seen->entered.begin(), seen->entered.end(), "Walker"), seen->entered.end());
        EXPECT_NE(std::find(seen->entered.begin(), seen->entered.end(), "Wall"), seen->entered.end());
    }
}

}  // namespace
