#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` with control characters, single quotes and backslashes escaped (\n, \t, \xNN), so text
/// taken from a file keeps an error message on one line.
[[nodiscard]] std::string Escaped(std::string_view text);
/// Escaped(text) in single quotes.
[[nodiscard]] std::string Quoted(std::string_view text);

}  // namespace Engine
