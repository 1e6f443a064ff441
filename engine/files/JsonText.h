#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Checks JSON text before it is built into a value. A fault is told by its line, its column and
/// its kind, never by the text around it (a file may hold a secret). Values nested deeper than a
/// reader's limit are refused before any is built, so a hostile file cannot exhaust the stack.
class JsonText {
public:
    /// Empty when `text` is one JSON value nested at most `maxDepth` lists or objects deep; else
    /// the first fault as "line L, column C: kind" (columns count characters from 1).
    [[nodiscard]] static std::string Fault(std::string_view text, int maxDepth);
};

}  // namespace Engine
