/*
 * Checks what a pickup shows for its record and who can take it from the road. SetItem turns a
 * record into label and icon, and driving the vehicle onto a pickup takes it and starts the
 * reward. The pickups of one gate share the IsGot flag of their parent InitItemPoint: once one is
 * taken, the other stays. The tests therefore look at the pickup, its gate and the run's energy or
 * followers together.
 */
#include "content/Art/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/Components/InitItemPoint.h"
#include "tests/fixtures/RoadFixture.h"

using namespace Engine;
using Components::Pickupable;
using Components::PickupData;
using Components::PickupType;

namespace {

class PickupTest : public RoadFixture {
protected:
    // The label must be found even while its object is switched off, since the test for a count of
    // 0 reads it in that state.
    static Text* LabelOf(const Pickupable* pickup) { return pickup->GetComponentInChildren<Text>(true); }
    // Answers the bare sprite pointer, so tests compare identity, and nullptr means that no icon
    // is shown.
    static const Sprite* IconOf(const Pickupable* pickup) {
        return pickup->transform()->Find("Icon")->gameObject()->GetComponent<SpriteRenderer>()->sprite.get();
    }
    static glm::vec3 At(const Pickupable* pickup) { return pickup->transform()->position(); }
};

TEST_F(PickupTest, ShowsAddsAndMultipliersAndNoNumberForPopups) {
    Pickupable* pickup = Pickups().front();
    // The record's last field picks the prefix: {Energy, 7, true} reads "+7" and {Follower, 3,
    // false} reads "x3".
    const struct {
        PickupData record;
        const char* text;
    } cases[] = {{{PickupType::Energy, 7, true}, "+7"},
                 {{PickupType::Follower, 3, false}, "x3"},
                 {{PickupType::Energy, 12, true}, "+12"}};
    // The same pickup takes the records in turn, so each SetItem has to replace the text and icon
    // left by the one before.
    for (const auto& c : cases) {
        pickup->SetItem(std::make_shared<PickupData>(c.record));
        EXPECT_EQ(LabelOf(pickup)->text, c.text);
        EXPECT_TRUE(LabelOf(pickup)->gameObject()->activeSelf());
        EXPECT_EQ(IconOf(pickup), pickup->SpriteOf(c.record.Type).get());
    }
    pickup->SetItem(std::make_shared<PickupData>(PickupData{PickupType::Machines, 0, false}));
    EXPECT_FALSE(LabelOf(pickup)->gameObject()->activeSelf()) << "no number for a count of 0";
    EXPECT_EQ(IconOf(pickup), Content::Art::SpriteLibrary::Get("PickupMachines").get());
}

TEST_F(PickupTest, IconIsTheFirstEntryOfItsKindOrNone) {
    Pickupable* pickup = Pickups().front();
    const auto first = Content::Art::SpriteLibrary::Get("PickupGacha");
    // Two entries of the same kind with different sprites show which one wins; the later "Cart"
    // must not replace the first.
    pickup->sprites = {{PickupType::SpiritGacha, first},
                       {PickupType::SpiritGacha, Content::Art::SpriteLibrary::Get("Cart")}};
    pickup->SetItem(std::make_shared<PickupData>(PickupData{PickupType::SpiritGacha, 0, false}));
    EXPECT_EQ(IconOf(pickup), first.get());
    // The list now has no Energy entry, so the gacha icon set just before must be cleared and not
    // left standing.
    pickup->SetItem(std::make_shared<PickupData>(PickupData{PickupType::Energy, 5, true}));
    EXPECT_EQ(IconOf(pickup), nullptr) << "a kind without an entry shows no icon";
}

TEST_F(PickupTest, TheVehicleTakesOnePickupOfAGate) {
    const std::vector<Pickupable*> pickups = Pickups();
    Pickupable* upper = pickups[0];
    Pickupable* lower = pickups[1];
    auto* gate = upper->GetComponentInParent<Components::InitItemPoint>();
    // Energy and the first follower's count are both noted because the reward's kind is not fixed
    // here; a change in either one proves it.
    const int energy = Run()->Energy;
    const int summons = Run()->FollowerData.front()->Count;

    DriveTo(At(upper));
    EXPECT_FALSE(upper->gameObject()->activeSelf());
    EXPECT_TRUE(gate->IsGot);
    EXPECT_TRUE(Run()->Energy != energy || Run()->FollowerData.front()->Count != summons)
        << "the reward started";

    DriveTo(At(lower));
    EXPECT_TRUE(lower->gameObject()->activeSelf()) << "the gate's other pickup ignores the vehicle";
}

TEST_F(PickupTest, OnlyTheVehicleTakesAPickup) {
    Pickupable* upper = Pickups()[2];
    Stranger(At(upper));
    // Gives the contact time to take effect, so that an unchanged pickup means it was ignored.
    game.Run(0.1);
    EXPECT_TRUE(upper->gameObject()->activeSelf());
    EXPECT_FALSE(upper->GetComponentInParent<Components::InitItemPoint>()->IsGot);
}

TEST_F(PickupTest, APickupWithoutAGateCanBeTaken) {
    Pickupable* loose = Object::Instantiate(Pickups()[0]);
    loose->transform()->SetPosition({-8.0f, 4.0f, 0.0f});
    // Its own record makes the reward known, so the energy can be checked exactly: a count of 3
    // adds 3.
    loose->SetItem(std::make_shared<PickupData>(PickupData{PickupType::Energy, 3, true}));
    // Guards the premise: with a gate above it, the copy would not test the case of a missing
    // parent.
    ASSERT_EQ(loose->GetComponentInParent<Components::InitItemPoint>(), nullptr);
    const int energy = Run()->Energy;
    DriveTo(At(loose));
    EXPECT_FALSE(loose->gameObject()->activeSelf());
    EXPECT_EQ(Run()->Energy, energy + 3);
}

}  // namespace
