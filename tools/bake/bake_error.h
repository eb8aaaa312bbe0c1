#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ff::bake {

/// A fault in the art, already worded for the person who drew it: `file:line: what is wrong` or `file: what
/// is wrong`.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& what);
    BakeError(const std::filesystem::path& file, int line, const std::string& what);
};

} // namespace ff::bake
