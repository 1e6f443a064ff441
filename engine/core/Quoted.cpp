/*
 * Escapes text byte by byte for messages; bytes from 0x80 up pass through unchanged, so UTF-8 text
 * survives.
 */
#include "engine/core/Quoted.h"

#include <cstdio>

namespace Engine {

std::string Quoted(std::string_view text) { return "'" + Escaped(text) + "'"; }

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, those bytes are negative and would pass the control-character test
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\'' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, x, two hex digits and the terminator: byte 0x1B becomes
            // \x1B.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Engine
