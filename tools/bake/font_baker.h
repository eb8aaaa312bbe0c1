#pragma once

#include <filesystem>
#include <string>

namespace ff::bake {

/// Draws the letters the interface writes with into one white page (coverage in alpha, so the game tints
/// it) and writes OUT_DIR/NAME-0.png with OUT_DIR/NAME.yaml: the line metrics and, per letter, where it lies
/// on the page, where it sits against the baseline and how far the pen moves on.
void BakeFont(const std::filesystem::path& outDir, const std::string& name, int pixelHeight,
              const std::filesystem::path& fontFile);

} // namespace ff::bake
