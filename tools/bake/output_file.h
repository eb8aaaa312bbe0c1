#pragma once

#include "image.h"

#include <filesystem>
#include <string>

namespace ff::bake {

/// Writes through a temporary file, so that a failed bake never leaves a half-written file looking finished.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
/// Encodes the picture as PNG (straight alpha) and writes it the same way.
void WritePng(const std::filesystem::path& path, const Image& image);

} // namespace ff::bake
