#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Checks JSON text before it is built into a value. A fault is told by its line, its column and
/// its kind, never by the text around it (a file may hold a secret). Values nested deeper than a
/// reader's limit are refused before any is built, so a hostile file cannot exhaust the stack.
class JsonText {
public:
    /// Hears each key of the text in file order, with the depth of the object that holds it (1 for
    /// the top level): a reader that needs the file's order of keys gets it from the same pass.
    using KeyVisitor = std::function<void(const std::string& key, int depth)>;

    /// Empty when `text` is one JSON value nested at most `maxDepth` lists or objects deep; else
    /// the first fault as "line L, column C: kind" (columns count characters from 1).
    [[nodiscard]] static std::string Fault(std::string_view text, int maxDepth, const KeyVisitor& onKey = {});
};

}  // namespace Engine
