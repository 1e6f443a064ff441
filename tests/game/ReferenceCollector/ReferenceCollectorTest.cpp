/*
 * Checks how a ReferenceCollector resolves keys to stored objects, and how its entries are
 * ordered. Lookups are tried with duplicate, empty, missing, mistyped and destroyed entries, and
 * the log is compared to tell a failed lookup from a stored object that merely lacks the
 * component. A clone's collector must lead to the clone's own children. The comparer is tested
 * alone, since it needs no running engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/ReferenceCollector/ReferenceCollector.h"
#include "game/ReferenceCollector/ReferenceCollectorDataComparer.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using Orvane::Tool::ReferenceCollector;
using Orvane::Tool::ReferenceCollectorData;
using Orvane::Tool::ReferenceCollectorDataComparer;

namespace {

// Two empty component types: Label gets attached to an object, while Other never is and so stands
// for the component that cannot be found.
struct Label : Component {};
struct Other : Component {};

struct ReferenceCollectorTest : ::testing::Test {
    // Declared first, so the runtime exists before the objects below are created and outlives the
    // other members.
    Runtime runtime;
    GameObject* owner = GameObject::Create("Panel");
    ReferenceCollector* rc = owner->AddComponent<ReferenceCollector>();
    GameObject* x = GameObject::Create("x", owner->transform());
    GameObject* y = GameObject::Create("y", owner->transform());
};

TEST_F(ReferenceCollectorTest, TheFirstEntryOfAKeyWins) {
    rc->Add("StartBtn", x);
    rc->Add("StartBtn", y);
    rc->Add("", y);
    EXPECT_EQ(rc->GetGameObject("StartBtn"), x);
    EXPECT_EQ(rc->GetGameObject(""), y) << "the empty key is a key like any other";
}

TEST_F(ReferenceCollectorTest, MissingMistypedAndDestroyedEntriesWriteTheLineAndYieldNothing) {
    x->AddComponent<Label>();
    rc->Add("Icon", x);
    // This entry stores the component itself, unlike "Icon", which stores the game object carrying
    // it; the lookups below depend on that difference.
    rc->Add("Text", x->GetComponent<Label>());
    rc->Add("Gone", y);
    Object::Destroy(y);
    // A frame has to pass for the destruction to be carried out; the "Gone" entry itself stays in
    // the collector.
    runtime.Step();

    LogCapture log;
    EXPECT_EQ(rc->GetGameObject("Nope"), nullptr);
    EXPECT_EQ(rc->GetComponent<Label>("Nope"), nullptr);
    EXPECT_EQ(rc->GetGameObject("Text"), nullptr) << "the stored object is a component, not a game object";
    EXPECT_EQ(rc->GetGameObject("Gone"), nullptr);
    const std::string line = "ReferenceCollector on Panel cannot find component named ";
    // Four failed lookups give four lines in call order, and "Nope" appears twice because a
    // repeated miss is logged again.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{line + "Nope", line + "Nope", line + "Text", line + "Gone"}));

    log.Clear();
    // The key and its game object are found here and only the component is absent, so the result
    // is null with nothing logged.
    EXPECT_EQ(rc->GetComponent<Other>("Icon"), nullptr);
    EXPECT_NE(rc->GetComponent<Label>("Icon"), nullptr);
    // GetObject returns the stored object itself, so it finds the component that GetGameObject
    // refused under the same key.
    EXPECT_EQ(rc->GetObject<Label>("Text"), x->GetComponent<Label>());
    EXPECT_TRUE(log.Errors().empty()) << "a stored object without the component is not an error";
}

TEST_F(ReferenceCollectorTest, AClonesCollectorNamesTheClonesOwnChildren) {
    GameObject* templ = GameObject::CreateTemplate("Card");
    GameObject* icon = GameObject::Create("Icon", templ->transform());
    templ->AddComponent<ReferenceCollector>()->Add("Icon", icon);
    GameObject* clone = Object::Instantiate(templ);
    // Had the entry been copied as it stood, the clone would still point at the template's icon.
    EXPECT_EQ(clone->GetComponent<ReferenceCollector>()->GetGameObject("Icon"),
              clone->transform()->Find("Icon")->gameObject());
}

TEST(ReferenceCollectorDataComparer, OrdersKeysDescendingByTheirSixteenBitCodes) {
    const ReferenceCollectorDataComparer comparer;
    const ReferenceCollectorData a("Apple", nullptr), b("Banana", nullptr), none;
    // A positive result places the first argument after the second, so "Apple" sorts behind
    // "Banana".
    EXPECT_GT(comparer.Compare(&a, &b), 0) << "descending: the greater key comes first";
    EXPECT_LT(comparer.Compare(&b, &a), 0);
    EXPECT_EQ(comparer.Compare(&a, &a), 0);
    EXPECT_EQ(comparer.Compare(nullptr, &none), 0) << "an absent entry counts as the empty key";
    EXPECT_GT(comparer.Compare(&none, &a), 0) << "the empty key is the least, so it comes last";
    // U+1F600 is the pair D83D DE00 in 16-bit codes, below U+FF01, though its UTF-8 bytes are above.
    const ReferenceCollectorData face("\U0001F600", nullptr), mark("\uFF01", nullptr);
    // Comparing bytes would set F0 against EF and turn the sign around; the 16-bit codes set D83D
    // against FF01, which makes the face the lesser key and puts it last.
    EXPECT_GT(comparer.Compare(&face, &mark), 0);
    EXPECT_LT(comparer.Compare(&mark, &face), 0);
}

}  // namespace
