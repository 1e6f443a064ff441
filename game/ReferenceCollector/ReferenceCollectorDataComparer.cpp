#include "game/ReferenceCollector/ReferenceCollectorDataComparer.h"

namespace Orvane::Tool {

int ReferenceCollectorDataComparer::Compare(const ReferenceCollectorData* x, const ReferenceCollectorData* y) const {
    const std::string& a = x ? x->Key() : std::string();
    const std::string& b = y ? y->Key() : std::string();
    return b.compare(a);
}

}  // namespace Orvane::Tool
