/*
 * Reads a content file into a parsed JSON document in three steps: fetch the bytes, check their
 * form and nesting, then parse while watching for repeated keys. The parser reports each start,
 * end, key and value to a finder, which keeps a stack of the open objects and lists, so a repeat
 * can be named by row and field path. Any failure leaves as a ConfigError.
 */
#include "content/Configs/JsonFile.h"

#include <optional>
#include <set>
#include <vector>

#include "content/Configs/ConfigError.h"
#include "content/Configs/RowReader.h"
#include "engine/core/Quoted.h"
#include "engine/files/JsonText.h"

namespace Content {
namespace {

using Json = nlohmann::json;

// The files nest 4 deep at most (a table, its rows, a row, a part of a row).
constexpr int kMaxDepth = 8;

/// Follows the parser through the nesting to name where a key repeats.
class DuplicateKeyFinder {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                EnterValue();
                stack.push_back({event == Json::parse_event_t::array_start});
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!stack.empty()) stack.pop_back();
                break;
            case Json::parse_event_t::key:
                if (!stack.empty()) {
                    Frame& frame = stack.back();
                    frame.key = parsed.get<std::string>();
                    // The path must be taken now, while the stack still describes the repeat;
                    // later repeats leave the first one in place.
                    if (!frame.keys.insert(frame.key).second && !found) found = Where();
                }
                break;
            case Json::parse_event_t::value:
                EnterValue();
                break;
        }
        // Returning false would make the parser drop the value from the document.
        return true;
    }
    /// The first repeated key, if any: its row (0 outside a list table's rows) and its field path.
    struct Place {
        int row = 0;
        std::string field;
    };
    std::optional<Place> found;

private:
    struct Frame {
        bool array = false;
        // Starts before the first element, so that entering it gives 0.
        int index = -1;
        std::string key;
        std::set<std::string> keys;
    };
    void EnterValue() {
        // Runs before a nested container is pushed, so the count goes to the list that holds it.
        if (!stack.empty() && stack.back().array) ++stack.back().index;
    }
    Place Where() const {
        // A list table's rows are the objects of its top-level "configs" list.
        Place place;
        std::size_t from = 0;
        // For {"configs": [{"id": 1, "id": 2}]} the stack holds the outer object, the list at
        // index 0 and the row, which gives row 1 and field "id".
        if (stack.size() >= 3 && !stack[0].array && stack[0].key == "configs" && stack[1].array) {
            place.row = stack[1].index + 1;
            from = 2;
        }
        for (std::size_t i = from; i < stack.size(); ++i) {
            if (stack[i].array)
                place.field += "[" + std::to_string(stack[i].index) + "]";
            else
                place.field += (place.field.empty() ? "" : ".") + stack[i].key;
        }
        return place;
    }
    std::vector<Frame> stack;
};

}  // namespace

Json JsonFile::Read(const Engine::FileSource& files, const std::string& name, std::size_t maxBytes) {
    const std::string file = Name(files, name);
    const Engine::FileSource::Result read = files.Read(name, maxBytes);
    if (read.status != Engine::FileSource::Status::Read) throw ConfigError(read.error);
    if (const std::string fault = Engine::JsonText::Fault(read.bytes, kMaxDepth); !fault.empty())
        throw ConfigError(file + ": not valid JSON: " + fault);
    DuplicateKeyFinder duplicates;
    // The parser takes its callback by value; without std::ref a copy would record the repeat and
    // `duplicates.found` would stay empty.
    Json document = Json::parse(read.bytes, std::ref(duplicates));
    if (duplicates.found)
        throw ConfigError(RowReader::Where(file, duplicates.found->row, duplicates.found->field) +
                          ": given twice in one object");
    return document;
}

std::string JsonFile::Name(const Engine::FileSource& files, const std::string& name) {
    return Engine::Escaped(files.PathOf(name));
}

}  // namespace Content
