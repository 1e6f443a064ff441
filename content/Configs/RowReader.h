#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "content/Configs/ValueRange.h"

namespace Content {

/// Reads the typed fields of one JSON row; every fault throws a ConfigError that names the file,
/// the row (1-based) and the field.
class RowReader {
public:
    RowReader(const nlohmann::json& row, std::string file, int rowNumber, std::string prefix = {});

    /// A whole number that fits a 32-bit int and lies in `range`.
    [[nodiscard]] int Int(const char* field, ValueRange range = ValueRange::Any()) const;
    /// A number that a float holds finitely and that lies in `range`.
    [[nodiscard]] float Float(const char* field, ValueRange range = ValueRange::Any()) const;
    [[nodiscard]] bool Bool(const char* field) const;
    [[nodiscard]] std::string String(const char* field) const;
    /// A reader for a nested object field (its fields are named "field.inner").
    [[nodiscard]] RowReader Object(const char* field) const;
    /// Throws the error for `field` with the given complaint (text from the file quoted by the caller).
    [[noreturn]] void Fail(const std::string& field, const std::string& complaint) const;
    /// The error line for a field of a row (row 0: a file that is one object).
    [[nodiscard]] static std::string Where(const std::string& file, int rowNumber, const std::string& field);

private:
    const nlohmann::json& Field(const char* field, bool (nlohmann::json::*isType)() const noexcept,
                                const char* expected) const;
    const nlohmann::json& row;
    std::string file;
    int rowNumber;
    std::string prefix;
};

}  // namespace Content
