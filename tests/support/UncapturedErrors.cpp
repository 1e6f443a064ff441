/*
 * Swaps a recording sink into Debug on construction, then restores the previous one before
 * checking the list.
 */
#include "tests/support/UncapturedErrors.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace Engine {

UncapturedErrors::UncapturedErrors() {
    previous = Debug::SetSink([this](LogType type, std::string_view text) {
        if (type == LogType::Error && !LogCapture::AnyAlive()) errors.emplace_back(text);
        previous(type, text);
    });
}

UncapturedErrors::~UncapturedErrors() {
    // The installed lambda holds this, so it must go before the members die.
    Debug::SetSink(std::move(previous));
    EXPECT_EQ(errors, std::vector<std::string>{}) << "error lines that the test did not capture";
}

}  // namespace Engine
