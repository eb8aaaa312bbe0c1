#pragma once

#include <stdexcept>

namespace ff {

/// Bad game data: the message reads "file:line: what is wrong", so the game can report it and exit.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace ff
