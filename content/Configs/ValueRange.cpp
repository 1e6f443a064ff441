#include "content/Configs/ValueRange.h"

#include <cmath>
#include <sstream>

namespace Content {

std::string ValueRange::Describe() const {
    std::ostringstream words;
    if (std::isinf(high))
        words << (lowIncluded ? "at least " : "above ") << low;
    else
        words << "from " << low << " to " << high;
    return words.str();
}

}  // namespace Content
