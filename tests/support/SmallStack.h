#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Runs code on a thread with a phone-sized stack, so that a recursion a desktop's main thread
/// would survive still overflows in a test.
class SmallStack {
public:
    /// About the stack of a phone's main thread.
    static constexpr std::size_t kPhoneBytes = std::size_t{1} << 20;
    /// Runs `body` on a new thread with `bytes` of stack and waits for it to end.
    static void Run(const std::function<void()>& body, std::size_t bytes = kPhoneBytes);
};

}  // namespace Engine
