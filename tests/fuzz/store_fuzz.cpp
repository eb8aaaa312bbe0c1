// Feeds arbitrary bytes to the store's reader as a saved file would hold them: once as they come, and once
// as the lines of a file whose header and checksum are right, so that the records themselves are tried.
// Whatever the reader accepts must come back the same when written and read again, and reading any record
// by any type must hold.
#include "engine/base/store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace {

/// The checksum line the store writes under a file's body (FNV-1a, 32 bits).
std::string Checksummed(std::string body) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
    return body + fmt::format("checksum {:08x}\n", hash);
}

void Try(std::string_view bytes) {
    auto records = ff::Store::Parse(bytes);
    if (!records) return;
    std::string written = ff::Store::Format(*records);
    auto again = ff::Store::Parse(written);
    // Compared as bytes: a stored NaN is never equal to itself.
    if (!again || ff::Store::Format(*again) != written) std::abort();
    ff::Store store;
    for (const auto& [key, value] : *records) {
        if (auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
        (void)store.GetInt(key, -1);
        (void)store.GetFloat(key, -1);
        (void)store.GetString(key, "-");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Try(bytes);
    Try(Checksummed("fernfoot-store 1\n" + std::string(bytes)));
    return 0;
}
