#pragma once

#include <stdexcept>

namespace Content {

/// A configuration file that cannot be used; the message names the file, the row and the field.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Content
