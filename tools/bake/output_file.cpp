/*
 * Encodes pictures in memory and puts bytes on disk by writing beside the target, then renaming
 * over it.
 */
#include "output_file.h"

#include "bake_error.h"
#include "stb_image_write.h"

#include <fstream>

namespace ff::bake {

namespace {
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
} // namespace

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path temporary = path;
    // Added after the whole name, so "a.png" becomes "a.png.part" in the same folder, where the
    // rename stays within one file system.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw BakeError(path, "cannot be written");
    }
    // The stream's scope has ended, so the file is closed before it takes its final name.
    std::filesystem::rename(temporary, path);
}

void WritePng(const std::filesystem::path& path, const Image& image) {
    std::string bytes;
    if (!stbi_write_png_to_func(AppendBytes, &bytes, image.Width(), image.Height(), 4, image.Bytes().data(),
                                image.Width() * 4))
        throw BakeError(path, "cannot be encoded as PNG");
    WriteFile(path, bytes);
}

} // namespace ff::bake
