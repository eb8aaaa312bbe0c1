// Reads screen grabs of the game's window (X window dumps, as `xwd` writes them) and prints what a player
// would see in each: where the dinosaur is and which way it looks, whether it holds its leaf, where the
// grass under it and the wall at the picture's left edge are, and how much of the picture is unpainted black.
//
//   fernfoot-shot-probe SHOT.xwd...
//
// prints one line per file: `SHOT width=W height=H black=N wall=COL dino=1 left=L top=T right=R bottom=B
// facing=right leaf=N ground=ROW`. Rows and columns are pixels from the top left; wall is 0 without a wall
// and ground -1 without grass under the dinosaur; a picture without the dinosaur prints `dino=0` and -1 for
// the measures of it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

constexpr int ColourTolerance = 3; // the renderer draws flat colours exactly; edges blend into others
constexpr Rgb Skin[] = {{0xff, 0x9a, 0x3d}, {0xe0, 0x6c, 0x2b}};
constexpr Rgb Leaf[] = {{0x63, 0xc2, 0x4a}, {0x3f, 0x9a, 0x3e}};
constexpr Rgb Grass[] = {{0x7e, 0xd3, 0x48}, {0x5c, 0xb8, 0x3c}};
constexpr int DarkestLit = 8;     // a channel at or under this is unpainted black
constexpr int MinDinoPixels = 60; // fewer skin pixels than this are a stray match, not the dinosaur

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool Near(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) <= ColourTolerance && std::abs(a.g - b.g) <= ColourTolerance &&
           std::abs(a.b - b.b) <= ColourTolerance;
}

template <size_t N> bool AnyOf(const Rgb& c, const Rgb (&set)[N]) {
    return std::any_of(std::begin(set), std::end(set), [&](const Rgb& s) { return Near(c, s); });
}

// --- Window dumps: a big-endian header of 25 words, the window's name, a colour table, then the rows.

uint32_t Word(const std::vector<unsigned char>& bytes, size_t at, int size, bool bigEndian) {
    uint32_t v = 0;
    for (int i = 0; i < size; ++i) {
        uint32_t byte = bytes[at + (bigEndian ? i : size - 1 - i)];
        v = (v << 8) | byte;
    }
    return v;
}

int Shift(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1u)) mask >>= 1, ++shift;
    return shift;
}

std::optional<Picture> ReadDump(const std::string& file, std::string& why) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    constexpr size_t HeaderWords = 25, ColourEntry = 12;
    if (bytes.size() < HeaderWords * 4) {
        why = "not a window dump (too short)";
        return std::nullopt;
    }
    auto header = [&](int index) { return Word(bytes, static_cast<size_t>(index) * 4, 4, true); };
    const uint32_t headerSize = header(0), version = header(1), format = header(2), width = header(4),
                   height = header(5), byteOrder = header(7), bitsPerPixel = header(11),
                   bytesPerLine = header(12), redMask = header(14), greenMask = header(15),
                   blueMask = header(16), colours = header(19);
    constexpr uint32_t DumpVersion = 7, ZPixmap = 2;
    const int pixelSize = static_cast<int>(bitsPerPixel / 8); // 3 or 4 bytes on colour screens
    if (version != DumpVersion || format != ZPixmap || (pixelSize != 3 && pixelSize != 4)) {
        why = "only true-colour window dumps are read";
        return std::nullopt;
    }
    size_t data = headerSize + static_cast<size_t>(colours) * ColourEntry;
    if (width == 0 || height == 0) {
        why = "the dump holds no picture";
        return std::nullopt;
    }
    if (bytes.size() < data + static_cast<size_t>(bytesPerLine) * height) {
        why = "the dump ends before its last row";
        return std::nullopt;
    }
    Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.reserve(static_cast<size_t>(width) * height);
    const bool bigEndian = byteOrder == 1;
    const int redShift = Shift(redMask), greenShift = Shift(greenMask), blueShift = Shift(blueMask);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            size_t at = data + static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * pixelSize;
            uint32_t p = Word(bytes, at, pixelSize, bigEndian);
            picture.pixels.push_back({static_cast<int>((p & redMask) >> redShift),
                                      static_cast<int>((p & greenMask) >> greenShift),
                                      static_cast<int>((p & blueMask) >> blueShift)});
        }
    return picture;
}

// --- Measures

struct Box {
    int left, top, right, bottom; // inclusive
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

std::optional<Box> FindDino(const Picture& p) {
    Box box{p.width, p.height, -1, -1};
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (AnyOf(p.At(x, y), Skin)) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
                ++count;
            }
    if (count < MinDinoPixels) return std::nullopt;
    return box;
}

// The head leads: the skin in the top part of the drawing lies on the side the dinosaur faces.
const char* Facing(const Picture& p, const Box& dino) {
    constexpr float HeadPart = 0.4f;
    long sum = 0, count = 0;
    int headBottom = dino.top + static_cast<int>(dino.Height() * HeadPart);
    for (int y = dino.top; y <= headBottom; ++y)
        for (int x = dino.left; x <= dino.right; ++x)
            if (AnyOf(p.At(x, y), Skin)) sum += x, ++count;
    if (count == 0) return "unknown";
    return 2 * sum > count * (dino.left + dino.right) ? "right" : "left";
}

// Leaf pixels in the space the leaf takes over the dinosaur's head while it glides.
int LeafPixels(const Picture& p, const Box& dino) {
    int count = 0;
    for (int y = std::max(0, dino.top - 2 * dino.Height()); y <= dino.bottom; ++y)
        for (int x = std::max(0, dino.left - dino.Width());
             x <= std::min(p.width - 1, dino.right + dino.Width()); ++x)
            if (AnyOf(p.At(x, y), Leaf)) ++count;
    return count;
}

// The top of the grass below the dinosaur: the middle of what the columns around it find. The band reaches
// well past the dinosaur's own width, so that the touch controls drawn over the ground at the screen's
// bottom corners cannot hide it (the ground by the start is flat).
int GroundRow(const Picture& p, const Box& dino) {
    std::vector<int> rows;
    int from = std::max(0, dino.left - 3 * dino.Width());
    int to = std::min(p.width - 1, dino.right + 8 * dino.Width());
    for (int x = from; x <= to; ++x)
        for (int y = dino.top; y < p.height; ++y)
            if (AnyOf(p.At(x, y), Grass)) {
                rows.push_back(y);
                break;
            }
    if (rows.empty()) return -1;
    std::nth_element(rows.begin(), rows.begin() + rows.size() / 2, rows.end());
    return rows[rows.size() / 2];
}

// How far the terrain at the picture's left edge reaches in, a quarter of the way down: the face of a wall
// standing there, or 0 when the edge shows something else. Earth is told by the ground's own colours and its
// ink outline, since the sky behind is a gradient with hills in it.
int WallColumn(const Picture& p) {
    static const Rgb earth[] = {
        {0x9b, 0x60, 0x3d}, {0x83, 0x52, 0x3a}, {0xb9, 0x7f, 0x52}, {0x7d, 0x4a, 0x37}, {0x2b, 0x21, 0x40}};
    int y = p.height / 4, x = 0;
    while (x < p.width && AnyOf(p.At(x, y), earth)) ++x;
    return x;
}

int BlackPixels(const Picture& p) {
    return static_cast<int>(std::count_if(p.pixels.begin(), p.pixels.end(), [](const Rgb& c) {
        return c.r <= DarkestLit && c.g <= DarkestLit && c.b <= DarkestLit;
    }));
}

void Report(const std::string& file, const Picture& p) {
    std::printf("%s width=%d height=%d black=%d wall=%d", file.c_str(), p.width, p.height, BlackPixels(p),
                WallColumn(p));
    auto dino = FindDino(p);
    if (!dino) {
        std::printf(" dino=0 left=-1 top=-1 right=-1 bottom=-1 facing=unknown leaf=-1 ground=-1\n");
        return;
    }
    std::printf(" dino=1 left=%d top=%d right=%d bottom=%d facing=%s leaf=%d ground=%d\n", dino->left,
                dino->top, dino->right, dino->bottom, Facing(p, *dino), LeafPixels(p, *dino),
                GroundRow(p, *dino));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SHOT.xwd...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        std::string why;
        if (auto picture = ReadDump(argv[i], why)) {
            Report(argv[i], *picture);
        } else {
            std::fprintf(stderr, "%s: %s\n", argv[i], why.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
