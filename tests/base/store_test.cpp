/*
 * Exercises Store against real files in a scratch folder that the fixture makes for each test and
 * removes afterwards. The fixture also collects log messages, so tests can check both what was
 * kept and what was reported. MakeSet supplies record sets told apart by a seed, and SaveTwice
 * lays down one set as the backup and another as the current file before a test damages or blocks
 * something. The read-only and kill tests run the saving in a forked child, and the parent judges
 * it by its exit status or by the files it leaves.
 */
#include "engine/base/log.h"
#include "engine/base/store.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ff::Store;
using ff::log::Level;
using Records = std::map<std::string, Store::Value>;

// Binary mode keeps line endings as they are. A file that cannot be opened reads as an empty
// string, just like an empty one.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// A file body as a hand edit would leave it, with the checksum line the store expects (FNV-1a, 32 bits).
std::string WithChecksum(const std::string& body) {
    std::uint32_t hash = 2166136261u;
    // The bytes are taken as unsigned so that values above 127 are not sign-extended into the
    // hash; the multiplication is meant to wrap at 32 bits.
    for (unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
    // The hash covers the body up to and including its last newline, but not the checksum line
    // itself.
    return body + fmt::format("checksum {:08x}\n", hash);
}

// Adds or overwrites only; keys already in the store but absent from `records` stay. Callers that
// need an exact set call DeleteAll first or use the same keys.
void Put(Store& store, const Records& records) {
    for (const auto& [key, value] : records) {
        if (auto* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else if (auto* real = std::get_if<float>(&value))
            store.SetFloat(key, *real);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

/// A full set of records where every value differs from the set with another `seed`.
Records MakeSet(int count, int seed) {
    Records records;
    for (int i = 0; i < count; ++i) {
        // Types rotate with the index. With seed 2, key 3 is the int 6, key 4 the float 2.0 and
        // key 5 the text "text 5 of set 2". The floats are small multiples of a quarter, which are
        // exact, so sets can be compared with ==.
        std::string key = fmt::format("key {}", i);
        if (i % 3 == 0)
            records[key] = i * seed;
        else if (i % 3 == 1)
            records[key] = static_cast<float>(i) * 0.25f * static_cast<float>(seed);
        else
            records[key] = fmt::format("text {} of set {}", i, seed);
    }
    return records;
}

// Tells whether a file was written between two looks: replacing it by a rename shows as another
// inode, writing in place as another time.
struct FileStamp {
    ino_t inode;
    std::int64_t modifiedNs;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const fs::path& path) {
    struct stat info {};
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Seconds and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005.
    return {info.st_ino, info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

// Googletest builds a new object for each test, so the folder, file path and message list are not
// shared between tests.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        static int serial = 0;
        // The process id keeps parallel runs apart, and the serial number keeps apart the tests
        // within one run.
        dir = fs::temp_directory_path() / fmt::format("fernfoot-store-{}-{}", ::getpid(), serial++);
        fs::create_directories(dir);
        file = dir / "records";
        ff::log::SetSink([this](Level level, std::string_view text) { messages.emplace_back(level, text); });
    }
    ~StoreTest() override {
        // The sink holds a pointer to this object, so it has to be removed before the message list
        // is destroyed.
        ff::log::SetSink(nullptr);
        fs::remove_all(dir);
    }

    int Count(Level level) const {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [level](const auto& message) {
            return message.first == level;
        }));
    }

    /// Leaves `older` in the backup and `newer` in the file.
    void SaveTwice(const Records& older, const Records& newer) {
        Store store(file);
        Put(store, older);
        ASSERT_TRUE(store.Save());
        // Drops keys that only `older` had; otherwise they would be saved along with `newer`.
        store.DeleteAll();
        Put(store, newer);
        ASSERT_TRUE(store.Save());
        // Tests that call this count messages from zero, whatever the two saves logged.
        messages.clear();
    }

    fs::path dir;
    fs::path file;
    // Filled by the sink in the order logged, so back() is the latest message.
    std::vector<std::pair<Level, std::string>> messages;
};

TEST_F(StoreTest, RoundTripsEveryTypeExactlyWithAwkwardKeys) {
    // The keys hold what could confuse a line-based text format: separators, line breaks, text
    // that looks like an escape, and copies of the header and checksum lines. The numbers sit at
    // the limits of their types or have no short decimal form.
    const Records records = {
        {"", 1},
        {"with space", INT_MIN},
        {"a=b", INT_MAX},
        {"new\nline\r\n", 0},
        {"Case", std::string("upper")},
        {"case", std::string("lower")},
        {"\\s \\x41 \\", std::string("back\\slash \\s \\x41")},
        {"checksum 00000000", std::string("")},
        {"fernfoot-store 1", std::string("line\nbreak\r\ttab \x01\x7f=")},
        {"fougère", std::string("fougère 🦖")},
        {"third", 1.0f / 3.0f},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"largest", FLT_MAX},
        {"odd", -123456.789f},
    };
    Store empty(file);
    EXPECT_TRUE(empty.Values().empty());
    EXPECT_TRUE(messages.empty()) << "a missing file is a first run, not a fault";

    Store store(file);
    Put(store, records);
    ASSERT_TRUE(store.Save());
    Store loaded(file);
    EXPECT_EQ(loaded.Values(), records);
    for (const auto& [key, value] : records) {
        if (auto* real = std::get_if<float>(&value)) {
            // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.GetFloat(key)), std::bit_cast<std::uint32_t>(*real))
                << key;
        }
    }
    EXPECT_EQ(loaded.GetInt("a=b"), INT_MAX);
    EXPECT_EQ(loaded.GetString("Case"), "upper");
    EXPECT_FALSE(loaded.HasKey("CASE"));
    EXPECT_FALSE(loaded.HasPendingWrites());
    EXPECT_TRUE(messages.empty());
}

TEST_F(StoreTest, SavingWithNothingNewWritesNothing) {
    Store store(file);
    Put(store, MakeSet(10, 1));
    ASSERT_TRUE(store.Save());
    // The reference for the checks below: a save that has nothing to write must leave both inode
    // and time untouched.
    const FileStamp saved = StampOf(file);

    EXPECT_TRUE(store.Save());
    Put(store, MakeSet(10, 1)); // the same values again
    store.DeleteKey("no such key");
    // Neither setting an equal value nor deleting an absent key may count as a change.
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(StampOf(file), saved);
    EXPECT_FALSE(fs::exists(dir / "records.tmp"));

    // In the set "key 0" holds 0, so 99 is a real change and the save must write.
    store.SetInt("key 0", 99);
    ASSERT_TRUE(store.Save());
    EXPECT_NE(StampOf(file), saved);
    // Only one writing save has followed the first, so the backup must be the first set, without
    // the 99.
    EXPECT_EQ(Store(dir / "records.bak").Values(), MakeSet(10, 1))
        << "the backup holds the previous good file";
}

TEST_F(StoreTest, DeleteAllSavesAnEmptyStore) {
    SaveTwice(MakeSet(5, 1), MakeSet(5, 2));
    Store store(file);
    store.DeleteAll();
    ASSERT_TRUE(store.HasPendingWrites());
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(Store(file).Values().empty());
    // An empty store is still a complete file: header line and checksum, with no records between.
    EXPECT_EQ(ReadBytes(file), WithChecksum("fernfoot-store 1\n"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(StoreTest, WrongTypeAndNonFiniteReadAsTheDefault) {
    // This store is given no file, yet its Save below must succeed.
    Store store;
    store.SetInt("int", 3);
    store.SetFloat("float", 1.5f);
    store.SetString("text", "x");
    // Getters do not convert between types: reading the int 3 as a float gives the fallback 9, not
    // 3.
    EXPECT_EQ(store.GetFloat("int", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", 7), 7);
    EXPECT_EQ(store.GetInt("text", 7), 7);
    EXPECT_EQ(store.GetFloat("text", 2.0f), 2.0f);
    EXPECT_EQ(store.GetInt("missing", 4), 4);

    // Clears the pending state, so that the check further down shows whether the refused values
    // set it again.
    ASSERT_TRUE(store.Save());
    store.SetFloat("float", NAN);
    store.SetFloat("float", INFINITY);
    store.SetFloat("new", -INFINITY);
    // One warning for each refused value. The old 1.5 stays, and "new" is not created.
    EXPECT_EQ(Count(Level::Warning), 3);
    EXPECT_EQ(store.GetFloat("float"), 1.5f);
    EXPECT_FALSE(store.HasKey("new"));
    EXPECT_FALSE(store.HasPendingWrites());

    // A hand-edited file may still hold one.
    Store written(file);
    written.SetFloat("x", 1.5f);
    ASSERT_TRUE(written.Save());
    ASSERT_EQ(ReadBytes(file), WithChecksum("fernfoot-store 1\nf x 1.5\n"))
        << "the fixture below must match the format";
    // The checksum is valid, so the file loads as undamaged and the test reaches the handling of
    // the values themselves.
    WriteBytes(file, WithChecksum("fernfoot-store 1\nf big inf\nf odd nan\nf x 1.5\n"));
    Store edited(file);
    // The key counts as present although its value reads as the default.
    EXPECT_TRUE(edited.HasKey("big"));
    EXPECT_EQ(edited.GetFloat("big", 8.0f), 8.0f);
    EXPECT_EQ(edited.GetFloat("odd", 8.0f), 8.0f);
    EXPECT_EQ(edited.GetFloat("x"), 1.5f);
}

// One way of spoiling a good file. `apply` is a plain function pointer, so the lambdas given for
// it cannot capture anything.
struct Damage {
    const char* name;
    std::string (*apply)(const std::string& good);
};

// Googletest finds this by its name and argument type, and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Joins the scratch folder fixture with a Damage parameter, so the test below runs once for each
// kind of damage.
class DamagedFile : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, LoadsTheBackupAndSetsTheFileAside) {
    const Records older = MakeSet(20, 1), newer = MakeSet(20, 2);
    SaveTwice(older, newer);
    // Damage is applied to the newer file only; the backup with the older set stays whole.
    const std::string damaged = GetParam().apply(ReadBytes(file));
    WriteBytes(file, damaged);

    Store store(file);
    EXPECT_EQ(store.Values(), older);
    EXPECT_GE(Count(Level::Warning), 1);
    EXPECT_EQ(Count(Level::Error), 0);
    // The damaged bytes must survive unchanged under the new name.
    EXPECT_EQ(ReadBytes(dir / "records.damaged-1"), damaged);

    // The recovered records reach the file at the next save.
    ASSERT_TRUE(store.HasPendingWrites());
    ASSERT_TRUE(store.Save());
    // From here on no message is expected, which shows that the rewritten file loads by itself,
    // without the backup.
    messages.clear();
    EXPECT_EQ(Store(file).Values(), older);
    EXPECT_TRUE(messages.empty());
}

// The cases cover missing content, changed content, a bad checksum, an unknown version, and text
// after the checksum line. The last argument names each test after its Damage.
INSTANTIATE_TEST_SUITE_P(
    Store, DamagedFile,
    ::testing::Values(
        Damage{"Emptied", [](const std::string&) { return std::string(); }},
        Damage{"Halved", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        Damage{"Garbled",
               [](const std::string& good) {
                   std::string bad = good;
                   // Flips a single bit in the middle of the file, leaving its length unchanged.
                   bad[bad.size() / 2] ^= 0x01;
                   return bad;
               }},
        Damage{"WrongChecksum",
               [](const std::string& good) {
                   std::string bad = good;
                   // The last character is the newline, so size - 2 is the last checksum digit. A
                   // '0' becomes '1' and anything else becomes '0', so the digit always changes.
                   bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
                   return bad;
               }},
        Damage{"WrongVersion",
               [](const std::string& good) {
                   std::string body = good.substr(0, good.rfind("checksum "));
                   // The checksum is computed again for the changed header, so the version is the
                   // only thing wrong with the file.
                   return WithChecksum(body.replace(0, body.find('\n'), "fernfoot-store 2"));
               }},
        Damage{"TrailingGarbage", [](const std::string& good) { return good + "i extra 1\n"; }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StoreTest, BothFilesDamagedStartsEmptyAndKeepsEveryDamagedFile) {
    WriteBytes(file, "not a store");
    // A header without a checksum line counts as damaged, even though it holds no records.
    WriteBytes(dir / "records.bak", "fernfoot-store 1\n");
    // Takes the first free name in advance: the file must then be set aside as damaged-2, and this
    // one must not be overwritten.
    WriteBytes(dir / "records.damaged-1", "from an earlier day");

    Store store(file);
    EXPECT_TRUE(store.Values().empty());
    EXPECT_GE(Count(Level::Warning), 1);
    EXPECT_EQ(ReadBytes(dir / "records.damaged-1"), "from an earlier day");
    EXPECT_EQ(ReadBytes(dir / "records.damaged-2"), "not a store");
    // The backup is numbered under its own name, so it does not compete with the main file's
    // numbers.
    EXPECT_EQ(ReadBytes(dir / "records.bak.damaged-1"), "fernfoot-store 1\n");

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Store(file).GetInt("fresh"), 1);
}

TEST_F(StoreTest, FailedSaveLogsAnErrorKeepsTheValuesAndRetries) {
    // A plain file where the folder should be: even root cannot write there.
    const fs::path blocked = dir / "blocked";
    WriteBytes(blocked, "");
    // Nothing can be loaded from this path, so the store starts empty and the first trouble comes
    // with Save.
    Store store(blocked / "records");
    Put(store, MakeSet(5, 1));

    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Count(Level::Error), 1);
    // Pending writes must survive the failure, or the later Save would find nothing to do.
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(store.Values(), MakeSet(5, 1));

    fs::remove(blocked);
    // The same Store object saves again once the path is usable, without the values being set a
    // second time.
    fs::create_directory(blocked);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(Store(blocked / "records").Values(), MakeSet(5, 1));
}

TEST_F(StoreTest, FailedSaveLeavesTheGoodFileAlone) {
    SaveTwice(MakeSet(5, 1), MakeSet(5, 2));
    const std::string good = ReadBytes(file), backup = ReadBytes(dir / "records.bak");
    // A folder under the temporary file's name cannot be opened for writing, even by root.
    fs::create_directory(dir / "records.tmp"); // the temporary file cannot be made
    Store store(file);
    Put(store, MakeSet(5, 3));

    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Count(Level::Error), 1);
    EXPECT_EQ(ReadBytes(file), good);
    // The backup must be untouched too: a save that fails at the temporary file may not have moved
    // the other files yet.
    EXPECT_EQ(ReadBytes(dir / "records.bak"), backup);

    fs::remove(dir / "records.tmp");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Store(file).Values(), MakeSet(5, 3));
}

TEST_F(StoreTest, FullDiskLogsAnErrorKeepsTheLastGoodFileAndRetries) {
    SaveTwice(MakeSet(5, 1), MakeSet(5, 2));
    const std::string good = ReadBytes(file);
    // Every write to the temporary file lands on a device that is always full.
    fs::create_symlink("/dev/full", dir / "records.tmp");
    Store store(file);
    Put(store, MakeSet(40, 3));

    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Count(Level::Error), 1);
    ASSERT_FALSE(messages.empty());
    // The message must carry the system's own text for a full disk, so the log shows the cause.
    EXPECT_NE(messages.back().second.find(std::strerror(ENOSPC)), std::string::npos)
        << messages.back().second;
    EXPECT_EQ(ReadBytes(file), good);
    EXPECT_EQ(store.Values(), MakeSet(40, 3)) << "play goes on with the values in memory";
    // exists() follows links and /dev/full exists, so this fails if the link is still there.
    EXPECT_FALSE(fs::exists(dir / "records.tmp")) << "the half-written file is not left behind";

    // With the link gone, the temporary file is an ordinary one again.
    EXPECT_TRUE(store.Save()) << "the next save finds room again";
    EXPECT_EQ(Store(file).Values(), MakeSet(40, 3));
}

/// In a child that has given up root's right to write anywhere: a save into a folder that is read-only
/// fails, logs, and leaves the last good file. Exit status 0 when all of that holds.
[[noreturn]] void SaveIntoReadOnlyFolder(const fs::path& file, const Records& good, const Records& newer) {
    constexpr uid_t Nobody = 65534;
    // Root ignores the folder's permission bits, so it has to be given up first. The group goes
    // before the user, since after setuid the process may no longer change its group. _exit skips
    // destructors, so the child does not delete the folder it shares with the parent.
    if (::getuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(10);
    int errors = 0;
    // Replaces the sink inherited from the fixture; each error adds 1 and other levels add 0.
    ff::log::SetSink([&](Level level, std::string_view) { errors += level == Level::Error; });
    Store store(file);
    if (store.Values() != good) ::_exit(11);
    Put(store, newer);
    if (store.Save()) ::_exit(12);
    if (errors != 1) ::_exit(13);
    if (store.Values() != newer || !store.HasPendingWrites()) ::_exit(14);
    // A second store reads the file anew, since the first one only shows what is in memory.
    if (Store(file).Values() != good) ::_exit(15);
    ::_exit(0);
}

TEST_F(StoreTest, ReadOnlyFolderLogsAnErrorAndKeepsTheLastGoodRecords) {
    SaveTwice(MakeSet(5, 1), MakeSet(5, 2));
    // Without write permission on the folder no file in it can be created, renamed or removed,
    // whatever the files' own permissions are.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends inside this call and never returns to the test, so googletest does not go on
    // in two processes.
    if (child == 0) SaveIntoReadOnlyFolder(file, MakeSet(5, 2), MakeSet(5, 3));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Restored before the status is checked, because a failing ASSERT returns at once and the
    // fixture could then not empty the folder.
    fs::permissions(dir, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: could not give up root, 11: did not load the good file, 12: the "
           "save did not fail, 13: not one error, 14: lost the values, 15: the "
           "file changed";
}

/// Runs in a forked child until it is killed: saves the two sets in turn, each one a full rewrite.
[[noreturn]] void SaveForever(const fs::path& file, const Records& first, const Records& second) {
    Store store(file);
    for (;;) {
        // Both sets have the same keys, so Put replaces one with the other completely, and each
        // turn has something new to write.
        Put(store, first);
        if (!store.Save()) ::_exit(1);
        Put(store, second);
        if (!store.Save()) ::_exit(1);
    }
}

TEST_F(StoreTest, KilledWhileSavingLeavesOneWholeSet) {
    constexpr int kKeys = 200, kKills = 30;
    constexpr int kShortestDelayUs = 100, kLongestDelayUs = 50'000;
    const Records first = MakeSet(kKeys, 1), second = MakeSet(kKeys, 2);
    // Puts `first` in the file and `second` in the backup, so a child killed before its first save
    // still leaves a whole set.
    SaveTwice(second, first);

    std::mt19937 random(20240611); // fixed, so a failure can be replayed
    std::uniform_int_distribution<int> delayUs(kShortestDelayUs, kLongestDelayUs);
    int sawFirst = 0, sawSecond = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(file, first, second);
        // Delays from 0.1 to 50 ms spread the kills over start-up, loading and different moments
        // of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that was not ended by the signal left by itself, which it does only when a save
        // fails.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child gave up with status " << WEXITSTATUS(status);

        // The files are not reset between rounds, so the next child starts from whatever this kill
        // left.
        Store loaded(file);
        sawFirst += loaded.Values() == first;
        sawSecond += loaded.Values() == second;
        ASSERT_TRUE(loaded.Values() == first || loaded.Values() == second)
            << "kill " << kill << " left " << loaded.Values().size() << " records of neither set";
    }
    // Falling back to the backup would log a warning. An empty list therefore shows that the main
    // file was whole after each kill.
    EXPECT_TRUE(messages.empty()) << "the file itself should be whole every time, yet: "
                                  << messages.front().second;
    EXPECT_GT(sawFirst, 0);
    // `second` starts out only in the backup, so finding it in the file proves that children did
    // complete saves before they were killed.
    EXPECT_GT(sawSecond, 0);
}

} // namespace
