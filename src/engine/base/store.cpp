/*
 * Keeps typed records in memory and moves them to and from a checksummed text file with a backup
 * beside it. Encode and Decode are the two halves of the format, and Parse and Format offer them
 * without touching the disk. The setters go through Set, which raises `dirty` only for a real
 * change, and Save does nothing until it is raised. A save stages the new file, refreshes the
 * backup and then renames the staged file into place, in that order. Load runs from the
 * constructor and falls back from the main file to the backup, then to an empty store.
 */
#include "engine/base/store.h"

#include "engine/base/log.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace ff {
namespace {

namespace fs = std::filesystem;
using Records = std::map<std::string, Store::Value>;

// The file is text: this header line, one line per record ("<tag> <key> <value>", key and value escaped so
// they hold no space or control character), then a checksum line over every byte before it.
constexpr std::string_view kHeader = "fernfoot-store 1\n";
constexpr std::string_view kChecksumTag = "checksum";
constexpr char kIntTag = 'i', kFloatTag = 'f', kStringTag = 's';
constexpr mode_t kFileMode = 0644;

// Bytes are read as unsigned so that those above 0x7f are not sign-extended into the hash, and the
// product wraps modulo 2^32, so the result is the same on every machine.
std::uint32_t Fnv1a(std::string_view bytes) {
    constexpr std::uint32_t kOffsetBasis = 2166136261u, kPrime = 16777619u;
    std::uint32_t hash = kOffsetBasis;
    for (unsigned char byte : bytes) hash = (hash ^ byte) * kPrime;
    return hash;
}

// Both writing and checking go through here, so the two cannot differ in layout. The newline is
// left to the caller.
std::string ChecksumLine(std::string_view body) {
    return fmt::format("{} {:08x}", kChecksumTag, Fnv1a(body));
}

// A space becomes \s and a newline \x0a, so a space can only separate fields and a newline can
// only end a line. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
std::string Escape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == ' ')
            out += "\\s";
        else if (c < 0x20 || c == 0x7f)
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Accepts text only when the number fills it: from_chars stops at the first character it cannot
// use, so "12x" would otherwise read as 12. Out-of-range numbers are refused too. `base` has no
// effect on floating-point types.
template <typename T> std::optional<T> ParseWhole(std::string_view text, int base = 10) {
    T value{};
    auto [end, error] = [&] {
        const char* last = text.data() + text.size();
        if constexpr (std::is_floating_point_v<T>)
            return std::from_chars(text.data(), last, value);
        else
            return std::from_chars(text.data(), last, value, base);
    }();
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> Unescape(std::string_view text) {
    constexpr std::size_t kHexLength = 4; // "\x" and two digits
    std::string out;
    while (!text.empty()) {
        char c = text.front();
        // substr shortens at the end of the text, so a lone trailing backslash gives an empty
        // escape and falls through to the refusal below.
        std::string_view escape = text.substr(1, 1);
        // Escape never writes a raw space or control byte, so meeting one means the text did not
        // come from it.
        if (static_cast<unsigned char>(c) <= ' ') return std::nullopt;
        if (c != '\\') {
            out += c;
            text.remove_prefix(1);
        } else if (escape == "\\" || escape == "s") {
            out += escape == "s" ? ' ' : '\\';
            text.remove_prefix(2);
        } else if (escape == "x" && text.size() >= kHexLength) {
            // Two hex digits reach at most 0xff, so the value fits one byte.
            auto code = ParseWhole<unsigned char>(text.substr(2, 2), 16);
            if (!code) return std::nullopt;
            out += static_cast<char>(*code);
            text.remove_prefix(kHexLength);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The integer 3 under the key "high score" becomes the line "i high\sscore 3".
std::string EncodeRecord(const std::string& key, const Store::Value& value) {
    if (auto* number = std::get_if<int>(&value))
        return fmt::format("{} {} {}\n", kIntTag, Escape(key), *number);
    // Nine significant digits bring every float back bit for bit.
    if (auto* number = std::get_if<float>(&value))
        return fmt::format("{} {} {:.9g}\n", kFloatTag, Escape(key), *number);
    return fmt::format("{} {} {}\n", kStringTag, Escape(key), Escape(std::get<std::string>(value)));
}

std::string Encode(const Records& records) {
    std::string body(kHeader);
    // The map iterates in key order, so equal records give identical bytes.
    for (const auto& [key, value] : records) body += EncodeRecord(key, value);
    return body + ChecksumLine(body) + '\n';
}

// An unknown tag, or text that does not fit its tag, gives no value, and Decode then refuses the
// whole file.
std::optional<Store::Value> DecodeValue(char tag, std::string_view text) {
    std::optional<Store::Value> value;
    if (tag == kIntTag) {
        if (auto number = ParseWhole<int>(text)) value = *number;
    } else if (tag == kFloatTag) {
        if (auto number = ParseWhole<float>(text)) value = *number;
    } else if (tag == kStringTag) {
        if (auto string = Unescape(text)) value = std::move(*string);
    }
    return value;
}

// In "i high\sscore 3" the key starts at 2 and the separator is at 13, so the key is 11 characters
// long. An empty string value is valid: the line then ends with the separator.
bool DecodeRecord(std::string_view line, Records& records) {
    std::size_t keyEnd = line.find(' ', 2);
    if (line.size() < 2 || line[1] != ' ' || keyEnd == std::string_view::npos) return false;
    auto key = Unescape(line.substr(2, keyEnd - 2));
    auto value = DecodeValue(line[0], line.substr(keyEnd + 1));
    // emplace reports false for a key already present, so a repeated key makes the file count as
    // damaged.
    return key && value && records.emplace(std::move(*key), std::move(*value)).second;
}

std::optional<Records> Decode(std::string_view text) {
    if (!text.starts_with(kHeader) || !text.ends_with('\n')) return std::nullopt;
    // Searching from size - 2 skips the final newline and finds the one before the checksum line.
    // Text that is only the header finds none; npos + 1 wraps to 0, the body is empty and the
    // comparison below fails.
    std::size_t checksumStart = text.rfind('\n', text.size() - 2) + 1;
    std::string_view body = text.substr(0, checksumStart);
    if (text.substr(checksumStart) != ChecksumLine(body) + '\n') return std::nullopt;
    Records records;
    for (std::size_t start = kHeader.size(); start < body.size();) {
        // The body ends with a newline, so this search always finds one.
        std::size_t end = body.find('\n', start);
        if (!DecodeRecord(body.substr(start, end - start), records)) return std::nullopt;
        start = end + 1;
    }
    return records;
}

// A file that cannot be opened and one that fails to decode both come back as nothing, and Load
// treats them alike.
std::optional<Records> ReadRecords(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Decode(std::string(std::istreambuf_iterator<char>(in), {}));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    std::string name = path.native();
    return name += suffix;
}

// The error_code form does not throw; a failed query reads as absent.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// Moves a damaged file out of the way under a name no earlier damaged file holds.
void SetAside(const fs::path& path) {
    auto numbered = [&](int n) { return WithSuffix(path, fmt::format(".damaged-{}", n)); };
    int n = 1;
    while (Exists(numbered(n))) ++n;
    fs::path aside = numbered(n);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        log::Error("store: cannot set aside {}: {}", path.string(), error.message());
    else
        log::Warning("store: {} is damaged; kept as {}", path.string(), aside.string());
}

// Always returns false, so callers can log and fail in one return statement.
bool Fail(std::string_view action, const fs::path& path, const std::string& reason) {
    log::Error("store: cannot {} {}: {}", action, path.string(), reason);
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked or be interrupted by a signal, so the loop
        // continues from the first unwritten byte.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteSynced(const fs::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) return Fail("create", path, std::strerror(errno));
    // The data must reach the disk before WriteFile renames this file into place; otherwise a
    // power cut could leave the new name on incomplete contents.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno before it is reported.
    int error = errno;
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) return true;
    ::unlink(path.c_str());
    return Fail("write", path, std::strerror(error));
}

// Syncing a file does not make its name durable; the renames live in the directory, which needs
// its own fsync. A bare file name has no parent path, hence ".".
bool SyncDirectory(const fs::path& file) {
    fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    int error = errno;
    if (fd >= 0) ::close(fd);
    return ok || Fail("sync", directory, std::strerror(error));
}

/// Makes `backup` a copy of the current good file. A hard link costs no copy, and the link is made under a
/// temporary name and renamed, so both the file and its backup stay whole at every instant.
bool KeepBackup(const fs::path& file, const fs::path& backup) {
    // After a recovery from the backup there is no main file yet, and the good backup must stay as
    // it is.
    if (!Exists(file)) return true;
    fs::path staged = WithSuffix(backup, ".tmp");
    std::error_code error;
    // A link cannot be made over an existing name, so one left by an interrupted save is cleared
    // first.
    fs::remove(staged, error);
    // The link shares its contents with the main file. That works only because a save renames a
    // new file over the old one; writing the main file in place would change the backup as well.
    fs::create_hard_link(file, staged, error);
    // Falls back to a real copy where the file system has no hard links.
    if (error) fs::copy_file(file, staged, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(staged, backup, error);
    return !error || Fail("back up", file, error.message());
}

// Gives null both for a missing key and for a value of another type, so the getters need one test
// for either.
template <typename T> const T* Find(const Records& records, const std::string& key) {
    auto found = records.find(key);
    return found == records.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Store::Store(std::filesystem::path path) : file(std::move(path)) { Load(); }

std::optional<Records> Store::Parse(std::string_view bytes) { return Decode(bytes); }

std::string Store::Format(const Records& records) { return Encode(records); }

int Store::GetInt(const std::string& key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float Store::GetFloat(const std::string& key, float fallback) const {
    const float* value = Find<float>(values, key);
    // from_chars also reads "inf" and "nan", so a file can hold values that SetFloat would refuse.
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Store::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : fallback;
}

void Store::SetInt(const std::string& key, int value) { Set(key, value); }

void Store::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        log::Warning("store: not keeping {} for '{}': not a finite number", value, key);
        return;
    }
    Set(key, value);
}

void Store::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Store::HasKey(const std::string& key) const { return values.contains(key); }

void Store::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) dirty = true;
}

void Store::DeleteAll() {
    // Counted even when the store is already empty, since it records calls rather than changes.
    ++erasures;
    if (!values.empty()) dirty = true;
    values.clear();
}

void Store::Set(const std::string& key, Value value) {
    auto [found, inserted] = values.try_emplace(key, value);
    // Variants holding different types compare unequal, so replacing the integer 1 with the float
    // 1 counts as a change.
    if (!inserted && found->second == value) return;
    found->second = std::move(value);
    dirty = true;
}

bool Store::Save() {
    if (!dirty) return true;
    // A store without a path skips the disk and just clears `dirty`. On failure `dirty` stays set,
    // which is what makes the next save try again.
    if (!file.empty() && !WriteFile()) return false;
    dirty = false;
    return true;
}

// Until the last rename the main name still refers to the old file, so stopping at any earlier
// step loses only the new values. If the final directory sync fails, the new file is already in
// place, but the save still reports failure and is repeated.
bool Store::WriteFile() const {
    fs::path staged = WithSuffix(file, ".tmp");
    if (!WriteSynced(staged, Encode(values))) return false;
    std::error_code error;
    bool placed = KeepBackup(file, WithSuffix(file, ".bak"));
    if (placed) fs::rename(staged, file, error);
    if (error) placed = Fail("replace", file, error.message());
    if (!placed) {
        fs::remove(staged, error);
        return false;
    }
    return SyncDirectory(file);
}

void Store::Load() {
    fs::path backup = WithSuffix(file, ".bak");
    if (Exists(file)) {
        if (auto records = ReadRecords(file)) {
            values = std::move(*records);
            return;
        }
        // Moving the damaged file away also protects the backup: the next save would otherwise
        // link the damaged file over it.
        SetAside(file);
    } else if (!Exists(backup)) {
        return; // nothing saved yet
    } else {
        // Only a recovery that was never saved, or a hand-deleted file, leaves a backup alone.
        log::Warning("store: {} is missing", file.string());
    }
    if (auto records = ReadRecords(backup)) {
        values = std::move(*records);
        dirty = true; // so the next save writes the main file again
        log::Warning("store: loaded the backup {}", backup.string());
        return;
    }
    if (Exists(backup)) SetAside(backup);
    log::Warning("store: no good saved records in {}; starting empty", file.string());
}

} // namespace ff
