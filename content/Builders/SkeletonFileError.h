#pragma once

#include <stdexcept>

namespace Content {

/// A shipped skeleton file that cannot be used; the message names the file and the field.
class SkeletonFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Content
