/*
 * Checks easing curves at their start, end and midpoint; OutBack is already past 1 halfway, so
 * values may leave the range 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using namespace Engine;

namespace {

TEST(Easing, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    for (const Case& c :
         {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
          Case{Ease::InOutQuad, 0.5f}, Case{Ease::OutCubic, 0.875f}, Case{Ease::OutBack, 1.0876975f}}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f) << static_cast<int>(c.ease);
    }
    // The halves mirror each other: 2 * 0.25 * 0.25 = 0.125, and 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
}

}  // namespace
