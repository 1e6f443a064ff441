/*
 * Checks that PhoneScreen::Portrait puts the shorter side first: 2400 by 1080 becomes 1080 by
 * 2400, and a square stays unchanged.
 */
#include <gtest/gtest.h>

#include "engine/platform/PhoneScreen.h"

using namespace Engine;

namespace {

TEST(PhoneScreen, IsTheDisplaysPixelsInPortraitHoweverThePhoneIsHeld) {
    EXPECT_EQ(PhoneScreen::Portrait(1080, 2400), (PhoneScreen::Size{1080, 2400}));
    EXPECT_EQ(PhoneScreen::Portrait(2400, 1080), (PhoneScreen::Size{1080, 2400}));
    EXPECT_EQ(PhoneScreen::Portrait(1440, 1440), (PhoneScreen::Size{1440, 1440}));
}

}  // namespace
