#include "engine/files/JsonText.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

/// Reads the parser's events without building anything: counts the nesting and keeps the first
/// fault. Returning false stops the parse there.
class Checker : public Json::json_sax_t {
public:
    Checker(int limit, const JsonText::KeyVisitor& visitor) : maxDepth(limit), onKey(visitor) {}

    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool key(string_t& value) override {
        if (onKey) onKey(value, depth);
        return true;
    }
    bool start_object(std::size_t /*elements*/) override { return Open(); }
    bool start_array(std::size_t /*elements*/) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const Json::exception& error) override {
        // The position counts the bytes read: the fault is at the last one, the end of the token
        // that could not be read or that stands in the wrong place.
        faultAt = position > 0 ? position - 1 : 0;
        kind = Kind(error);
        return false;
    }

    bool tooDeep = false;
    std::size_t faultAt = 0;
    std::string kind;

private:
    bool Open() {
        tooDeep = ++depth > maxDepth;
        return !tooDeep;
    }
    bool Close() {
        --depth;
        return true;
    }
    /// The parser's words for the fault, without the excerpt of the text that it appends (which
    /// could quote a secret) and without its own place, which is told in characters instead.
    static std::string Kind(const Json::exception& error) {
        constexpr int kNumberOverflow = 406;
        if (error.id == kNumberOverflow) return "a number out of range";
        // "[json.exception.parse_error.101] parse error at line 1, column 2: <what>; last read: '<text>'"
        std::string what = error.what();
        if (const std::size_t excerpt = what.find("; last read:"); excerpt != std::string::npos)
            what.erase(excerpt);
        if (const std::size_t start = what.find(": "); start != std::string::npos) what.erase(0, start + 2);
        return what;
    }

    int maxDepth;
    const JsonText::KeyVisitor& onKey;
    int depth = 0;
};

/// Where the list or object that opens past `maxDepth` starts; the text before it is sound JSON.
std::size_t FirstTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

/// "line L, column C" of the byte at `index`; a column counts characters, not the bytes of UTF-8.
std::string Place(std::string_view text, std::size_t index) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < index && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string JsonText::Fault(std::string_view text, int maxDepth, const KeyVisitor& onKey) {
    Checker checker(maxDepth, onKey);
    if (Json::sax_parse(text.begin(), text.end(), &checker)) return {};
    if (checker.tooDeep)
        return Place(text, FirstTooDeep(text, maxDepth)) + ": lists or objects nested more than " +
               std::to_string(maxDepth) + " deep";
    return Place(text, checker.faultAt) + ": " + checker.kind;
}

}  // namespace Engine
