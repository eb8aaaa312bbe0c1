#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ff {

/// The key-value store of saved settings: a flat map of text keys to integers, floats and texts, kept in one
/// small file with a version and a checksum.
///
/// Writes take effect in memory at once and reach the disk at the next Save(). A save writes a temporary
/// file, syncs it and renames it over the old one, keeping the last good file as a backup; a save with
/// nothing new writes nothing. A damaged file is set aside (never overwritten) and the backup is loaded with
/// a warning. A save that fails logs an error, keeps the values in memory and is tried again at the next
/// save. A value of the wrong type, or one that is not finite, reads as the default.
class Store {
public:
    using Value = std::variant<int, float, std::string>;

    /// A store that lives in memory only (tests, tools that must not touch the player's records).
    Store() = default;
    /// A store kept in `path`; loads it, or its backup, at once. Beside it live `path.bak` (the previous good
    /// file), `path.tmp` while a save is under way, and `path.damaged-N` for each damaged file set aside.
    explicit Store(std::filesystem::path path);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes pending changes. Returns false (and logs an error) when the file could not be written.
    bool Save();
    bool HasPendingWrites() const { return dirty; }
    /// How many times DeleteAll() has run: after one, records may rightly read lower than before.
    int Erasures() const { return erasures; }

    const std::map<std::string, Value>& Values() const { return values; }

    /// The records in a store file's bytes; nothing for bytes that are damaged in any way.
    static std::optional<std::map<std::string, Value>> Parse(std::string_view bytes);
    /// The bytes of a store file holding `records`.
    static std::string Format(const std::map<std::string, Value>& records);

private:
    void Set(const std::string& key, Value value);
    void Load();
    bool WriteFile() const;

    std::map<std::string, Value> values;
    std::filesystem::path file;
    bool dirty = false;
    int erasures = 0;
};

} // namespace ff
