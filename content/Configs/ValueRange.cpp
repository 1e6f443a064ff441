/*
 * Words a range for error lines, so that the limits read as Contains applies them.
 */
#include "content/Configs/ValueRange.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Content {

std::string ValueRange::Describe() const {
    std::ostringstream words;
    words << std::setprecision(10);  // 1000000, not 1e+06
    // With no upper limit, only the lower one is named.
    if (std::isinf(high))
        words << (lowIncluded ? "at least " : "above ") << low;
    else if (lowIncluded)
        words << "from " << low << " to " << high;
    else
        words << "above " << low << ", at most " << high;
    return words.str();
}

}  // namespace Content
