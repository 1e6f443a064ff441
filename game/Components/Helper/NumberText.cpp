#include "game/Components/Helper/NumberText.h"

#include <cstdio>

namespace Components::Helper {

std::string NumberText::Of(int value) { return std::to_string(value); }

std::string NumberText::Of(std::int64_t value) { return std::to_string(value); }

std::string NumberText::Of(float value) {
    // %g drops trailing zeros itself; 7 digits hide the noise of single-precision products.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace Components::Helper
