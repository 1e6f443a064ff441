/*
 * Turns the fields of one JSON object into typed values, or throws an error that names the place.
 * Each typed read goes through Field, which checks presence and JSON type; the number reads then
 * check that the value fits the C++ type and the caller's range. Fail builds the error lines, with
 * the prefix telling nested fields apart.
 */
#include "content/Configs/RowReader.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "content/Configs/ConfigError.h"
#include "engine/core/Quoted.h"
#include "engine/files/JsonNumber.h"

namespace Content {
namespace {

// Integers are asked for before is_number, which is true for them as well.
const char* Describe(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "true/false";
    if (value.is_number_integer() || value.is_number_unsigned()) return "a whole number";
    if (value.is_number()) return "a number with a fraction";
    if (value.is_string()) return "text";
    if (value.is_array()) return "a list";
    return "an object";
}

}  // namespace

// Only a reference to the row is kept, so the JSON document must outlive this reader and those
// made by Object.
RowReader::RowReader(const nlohmann::json& rowValue, std::string fileName, int number,
                     std::string fieldPrefix)
    : row(rowValue), file(std::move(fileName)), rowNumber(number), prefix(std::move(fieldPrefix)) {}

std::string RowReader::Where(const std::string& file, int rowNumber, const std::string& field) {
    const std::string row = rowNumber > 0 ? "row " + std::to_string(rowNumber) + ": " : std::string();
    return file + ": " + row + "field " + Engine::Quoted(field);
}

void RowReader::Fail(const std::string& field, const std::string& complaint) const {
    throw ConfigError(Where(file, rowNumber, prefix + field) + ": " + complaint);
}

const nlohmann::json& RowReader::Field(const char* field, bool (nlohmann::json::*isType)() const noexcept,
                                       const char* expected) const {
    auto it = row.find(field);
    if (it == row.end()) Fail(field, "missing");
    // A field given as null is present, so it fails here with "found null", not as missing.
    if (!((*it).*isType)()) Fail(field, std::string("expected ") + expected + ", found " + Describe(*it));
    return *it;
}

int RowReader::Int(const char* field, ValueRange range) const {
    const nlohmann::json& value = Field(field, &nlohmann::json::is_number, "a whole number");
    // Both cases below throw: 100.0 gets the advice on how to write it, 1.5 the plain type
    // complaint.
    if (!value.is_number_integer()) {
        // JSON reads 1e2 and 100.0 as numbers with a fraction, though they hold none.
        if (const auto number = value.get<double>(); std::trunc(number) == number)
            Fail(field, "a whole number must be written as an integer, with no decimal point or exponent");
        Fail(field, std::string("expected a whole number, found ") + Describe(value));
    }
    const std::optional<int> number = Engine::JsonNumber::Int(value);
    // 3000000000, for example, is a whole number but above the int maximum of 2147483647.
    if (!number) Fail(field, value.dump() + " is out of the 32-bit range");
    if (!range.Contains(*number))
        Fail(field, "must be " + range.Describe() + ", not " + std::to_string(*number));
    return *number;
}

float RowReader::Float(const char* field, ValueRange range) const {
    const nlohmann::json& value = Field(field, &nlohmann::json::is_number, "a number");
    const std::optional<float> number = Engine::JsonNumber::Float(value);
    if (!number) Fail(field, "out of a float's range");
    // The range holds the number as written: 0.01 is no float, and its nearest one lies below it.
    if (const auto written = value.get<double>(); !range.Contains(written)) {
        std::ostringstream shown;
        shown << written;
        Fail(field, "must be " + range.Describe() + ", not " + shown.str());
    }
    // A number too small for a float reads as 0, which the range above may have refused.
    if (*number == 0.0f && value.get<double>() != 0.0)
        Fail(field, "too small for a float: write 0 or a larger number");
    return *number;
}

bool RowReader::Bool(const char* field) const {
    return Field(field, &nlohmann::json::is_boolean, "true or false").get<bool>();
}

std::string RowReader::String(const char* field) const {
    return Field(field, &nlohmann::json::is_string, "text").get<std::string>();
}

RowReader RowReader::Object(const char* field) const {
    // The prefix grows with each level: field "c" inside "b" inside "a" is reported as "a.b.c",
    // under the same row number.
    return RowReader(Field(field, &nlohmann::json::is_object, "an object"), file, rowNumber,
                     prefix + field + ".");
}

}  // namespace Content
