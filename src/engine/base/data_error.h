#pragma once

#include <stdexcept>

namespace ff {

/// Bad data in an asset, with a message of the form `file:line: what is wrong`.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace ff
