/*
 * Words the two shapes of message, with and without a line number, before std::runtime_error takes
 * its copy of the text.
 */
#include "bake_error.h"

#include <fmt/format.h>

namespace ff::bake {

BakeError::BakeError(const std::filesystem::path& file, const std::string& what)
    : std::runtime_error(fmt::format("{}: {}", file.string(), what)) {}

BakeError::BakeError(const std::filesystem::path& file, int line, const std::string& what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

} // namespace ff::bake
