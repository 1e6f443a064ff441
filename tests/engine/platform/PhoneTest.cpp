#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/PhoneScreen.h"

using namespace Engine;

namespace {

TEST(PhoneScreen, IsTheDisplaysPixelsInPortraitHoweverThePhoneIsHeld) {
    EXPECT_EQ(PhoneScreen::Portrait(1080, 2400), (PhoneScreen::Size{1080, 2400}));
    EXPECT_EQ(PhoneScreen::Portrait(2400, 1080), (PhoneScreen::Size{1080, 2400}));
    EXPECT_EQ(PhoneScreen::Portrait(1440, 1440), (PhoneScreen::Size{1440, 1440}));
}

TEST(AppLifecycle, PausesWhileHiddenOrInTheBackgroundAndResumesOnlyWhenBothAreOver) {
    using Change = AppLifecycle::Change;
    struct Case {
        std::vector<Change> changes;
        bool paused;
    };
    const Case cases[] = {
        {{}, false},
        {{Change::Hidden}, true},
        {{Change::Hidden, Change::Shown}, false},
        {{Change::Background}, true},
        {{Change::Background, Change::Foreground}, false},
        {{Change::Background, Change::Hidden, Change::Foreground}, true},
        {{Change::Hidden, Change::Background, Change::Shown}, true},
        {{Change::Hidden, Change::Background, Change::Shown, Change::Foreground}, false},
    };
    for (const Case& c : cases) {
        AppLifecycle lifecycle;
        for (const Change change : c.changes) lifecycle.Apply(change);
        EXPECT_EQ(lifecycle.paused(), c.paused) << c.changes.size() << " changes";
    }
}

}  // namespace
