/*
 * Checks how Rigidbody2D and the colliders move objects and follow them. Most tests build a
 * PhysicsScene, add bodies and shapes, run a known number of 0.02 s steps and compare the
 * transform with a position worked out by hand. Poses go both ways: the simulation writes the
 * transform, and a transform changed in code is taken over by the body at the next step. The
 * collider tests add the error log, for bad sizes and for a runtime without physics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

TEST(Rigidbody2D, VelocityMovesTheBodyInScaledTimeOnly) {
    struct Case {
        float timeScale;
        float expectedX;
    };
    for (const Case& c : {Case{1.0f, 2.0f}, Case{2.0f, 4.0f}, Case{0.5f, 1.0f}, Case{0.0f, 0.0f}}) {
        PhysicsScene scene;
        GameObject* car = scene.Object("car", {0.0f, 0.0f});
        auto* body = PhysicsScene::Body(car, RigidbodyType2D::Kinematic, {2.0f, 0.0f});
        PhysicsScene::Box(car, {1.0f, 1.0f}, false);
        Time::SetTimeScale(c.timeScale);
        scene.runtime.StepSeconds(1.0);  // real seconds, 1/60 s frames
        EXPECT_NEAR(car->transform()->position().x, c.expectedX, 1e-3f) << "time scale " << c.timeScale;
        EXPECT_NEAR(body->position().x, c.expectedX, 1e-3f);
        EXPECT_EQ(body->velocity(), glm::vec2(2.0f, 0.0f));
    }
}

TEST(Rigidbody2D, GravityPullsByGravityScale) {
    for (float scale : {0.0f, 1.0f, 2.0f}) {
        PhysicsScene scene;
        scene.physics.SetGravity({0.0f, -10.0f});
        EXPECT_EQ(scene.physics.gravity(), glm::vec2(0.0f, -10.0f));
        GameObject* ball = scene.Object("ball", {0.0f, 0.0f});
        PhysicsScene::Body(ball, RigidbodyType2D::Dynamic)->gravityScale = scale;
        PhysicsScene::Circle(ball, 0.5f, false);
        scene.Steps(50);
        // 50 steps of 0.02 s are 1 s, so a pull of -10 gives a speed of -10 at scale 1 and -20 at
        // scale 2.
        EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, -10.0f * scale, 1e-3f) << scale;
    }
}

// A pusher drives diagonally into a body that holds some of its axes.
TEST(Rigidbody2D, FrozenAxesDoNotMoveWhenPushed) {
    using C = RigidbodyConstraints2D;
    struct Case {
        C constraints;
        bool xMoves, yMoves;
    };
    for (const Case& c : {Case{C::None, true, true}, Case{C::FreezePositionX, false, true},
                          Case{C::FreezePositionY, true, false}, Case{C::FreezePosition, false, false},
                          Case{C::FreezeAll, false, false}}) {
        PhysicsScene scene;
        GameObject* held = scene.Object("held", {0.0f, 0.0f});
        PhysicsScene::Body(held, RigidbodyType2D::Dynamic)->constraints = c.constraints;
        PhysicsScene::Box(held, {1.0f, 1.0f}, false);
        // Gives the body a depth the 2D simulation does not use, to show that writing x and y back
        // leaves z alone.
        held->transform()->SetPosition({0.0f, 0.0f, 4.0f});
        // The pusher starts below and to the left: its box spans x -2 to -1 and y -1.7 to -0.7,
        // while the held box begins at -0.5 on both axes.
        GameObject* pusher = scene.Object("pusher", {-1.5f, -1.2f});
        auto* push = PhysicsScene::Body(pusher, RigidbodyType2D::Dynamic);
        push->mass = 5.0f;
        PhysicsScene::Box(pusher, {1.0f, 1.0f}, false);
        for (int i = 0; i < 40; ++i) {
            // Set anew before each step, because contact with the held body changes the pusher's
            // velocity and would otherwise end the push.
            push->SetVelocity({3.0f, 3.0f});
            scene.Steps(1);
        }
        const glm::vec3 p = held->transform()->position();
        // Compared with exactly 0 on purpose: a frozen axis may not drift even by a rounding
        // error.
        EXPECT_EQ(p.x != 0.0f, c.xMoves) << static_cast<int>(c.constraints) << " x " << p.x;
        EXPECT_EQ(p.y != 0.0f, c.yMoves) << static_cast<int>(c.constraints) << " y " << p.y;
        EXPECT_EQ(p.z, 4.0f) << "z is the transform's own";
        if (!c.xMoves && !c.yMoves) {
            // Two unit boxes that do not overlap have centres at least 1 apart on x or y. The
            // bound of 0.95 leaves a little room for contact overlap.
            const glm::vec3 gap = pusher->transform()->position() - p;
            EXPECT_GT(std::max(std::abs(gap.x), std::abs(gap.y)), 0.95f)
                << "a fully held body is a wall to the pusher";
        }
    }
}

TEST(Rigidbody2D, FreezeRotationKeepsTheAngleUnderAnOffCentrePush) {
    for (bool freeze : {false, true}) {
        PhysicsScene scene;
        GameObject* held = scene.Object("held", {0.0f, 0.0f});
        auto* body = PhysicsScene::Body(held, RigidbodyType2D::Dynamic);
        if (freeze) body->constraints = RigidbodyConstraints2D::FreezeRotation;
        PhysicsScene::Box(held, {1.0f, 1.0f}, false);
        // This thin box spans y 0.35 to 0.55, so it hits near the held box's top edge at 0.5, well
        // above its centre. The gap of 0.5 closes at 2 units/s in 0.25 s, about 13 of the 40
        // steps.
        GameObject* pusher = scene.Object("pusher", {-1.5f, 0.45f});
        PhysicsScene::Body(pusher, RigidbodyType2D::Kinematic, {2.0f, 0.0f});
        PhysicsScene::Box(pusher, {1.0f, 0.2f}, false);
        scene.Steps(40);
        const float angle = held->transform()->eulerAngles().z;
        if (freeze) {
            EXPECT_EQ(angle, 0.0f);
        } else {
            EXPECT_GT(angle, 1.0f) << "pushed above its centre it turns";
        }
    }
}

TEST(Rigidbody2D, TransformMovedInCodeCarriesTheBody) {
    PhysicsScene scene;
    GameObject* road = scene.Object("road", {0.0f, 0.0f});
    // The parent's scale makes the child's local position differ from its world position, so
    // mixing up the two would show in the numbers below.
    road->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject* car = scene.Object("car", {0.0f, 4.0f}, road->transform());
    car->transform()->SetPosition({0.0f, 4.0f, -1.0f});
    auto* body = PhysicsScene::Body(car, RigidbodyType2D::Dynamic, {5.0f, 0.0f});
    PhysicsScene::Box(car, {1.0f, 1.0f}, false);
    // 10 steps of 0.02 s at 5 units/s move the car 1 unit; each further step adds 0.1.
    scene.Steps(10);
    EXPECT_NEAR(car->transform()->position().x, 1.0f, 1e-4f);

    // A lane change moves only y, as a tween would; the drive along x goes on from there.
    glm::vec3 p = car->transform()->position();
    car->transform()->SetPosition({p.x, 2.0f, p.z});
    scene.Steps(1);
    EXPECT_NEAR(car->transform()->position().x, 1.1f, 1e-4f);
    EXPECT_NEAR(car->transform()->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(body->position().y, 2.0f, 1e-4f);
    EXPECT_EQ(car->transform()->position().z, -1.0f);
    EXPECT_EQ(body->velocity(), glm::vec2(5.0f, 0.0f));

    // Moving the parent moves the child's world pose, and so its body (the child sits 1.1 right of it).
    road->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    scene.Steps(1);
    // The parent's move puts the child at -10 + 1.1 = -8.9, and the step then drives it 0.1
    // further, to -8.8. Its velocity is not lost by being carried.
    EXPECT_NEAR(body->position().x, -10.0f + 1.1f + 0.1f, 1e-3f);
}

TEST(Rigidbody2D, RotationFromCodeAndFromTheBodyKeepsTheOtherAxes) {
    PhysicsScene scene;
    GameObject* wheel = scene.Object("wheel", {0.0f, 0.0f});
    wheel->transform()->SetEulerAngles({0.0f, 180.0f, 30.0f});  // drawn mirrored
    PhysicsScene::Body(wheel, RigidbodyType2D::Kinematic);
    PhysicsScene::Circle(wheel, 0.5f, false);
    scene.Steps(1);
    EXPECT_NEAR(wheel->transform()->eulerAngles().y, 180.0f, 1e-3f)
        << "untouched while the body does not turn";
    EXPECT_NEAR(wheel->transform()->eulerAngles().z, 30.0f, 1e-3f);
}

TEST(Collider2D, BadSizesAndAMissingModuleAreReportedNotFatal) {
    {
        LogCapture log;
        PhysicsScene scene;
        GameObject* crate = scene.Object("crate", {0.0f, 0.0f});
        PhysicsScene::Box(crate, {0.0f, 1.0f}, false);
        PhysicsScene::Circle(scene.Object("coin", {0.0f, 0.0f}), -1.0f, true);
        // Three steps run but each collider is expected in the log once, so a bad size must not be
        // reported again on every step.
        scene.Steps(3);
        EXPECT_EQ(log.Errors(),
                  (std::vector<std::string>{"BoxCollider2D on 'crate': size must be positive, got (0, 1)",
                                            "CircleCollider2D on 'coin': radius must be positive, got -1"}));
    }
    {
        LogCapture log;
        // A plain Runtime, used here instead of PhysicsScene because that one adds the
        // PhysicsModule.
        Runtime runtime;
        GameObject* crate = GameObject::Create("crate");
        crate->AddComponent<Rigidbody2D>();
        crate->AddComponent<BoxCollider2D>();
        runtime.StepFrames(2);
        EXPECT_EQ(log.Errors().size(), 2u);
        EXPECT_TRUE(
            log.Contains("Rigidbody2D on 'crate' is not simulated: the runtime has no PhysicsModule"));
    }
}

TEST(Collider2D, ShapesFollowTheLossyScale) {
    // A box scaled by 3 reaches 1.5 units out; a child circle doubles with its parent.
    PhysicsScene scene;
    GameObject* wall = scene.Object("wall", {0.0f, 0.0f});
    wall->transform()->SetLocalScale({3.0f, 1.0f, 1.0f});
    PhysicsScene::Box(wall, {1.0f, 1.0f}, false);
    GameObject* ball = scene.Object("ball", {-4.0f, 0.0f});
    ball->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    PhysicsScene::Body(ball, RigidbodyType2D::Dynamic, {4.0f, 0.0f});
    GameObject* rim = scene.Object("rim", {-4.0f, 0.0f}, ball->transform());
    PhysicsScene::Circle(rim, 0.5f, false);
    // The wall's left face is at -1.5 and the rim's radius is 0.5 * 2 = 1, so the ball stops at
    // -1.5 - 1 = -2.5. Unhindered, 60 steps at 4 units/s would carry it 4.8 units, to 0.8.
    scene.Steps(60);
    EXPECT_NEAR(ball->transform()->position().x, -2.5f, 0.05f)
        << "stopped by the scaled wall with its scaled rim";
}

}  // namespace
