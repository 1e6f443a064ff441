/*
 * Checks how SkeletonData turns JSON text into bones, slots, skins and animations, and how a
 * Skeleton resolves its attachments from them. FromJson either returns the finished data or
 * returns null and logs one line with the file name and the faulty field. A sprite that can't be
 * found is milder: it is logged and loading goes on. LogCapture objects live for one case or one
 * stretch of a test, so their error counts cover just the calls made while they exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSkeleton.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SmallStack.h"

using namespace Engine;

namespace {

TEST(SkeletonData, KeepsTimelinesEventsAndBonesInStoredOrder) {
    const auto data = SkeletonData::FromJson(kTestSkeletonJson, "tester.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name(), "tester");
    const Animation* attack = data->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration(), 1.0f);
    std::vector<TimelineType> types;
    for (const Timeline& line : attack->timelines()) types.push_back(line.type);
    // The two event timelines must stay apart, at positions 1 and 3, instead of being merged or
    // grouped by type.
    EXPECT_EQ(types, (std::vector<TimelineType>{TimelineType::Rotate, TimelineType::Event,
                                                TimelineType::Translate, TimelineType::Event}));
    const Timeline& events = attack->timelines()[1];
    ASSERT_TRUE(events.isEventTimeline());
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].name, "Attack");
    EXPECT_FLOAT_EQ(events.events[0].time, 0.26f);
    EXPECT_EQ(events.events[0].intValue, 7);
    EXPECT_EQ(attack->timelines()[3].events[0].stringValue, "spark");
    EXPECT_EQ(data->FindAnimation("fly"), nullptr);

    const BoneData* hand = data->FindBone("hand");
    ASSERT_NE(hand, nullptr);
    // The parent is stored as an index into bones(), here 1 for "arm". A root has -1, which must
    // be ruled out before a cast like this one.
    EXPECT_EQ(data->bones()[static_cast<std::size_t>(hand->parent)].name, "arm");
    EXPECT_EQ(data->bones()[0].parent, -1);
    // The file gives three numbers for this colour; the missing alpha becomes 1.
    EXPECT_EQ(data->FindSlot("hand")->color, (Color{1.0f, 0.5f, 0.5f, 1.0f}));
}

TEST(SkeletonData, AnimationsAndSkinsKeepTheirStoredOrder) {
    // None of these names are in alphabetical order. A container sorted by key would give attack,
    // idle, walk and 2, 3, default, and fail both comparisons. The empty "walk" also shows that
    // duration and timelines may be left out.
    const auto data = SkeletonData::FromJson(
        R"({"animations": {"walk": {}, "attack": {"duration": 1}, "idle": {}},
            "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
            "skins": {"default": {"s": {"a": {}}}, "3": {"s": {"b": {}}}, "2": {"s": {"a": {}}}}})",
        "order.json");
    ASSERT_TRUE(data);
    std::vector<std::string> animations, skins;
    for (const Animation& animation : data->animations()) animations.push_back(animation.name());
    for (const Skin& skin : data->skins()) skins.push_back(skin.name());
    EXPECT_EQ(animations, (std::vector<std::string>{"walk", "attack", "idle"}));
    EXPECT_EQ(skins, (std::vector<std::string>{"default", "3", "2"}));
}

TEST(SkeletonData, DurationDefaultsToTheLastKey) {
    const auto data = SkeletonData::FromJson(
        R"({"bones": [{"name": "root"}], "animations": {"spin": {"timelines": [
            {"type": "rotate", "bone": "root", "keys": [{"time": 0.2, "angle": 0}, {"time": 0.7, "angle": 9}]}]}}})",
        "spin.json");
    ASSERT_TRUE(data);
    // The JSON has no "name", so the file name passed in stands for it, extension included. In the
    // tests above, "tester" from the JSON wins over "tester.json".
    EXPECT_EQ(data->name(), "spin.json");
    // Taken from the later key at 0.7, as no "duration" is given.
    EXPECT_FLOAT_EQ(data->FindAnimation("spin")->duration(), 0.7f);
}

TEST(SkeletonData, BadFilesAreRefusedWithOneLineNamingFileAndField) {
    // The field text is only searched for within the logged line, so a case may give just the part
    // of the message that matters.
    struct Case {
        const char* json;
        const char* field;
    };
    // Each text breaks one rule, and the message must name the rule that fits. A parent must stand
    // earlier in the list, which also shuts out self-parents and cycles. An attachment must exist
    // for that very slot, not just for another one. 3000000000 exceeds 2147483647, the largest
    // 32-bit int, and 18446744073709551615 exceeds even a signed 64-bit one, so neither may wrap
    // round. 1e39 fits a double but not a float, whose limit is about 3.4e38. A newline in a name
    // is logged as backslash and n, keeping the message on one line.
    const std::vector<Case> cases = {
        {R"({"bones": [)", "not valid JSON"},
        {R"({"slots": []})", "bones: is required"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "bones[1].parent: no bone named 'c'"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "bones[0].x: must be a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
         "slots[0].bone: no bone named 'b'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1]}]})",
         "slots[0].color"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {}}}})",
         "skins.default.s: no slot named 's'"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "spin", "keys": []}]}}})",
         "animations.x.timelines[0].type: unknown timeline type 'spin'"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "rotate", "bone": "b", "keys": []}]}}})",
         "animations.x.timelines[0].bone: no bone named 'b'"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "event", "keys": [
             {"time": 0.5, "name": "e"}, {"time": 0.1, "name": "f"}]}]}}})",
         "animations.x.timelines[0].keys[1].time: keys must be in time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "event", "keys": [{"time": 1}]}]}}})",
         "animations.x.timelines[0].keys[0].name: is required"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "event", "keys": [
             {"time": 0, "name": "e", "int": 3000000000}]}]}}})",
         "animations.x.timelines[0].keys[0].int: is out of the 32-bit range"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "event", "keys": [
             {"time": 0, "name": "e", "int": 18446744073709551615}]}]}}})",
         "keys[0].int: is out of the 32-bit range"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "event", "keys": [
             {"time": 0, "name": "e", "int": 1e30}]}]}}})",
         "keys[0].int: must be a whole number"},
        {R"({"bones": [{"name": "a", "x": 1e39}]})", "bones[0].x: is out of a float's range"},
        {R"({"bones": [{"name": "a"}], "animations": {"x\ny": {"duration": -1}}})",
         "animations.x\\ny.duration: must not be negative"},
        {R"([{"bones": [{"name": "a"}]}])", "the top level must be an object"},
        {R"({"bones": []})", "bones: must be a non-empty list"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})",
         "bones[0].parent: no bone named 'a' before this one"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
         "bones[0].parent: no bone named 'b' before this one"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1].name: repeats the bone 'a'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}, {"name": "s", "bone": "a"}]})",
         "slots[1].name: repeats the slot 's'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "body"}]})",
         "slots[0].attachment: no skin has an attachment 'body' for this slot"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "body"},
             {"name": "t", "bone": "a"}], "skins": {"default": {"t": {"body": {}}}}})",
         "slots[0].attachment: no skin has an attachment 'body' for this slot"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1, 1e300, 1]}]})",
         "slots[0].color[1]: must lie in 0..1"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1, 1, 1, -0.5]}]})",
         "slots[0].color[3]: must lie in 0..1"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "animations": {"x": {"timelines": [
             {"type": "color", "slot": "s", "keys": [{"time": 0, "color": [2, 1, 1]}]}]}}})",
         "animations.x.timelines[0].keys[0].color[0]: must lie in 0..1"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "rotate", "bone": "a", "keys": [
             {"time": -0.5, "angle": 0}]}]}}})",
         "animations.x.timelines[0].keys[0].time: must not be negative"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "event", "keys": [
             {"time": -1e30, "name": "e"}]}]}}})",
         "animations.x.timelines[0].keys[0].time: must not be negative"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "event", "keys": [
             {"time": 1e300, "name": "e"}]}]}}})",
         "animations.x.timelines[0].keys[0].time: is out of a float's range"},
        {R"({"bones": [{"name": "a", "scaleX": -1e39}]})", "bones[0].scaleX: is out of a float's range"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"timelines": [{"type": "scale", "bone": "a", "keys": [
             {"time": 0, "y": 1e39}]}]}}})",
         "animations.x.timelines[0].keys[0].y: is out of a float's range"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one below can't include errors from earlier
        // cases.
        LogCapture log;
        EXPECT_EQ(SkeletonData::FromJson(c.json, "bad.json"), nullptr) << c.json;
        // An assert, because the lines below read element 0 and must not run on an empty list.
        ASSERT_EQ(log.Errors().size(), 1u) << c.json;
        EXPECT_NE(log.Errors()[0].find("'bad.json'"), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.field), std::string::npos) << log.Errors()[0];
    }
}

TEST(SkeletonData, AFileThatIsNotJsonIsToldByPlaceAndKindNeverByItsText) {
    // 100000 opening and as many closing brackets: well-formed JSON, so only the depth limit can
    // refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        std::string json;
        const char* fault;
    };
    // Columns count from 1. In the first text "Secret" fills columns 22 to 27, so the raw newline
    // is at 28; in the second the input ends there. In the first deep text the brackets start at
    // column 11. The outer object is level 1, so the sixteenth bracket, at 11 + 15 = 26, opens
    // level 17. In the last text they start at column 24 if the three-byte character counts as
    // one, giving 39; counting bytes would give 41.
    const Case cases[] = {
        {"{\"bones\": [{\"name\": \"Secret\nBone\"}]}",
         "line 1, column 28: syntax error while parsing value - invalid string: control character U+000A"},
        {"{\"bones\": [{\"name\": \"Secret",
         "line 1, column 28: syntax error while parsing value - invalid string: missing closing quote"},
        {"{\"bones\":\n  [{\"name\": \"Secret\" \"x\": 1}]}",
         "line 2, column 24: syntax error while parsing object - unexpected string literal; expected '}'"},
        {"{\"bones\": " + deep + "}", "line 1, column 26: lists or objects nested more than 16 deep"},
        {"{\"name\": \"\u9b3c\", \"bones\": " + deep + "}",
         "line 1, column 39: lists or objects nested more than 16 deep"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Building a deep value copies it recursively: on a phone's stack that overflows.
        SmallStack::Run([&c] { EXPECT_EQ(SkeletonData::FromJson(c.json, "bad.json"), nullptr); });
        ASSERT_EQ(log.Errors().size(), 1u);
        // Ties file, kind of fault, place and reason together as one unbroken piece of the
        // message.
        EXPECT_NE(log.Errors()[0].find("'bad.json': not valid JSON: " + std::string(c.fault)),
                  std::string::npos)
            << log.Errors()[0];
        // "Secret" stands in the first three texts right where parsing fails, so a message quoting
        // the last text read would be caught here.
        EXPECT_EQ(log.Errors()[0].find("Secret"), std::string::npos) << log.Errors()[0];
    }
}

TEST(SkeletonData, MissingFileIsNamed) {
    LogCapture log;
    // Fails before there is anything to parse: null again, with one error that carries the whole
    // path.
    EXPECT_EQ(SkeletonData::LoadFile("/nonexistent/turret.json"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("/nonexistent/turret.json"), std::string::npos);
}

TEST(SkeletonData, SpritesComeFromTheLookupAndAMissingOneIsLoggedNotFatal) {
    std::vector<std::string> asked;
    LogCapture log;
    const auto data = SkeletonData::FromJson(kTestSkeletonJson, "tester.json", [&](const std::string& name) {
        asked.push_back(name);
        return std::shared_ptr<const Sprite>();
    });
    ASSERT_TRUE(data);
    // The lookup is asked in file order: the default skin's body, fist and palm, then skin "2"
    // with body2.
    EXPECT_EQ(asked, (std::vector<std::string>{"body", "fist", "palm", "body2"}));
    ASSERT_EQ(log.Errors().size(), 4u);
    // Index 2 is the third name asked for. The path uses the attachment name "open" while the
    // message gives the sprite name "palm"; the two need not match.
    EXPECT_NE(log.Errors()[2].find("skins.default.hand.open.sprite: no sprite named 'palm'"),
              std::string::npos);
}

TEST(SkeletonData, SkinSwapChangesWhatSlotsResolveToAndFallsBackToDefault) {
    const auto data = SkeletonData::FromJson(kTestSkeletonJson, "tester.json");
    Skeleton skeleton(data);
    // Both references are used right to the end: a swap of skin or attachment changes what
    // GetAttachment finds for a slot, while the slot itself stays in place.
    const Slot& body = *skeleton.FindSlot("body");
    const Slot& hand = *skeleton.FindSlot("hand");
    // No skin has been set yet, so this comes from the default one.
    EXPECT_EQ(skeleton.GetAttachment(body)->spriteName, "body");
    ASSERT_TRUE(skeleton.SetSkin("2"));
    EXPECT_EQ(skeleton.GetAttachment(body)->spriteName, "body2");
    EXPECT_EQ(skeleton.GetAttachment(hand)->spriteName, "fist");  // not in skin "2": the default's

    LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("3"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Skeleton 'tester' has no skin '3'"});
    // A refused skin leaves the current one in force instead of dropping back to the default.
    EXPECT_EQ(skeleton.skin()->name(), "2");

    EXPECT_TRUE(skeleton.SetAttachment("hand", "open"));
    EXPECT_EQ(skeleton.GetAttachment(hand)->spriteName, "palm");
    EXPECT_FALSE(skeleton.SetAttachment("hand", "claw"));
    // Likewise for attachments: "claw" is in no skin for this slot, so the slot keeps the name it
    // had.
    EXPECT_EQ(hand.attachmentName, "open");
    EXPECT_TRUE(skeleton.SetAttachment("hand", ""));
    EXPECT_EQ(skeleton.GetAttachment(hand), nullptr);
}

}  // namespace
