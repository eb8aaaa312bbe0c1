/*
 * Adds up the bytes the game takes once installed: the loaded parts of its program and its baked
 * assets. InstalledSize looks for the program in the folder of the running tool, and gives nothing
 * when it cannot be read as a 64-bit ELF file.
 */
#include "installed_size.h"

#include "platform/assets.h"

#include <elf.h>
#include <filesystem>
#include <fstream>
#include <vector>

namespace ff::tool {

namespace {

constexpr const char* GameProgram = "fernfoot";

/// The bytes of a program that stripping keeps: the sections loaded when it runs, and its headers.
std::optional<double> LoadedBytes(const std::filesystem::path& program) {
    std::ifstream in(program, std::ios::binary);
    Elf64_Ehdr header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::string_view(reinterpret_cast<const char*>(header.e_ident), SELFMAG) != ELFMAG ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
        return std::nullopt;
    // The table is read straight into this array, which works only because the entry size was
    // checked above.
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    in.seekg(static_cast<std::streamoff>(header.e_shoff));
    if (!in.read(reinterpret_cast<char*>(sections.data()),
                 static_cast<std::streamsize>(sections.size() * sizeof(Elf64_Shdr))))
        return std::nullopt;
    // With 13 program headers of 56 bytes after the 64-byte file header, the sum starts at 792.
    double bytes = sizeof header + static_cast<double>(header.e_phnum) * header.e_phentsize;
    // Debug sections lack SHF_ALLOC, and NOBITS sections such as .bss take memory but no room in
    // the file.
    for (const Elf64_Shdr& section : sections)
        if ((section.sh_flags & SHF_ALLOC) && section.sh_type != SHT_NOBITS)
            bytes += static_cast<double>(section.sh_size);
    return bytes;
}

/// The baked assets, without what the build system leaves among them.
double AssetBytes(const std::filesystem::path& root) {
    double bytes = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory() && it->path().filename() == "CMakeFiles") {
            // Keeps the next increment from going into the folder, so it must come before the
            // continue.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() != ".cmake")
            bytes += static_cast<double>(it->file_size());
    }
    return bytes;
}

} // namespace

std::optional<double> InstalledSize() {
    std::error_code error;
    // On Linux this link names the running program's own file, whatever the working directory is.
    auto here = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    auto program = LoadedBytes(here / GameProgram);
    if (!program) return std::nullopt;
    return *program + AssetBytes(FindAssetRoot());
}

} // namespace ff::tool
