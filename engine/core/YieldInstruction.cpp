#include "engine/core/YieldInstruction.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {
// Frame times are sums of float deltas; a wait that is due within this margin counts as due.
constexpr double kDueMargin = 1e-6;
}  // namespace

WaitForSeconds::WaitForSeconds(float seconds) : until(Time::timeAsDouble() + seconds) {}

bool WaitForSeconds::KeepWaiting() { return Time::timeAsDouble() + kDueMargin < until; }

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : until(Time::unscaledTimeAsDouble() + seconds) {}

bool WaitForSecondsRealtime::KeepWaiting() { return Time::unscaledTimeAsDouble() + kDueMargin < until; }

}  // namespace Engine
