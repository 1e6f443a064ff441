/*
 * Builds the objects a battle needs as component trees: shots first, then the followers that point
 * at those shots, then the skill area and the result page. In each builder the game component is
 * the last one added, after the look, the colliders and any ReferenceCollector entries are in
 * place. BattleTemplates::Build collects the results in one value and files the followers under
 * their object names. Follower() later looks them up by that same string, so the prefab name
 * passed to BuildFollower is the key.
 */
#include "content/Templates/BattleTemplates.h"

#include <functional>

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/BattleLayers.h"
#include "content/Builders/HealthBar.h"
#include "content/Builders/SkeletonFiles.h"
#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Components/Bullet/PenetrateBullet.h"
#include "game/Components/Bullet/SingleBullet.h"
#include "game/Components/Bullet/SpineBullet.h"
#include "game/Components/FightOverPage.h"
#include "game/Components/Followers/GuiXinNiang.h"
#include "game/Components/Followers/PenetrateFollower.h"
#include "game/Components/Followers/ShuiGui.h"
#include "game/Components/Followers/SingleFollower.h"
#include "game/Components/Followers/SpineFollower.h"
#include "game/Components/Skill.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

using Components::Followers::Follower;

// The gap between the two orders leaves room for the skill area, which takes kShotOrder - 1 = 39:
// above the followers at 20 and just under the shots at 40.
constexpr int kFollowerOrder = 20;
constexpr int kShotOrder = 40;

/// A kinematic body moved by its velocity only.
void AddFlyingBody(Engine::GameObject* object) {
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->bodyType = Engine::RigidbodyType2D::Kinematic;
    body->gravityScale = 0.0f;
}

/// A straight shot of `B` drawing `sprite`, its trigger the size of the picture's core.
template <class B>
Engine::GameObject* StraightShot(const std::string& name, const std::string& sprite) {
    Engine::GameObject* shot = Engine::GameObject::CreateTemplate(name);
    auto* picture = shot->AddComponent<Engine::SpriteRenderer>();
    picture->sprite = Art::SpriteLibrary::Get(sprite);
    picture->sortingOrder = kShotOrder;
    AddFlyingBody(shot);
    auto* box = shot->AddComponent<Engine::BoxCollider2D>();
    // Measured in world units and longer along the local x axis: 0.2 to each side of the centre,
    // 0.1 up and down.
    box->size = {0.4f, 0.2f};
    BattleLayers::AsShot(*box);
    // Added last, so the sprite, body and collider are already on the object when the component
    // arrives.
    shot->AddComponent<B>();
    return shot;
}

// A melee hit with no rigidbody of its own, unlike the straight shots. The skeleton sits on a
// child, so moving or scaling the look leaves the collider on the root unchanged.
Engine::GameObject* BuildStrike() {
    Engine::GameObject* strike = Engine::GameObject::CreateTemplate("Strike");
    Engine::GameObject* look = Engine::GameObject::Create("Spine", strike->transform());
    auto* spine = look->AddComponent<Engine::SkeletonAnimation>();
    spine->skeletonData = SkeletonFiles::Get("Strike");
    spine->sortingOrder = kShotOrder;
    auto* box = strike->AddComponent<Engine::BoxCollider2D>();
    box->size = {0.9f, 0.9f};
    // The box is lifted so that it covers the height from -0.05 to 0.85 above the root, with 0.45
    // to either side.
    box->offset = {0.0f, 0.4f};
    BattleLayers::AsShot(*box);
    strike->AddComponent<Components::Bullet::SpineBullet>();
    return strike;
}

/// One follower template of kind `K`, drawn by skeleton Follower<prefab>.
template <class K>
Engine::GameObject* BuildFollower(const std::string& prefab, Engine::GameObject* bullet,
                                  const std::function<void(K&)>& configure = {}) {
    // The prefab name serves twice: it names the template, which later becomes the map key, and it
    // selects the skeleton, so "Imp" loads "FollowerImp". Renaming a follower therefore means
    // renaming its skeleton file as well.
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(prefab);
    Engine::GameObject* look = Engine::GameObject::Create(Follower::Key::Spine, root->transform());
    auto* spine = look->AddComponent<Engine::SkeletonAnimation>();
    spine->skeletonData = SkeletonFiles::Get("Follower" + prefab);
    spine->initialAnimation = Follower::Anim::Walk;
    spine->sortingOrder = kFollowerOrder;

    // Sits 1.5 above the root, which is 0.6 above the top of the collider set up below.
    Engine::Image* bar = HealthBar::Build(root->transform(), {0.0f, 1.5f, 0.0f}, {100.0f, 14.0f}, "HpBarBack",
                                          "HpBarFill", Follower::Key::Fill);
    // The pivot is the label's right edge, held 4 units left of the bar's left end. With
    // right-aligned text, longer levels grow away from the bar instead of over it.
    Engine::Text* level = UiFactory::Label(bar->transform(), Follower::Key::Level, "1", 22,
                                           {{0.0f, 0.5f}, {-4.0f, 0.0f}, {40.0f, 30.0f}, {1.0f, 0.5f}},
                                           UiColors::Gold, Engine::TextAnchor::MiddleRight, 3.0f);
    level->raycastTarget = false;

    // The body type keeps its default here, unlike the kinematic shots. Gravity is off because
    // nothing should pull a follower down the screen, and frozen rotation keeps contacts from
    // tipping the figure over.
    auto* body = root->AddComponent<Engine::Rigidbody2D>();
    body->gravityScale = 0.0f;
    body->constraints = Engine::RigidbodyConstraints2D::FreezeRotation;
    auto* box = root->AddComponent<Engine::BoxCollider2D>();
    box->size = {0.6f, 0.9f};
    // Half of the height, so the box runs from 0 to 0.9 and the root's origin lies at the figure's
    // feet.
    box->offset = {0.0f, 0.45f};
    BattleLayers::AsFollower(*box);

    // The collector is filled before the follower component is added. Both sides use the names in
    // Follower::Key, so a key changed there stays in step with this builder.
    auto* rc = root->AddComponent<Orvane::Tool::ReferenceCollector>();
    rc->Add(Follower::Key::HpBar, bar->gameObject());
    rc->Add(Follower::Key::Spine, look);
    K* kind = root->AddComponent<K>();
    // Refers to the shared shot template; no copy is made here. A change to that template reaches
    // every follower built with it.
    kind->bullet = bullet;
    // An empty std::function tests false, and calling one would throw, hence the check. It runs
    // after the bullet is set, so a configuration may override anything assigned above.
    if (configure) configure(*kind);
    return root;
}

Engine::GameObject* BuildSkill() {
    Engine::GameObject* skill = Engine::GameObject::CreateTemplate("Skill");
    auto* area = skill->AddComponent<Engine::SpriteRenderer>();
    area->sprite = Art::SpriteLibrary::Get("SkillArea");
    area->sortingOrder = kShotOrder - 1;
    // Sized for scale 1: the picture is one world unit across; the skill scales both to its range.
    auto* circle = skill->AddComponent<Engine::CircleCollider2D>();
    // The radius is half of the one-unit picture, so at scale 3 both the picture and the circle
    // are 3 units across.
    circle->radius = 0.5f;
    BattleLayers::AsShot(*circle);
    skill->AddComponent<Components::Skill>();
    return skill;
}

}  // namespace

// Returns a non-owning pointer. The search uses find because operator[] would insert an empty
// entry for an unknown name, and is not available in a const method; callers must handle nullptr.
Engine::GameObject* BattleTemplates::Follower(const std::string& prefab) const {
    const auto it = followers.find(prefab);
    return it == followers.end() ? nullptr : it->second.get();
}

// The shots have to exist before the followers, since each BuildFollower call takes the pointer of
// the shot it fires.
BattleTemplates BattleTemplates::Build() {
    using namespace Components::Followers;
    using Components::Bullet::PenetrateBullet;
    using Components::Bullet::SingleBullet;
    BattleTemplates built;
    Engine::GameObject* talisman = StraightShot<SingleBullet>("BulletTalisman", "BulletTalisman");
    Engine::GameObject* soul = StraightShot<SingleBullet>("BulletSoul", "BulletSoul");
    Engine::GameObject* pierce = StraightShot<PenetrateBullet>("BulletPierce", "BulletPierce");
    Engine::GameObject* strike = BuildStrike();
    // The key is read back from the object's name, so it cannot differ from the template's own
    // name. Two followers with the same name would leave only the later one in the map.
    auto add = [&built](Engine::GameObject* follower) { built.followers[follower->name] = follower; };
    add(BuildFollower<SingleFollower>("PaperMan", talisman));
    add(BuildFollower<SpineFollower>("Imp", strike));
    add(BuildFollower<PenetrateFollower>("HangedGhost", pierce));
    add(BuildFollower<SpineFollower>("Jiangshi", strike));
    add(BuildFollower<GuiXinNiang>("GhostBride", soul));
    // The template argument is written out, so the lambda converts to the std::function parameter.
    // The flag is set on this template's component only, not on the ShuiGui type.
    add(BuildFollower<ShuiGui>("WaterGhost", soul, [](ShuiGui& kind) { kind.canSplit = true; }));
    add(BuildFollower<PenetrateFollower>("Wuchang", pierce));
    add(BuildFollower<SpineFollower>("PaintedSkin", strike));
    add(BuildFollower<SingleFollower>("LanternGhost", soul));
    // The turret shares this template with PaperMan, so changing its look or collider changes both
    // shots.
    built.turretBullet = talisman;
    built.skill = BuildSkill();
    built.fightOverPage = BuildFightOverPage();
    return built;
}

// Needs no battle state, and is static so that the page can also be built alone.
Engine::GameObject* BattleTemplates::BuildFightOverPage() {
    using Components::FightOverPage;
    Engine::GameObject* page = Engine::GameObject::CreateTemplate("FightOverPage");
    auto* rect = page->AddComponent<Engine::RectTransform>();
    // Anchors in opposite corners with a zero sizeDelta give the page exactly its parent's size,
    // whatever the screen's shape.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->sizeDelta = {0.0f, 0.0f};
    // Created before the labels so that it lies behind them; at 0.74 alpha the battle still shows
    // through.
    UiFactory::Picture(page->transform(), "Blocker", "", Place::Fill(), {0.02f, 0.02f, 0.07f, 0.74f});
    // The two labels keep clear of each other: this one covers 80 to 240 above the centre, the
    // time label 180 below to 20 above.
    Engine::Text* des = UiFactory::Label(page->transform(), FightOverPage::Key::Des, "", 110,
                                         {{0.5f, 0.5f}, {0.0f, 160.0f}, {900.0f, 160.0f}}, UiColors::Gold,
                                         Engine::TextAnchor::MiddleCenter, 8.0f);
    Engine::Text* time = UiFactory::Label(page->transform(), FightOverPage::Key::Time, "5", 150,
                                          {{0.5f, 0.5f}, {0.0f, -80.0f}, {300.0f, 200.0f}},
                                          Engine::Color::white(), Engine::TextAnchor::MiddleCenter, 8.0f);
    auto* rc = page->AddComponent<Orvane::Tool::ReferenceCollector>();
    rc->Add(FightOverPage::Key::Time, time->gameObject());
    rc->Add(FightOverPage::Key::Des, des->gameObject());
    page->AddComponent<FightOverPage>();
    return page;
}

}  // namespace Content
