// fernfoot-bake: turns the SVG art into atlas pages and the YAML that tells the game what lies where.
//
//   fernfoot-bake atlas OUT_DIR NAME PPU SRC_ROOT file.svg...
//   fernfoot-bake font OUT_DIR NAME SIZE FONT.ttf
//   fernfoot-bake picture DRAWING.svg OUT.png
#include "art_collector.h"
#include "atlas_writer.h"
#include "bake_error.h"
#include "font_baker.h"
#include "output_file.h"
#include "svg_drawing.h"

#include <charconv>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// Counts from the program's own name at 0: the mode and four settings take 1 to 5, so SVG files
// start at 6.
constexpr int FirstFileArgument = 6;
constexpr size_t FontArguments = 6;
constexpr size_t PictureArguments = 4;

// Exit code 2 marks a bad command line; main returns 1 when a bake fails.
int Usage() {
    std::fputs(
        "usage: fernfoot-bake atlas OUT_DIR NAME PPU SRC_ROOT file.svg...\n"
        "  Renders the SVGs, packs them into OUT_DIR/NAME-0.png (and further pages as needed) and writes\n"
        "  OUT_DIR/NAME.yaml. PPU is the pixels per world unit the art was drawn at. Files inside a\n"
        "  'characters' folder are cut into their top-level named groups; NAME.SKIN.css beside one adds\n"
        "  a variant NAME@SKIN.\n"
        "usage: fernfoot-bake font OUT_DIR NAME SIZE FONT.ttf\n"
        "  Draws the interface's letters SIZE pixels high into OUT_DIR/NAME-0.png and writes their\n"
        "  metrics to OUT_DIR/NAME.yaml.\n"
        "usage: fernfoot-bake picture DRAWING.svg OUT.png\n"
        "  Draws the whole SVG at its declared size into one PNG, such as the game's icon.\n",
        stderr);
    return 2;
}

// Returns 0 for anything but a positive whole number, so callers test for 0 alone. from_chars
// stops at the first character it cannot use, and the check of `end` refuses such leftovers: "64"
// gives 64, while "64px", "-3" and empty text give 0.
int ParsePixelsPerUnit(std::string_view text) {
    int value = 0;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size() || value <= 0) return 0;
    return value;
}

int BakeAtlas(const std::vector<std::string_view>& arguments) {
    int pixelsPerUnit = ParsePixelsPerUnit(arguments[4]);
    if (pixelsPerUnit == 0) {
        fmt::print(stderr, "fernfoot-bake: PPU must be a positive whole number, not '{}'\n", arguments[4]);
        return 2;
    }
    ff::bake::ArtCollector collector{std::filesystem::path(arguments[5])};
    // Every file is added before the writer starts, so a BakeError from one drawing ends the run
    // before AtlasWriter touches the output folder.
    for (size_t i = FirstFileArgument; i < arguments.size(); ++i)
        collector.Add(std::filesystem::path(arguments[i]));
    ff::bake::AtlasWriter(std::filesystem::path(arguments[2]), std::string(arguments[3]), pixelsPerUnit)
        .Write(collector.Take());
    return 0;
}

int BakeFont(const std::vector<std::string_view>& arguments) {
    // SIZE follows the same rule as PPU, so the same parser serves both.
    int size = ParsePixelsPerUnit(arguments[4]);
    if (size == 0) {
        fmt::print(stderr, "fernfoot-bake: SIZE must be a positive whole number, not '{}'\n", arguments[4]);
        return 2;
    }
    ff::bake::BakeFont(std::filesystem::path(arguments[2]), std::string(arguments[3]), size,
                       std::filesystem::path(arguments[5]));
    return 0;
}

int BakePicture(const std::vector<std::string_view>& arguments) {
    std::filesystem::path source(arguments[2]);
    // Binary mode hands the parser the file's bytes with no line-ending changes.
    std::ifstream in(source, std::ios::binary);
    if (!in) throw ff::bake::BakeError(source, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    ff::bake::WritePng(std::filesystem::path(arguments[3]),
                       ff::bake::SvgDrawing(source, text.str()).RenderWhole());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The views point into argv, which lasts as long as the program, so they can be passed on
    // freely.
    std::vector<std::string_view> arguments(argv, argv + argc);
    // The count is tested first, so that `arguments[1]` is not read when no mode was given. An
    // atlas may list no SVG files at all, whereas font and picture need their exact number of
    // arguments.
    bool atlas = arguments.size() >= FirstFileArgument && arguments[1] == "atlas";
    bool font = arguments.size() == FontArguments && arguments[1] == "font";
    bool picture = arguments.size() == PictureArguments && arguments[1] == "picture";
    if (!atlas && !font && !picture) return Usage();
    try {
        if (picture) return BakePicture(arguments);
        // Only atlas and font are left here, because picture has returned and any other mode went
        // to Usage.
        return atlas ? BakeAtlas(arguments) : BakeFont(arguments);
    } catch (const ff::bake::BakeError& error) {
        // BakeError derives from std::exception, so its handler must come first. Its text already
        // opens with the file, so it is printed without the program's name.
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        // Catches the rest, such as a filesystem error from making the output folder, and adds the
        // program's name because the text may not say where it came from.
        fmt::print(stderr, "fernfoot-bake: {}\n", error.what());
    }
    return 1;
}
