#include "content/Configs/RowReader.h"

#include <limits>

#include "content/Configs/ConfigError.h"

namespace Content {
namespace {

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

RowReader::RowReader(const nlohmann::json& rowValue, std::string fileName, int number,
                     std::string fieldPrefix)
    : row(rowValue), file(std::move(fileName)), rowNumber(number), prefix(std::move(fieldPrefix)) {}

void RowReader::Fail(const std::string& field, const std::string& complaint) const {
    const std::string where = rowNumber > 0 ? "row " + std::to_string(rowNumber) + ": " : std::string();
    throw ConfigError(file + ": " + where + "field '" + prefix + field + "': " + complaint);
}

const nlohmann::json& RowReader::Field(const char* field, bool (nlohmann::json::*isType)() const noexcept,
                                       const char* expected) const {
    auto it = row.find(field);
    if (it == row.end()) Fail(field, "missing");
    if (!((*it).*isType)()) Fail(field, std::string("expected ") + expected + ", found " + Describe(*it));
    return *it;
}

int RowReader::Int(const char* field) const {
    const nlohmann::json& value = Field(field, &nlohmann::json::is_number_integer, "a whole number");
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail(field, "out of the 32-bit range");
    return static_cast<int>(number);
}

float RowReader::Float(const char* field) const {
    return Field(field, &nlohmann::json::is_number, "a number").get<float>();
}

bool RowReader::Bool(const char* field) const {
    return Field(field, &nlohmann::json::is_boolean, "true or false").get<bool>();
}

std::string RowReader::String(const char* field) const {
    return Field(field, &nlohmann::json::is_string, "text").get<std::string>();
}

RowReader RowReader::Object(const char* field) const {
    return RowReader(Field(field, &nlohmann::json::is_object, "an object"), file, rowNumber,
                     prefix + field + ".");
}

}  // namespace Content
