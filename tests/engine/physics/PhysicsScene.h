/*
 * Sets up a runtime with physics and offers short builders for the bodies and shapes that tests
 * put into it. A test creates an object, gives it a body and colliders, and then calls Steps to
 * advance the simulation.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

/// A runtime with the physics module, and builders for the objects the physics tests use.
class PhysicsScene {
public:
    // Runs one frame of zero length, so the frame counter already stands at 1 when a test begins
    // and the first frame of Steps is number 2. Tests that compare frame numbers count on this.
    PhysicsScene() : physics(runtime.AddModule<Engine::PhysicsModule>()) { runtime.Step(0.0); }

    /// An object at `position` with an optional rigid body of `type`.
    Engine::GameObject* Object(const std::string& name, glm::vec2 position,
                               Engine::Transform* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        // Sets the world position after the parent is attached, so `position` is not relative to
        // the parent.
        object->transform()->SetPosition({position, 0.0f});
        return object;
    }
    static Engine::Rigidbody2D* Body(Engine::GameObject* object, Engine::RigidbodyType2D type,
                                     glm::vec2 velocity = {0.0f, 0.0f}) {
        auto* body = object->AddComponent<Engine::Rigidbody2D>();
        body->bodyType = type;
        body->SetVelocity(velocity);
        return body;
    }
    static Engine::BoxCollider2D* Box(Engine::GameObject* object, glm::vec2 size, bool trigger) {
        auto* box = object->AddComponent<Engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    static Engine::CircleCollider2D* Circle(Engine::GameObject* object, float radius, bool trigger) {
        auto* circle = object->AddComponent<Engine::CircleCollider2D>();
        circle->radius = radius;
        circle->isTrigger = trigger;
        return circle;
    }
    /// Runs frames of exactly one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.02);
    }

    // Must be declared before physics: members are initialised in this order, and the reference is
    // obtained from the runtime.
    Engine::Runtime runtime;
    Engine::PhysicsModule& physics;
};
