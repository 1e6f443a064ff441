#pragma once

namespace Engine {

/// How a looping tween repeats: each pass from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

}  // namespace Engine
