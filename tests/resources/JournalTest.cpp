#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "tests/support/Bundle.h"
#include "tests/support/JournalRows.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

using testsupport::Booking;

constexpr std::size_t kLargeText = 100 * 1024;

// A booking that tells itself apart from every other by its number, with the characters
// the record has to quote, and a text of `textSize` bytes.
Booking Numbered(int number, std::size_t textSize = 40) {
    std::string text = "Nr. " + std::to_string(number) + "; \"Miete\"\nMärz ";
    while (text.size() < textSize) text += "Zeile \"" + std::to_string(text.size()) + "\";\n";
    return {"05.03.2024", std::to_string(number), "Giro", "Unbekannt", "Sonstiges", "Bäcker \"&\" Söhne", text, ""};
}

// The record the journal holds for `booking`.
std::string Record(const Booking& booking) {
    std::string record;
    for (const auto& value : booking) {
        record += record.empty() ? "\"" : ";\"";
        for (char c : value) record += c == '"' ? std::string("\"\"") : std::string(1, c);
        record += '"';
    }
    return record + "\n";
}

// Starts the bundle's booking script with `booking`, in a process group of its own like a
// program started from a terminal. `prefix` is a command line put before it.
pid_t StartBooking(const Booking& booking, const std::vector<std::string>& prefix = {}) {
    std::vector<std::string> arguments = prefix;
    arguments.push_back(testsupport::BookingScriptPath().string());
    arguments.insert(arguments.end(), booking.begin(), booking.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw std::runtime_error("cannot start the booking script");
    return child;
}

int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

int Book(const Booking& booking, const std::vector<std::string>& prefix = {}) {
    return WaitFor(StartBooking(booking, prefix));
}

// The script under a file size limit of `bytes` (a multiple of 512), which fails a write
// beyond it with EFBIG as a full disk fails it with ENOSPC.
std::vector<std::string> WithFileSizeLimit(std::uintmax_t bytes) {
    return {"/bin/sh", "-c", "ulimit -f " + std::to_string(bytes / 512) + " && exec \"$0\" \"$@\""};
}

bool Exited(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

class JournalTest : public testing::Test {
protected:
    std::filesystem::path JournalPath() const { return home_.Path() / "Dorvik-Buchungen.csv"; }
    std::string Journal() const { return testsupport::ReadFile(JournalPath()); }
    std::vector<Booking> Records() const {
        auto rows = testsupport::JournalRows(Journal());
        if (!rows) ADD_FAILURE() << "the journal ends in a torn record";
        return rows.value_or(std::vector<Booking>{});
    }

    testsupport::ScopedHome home_;
};

// Eight senders at once, each booking one after the other, every fourth booking with a
// text of 100 KB: no record may run into another.
TEST_F(JournalTest, SendersAtOnceLeaveEveryRecordWholeAndOnce) {
    constexpr int kSenders = 8, kBookingsEach = 24;
    std::map<pid_t, int> running;  // the sender of each booking that runs
    std::vector<int> booked(kSenders, 0);
    std::set<Booking> expected;
    auto startNext = [&](int sender) {
        const int number = sender * kBookingsEach + booked[sender]++;
        const Booking booking = Numbered(number, number % 4 == 0 ? kLargeText : 40);
        expected.insert(booking);
        running[StartBooking(booking)] = sender;
    };
    for (int sender = 0; sender < kSenders; ++sender) startNext(sender);
    while (!running.empty()) {
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        ASSERT_GT(done, 0);
        EXPECT_TRUE(Exited(status, 0)) << "status " << status;
        const int sender = running.at(done);
        running.erase(done);
        if (booked[sender] < kBookingsEach) startNext(sender);
    }
    const auto records = Records();
    EXPECT_EQ(records.size(), expected.size());
    EXPECT_EQ(std::set<Booking>(records.begin(), records.end()), expected);
}

// A write that fails half way through the record, here at the file size limit, takes the
// half back: the journal is byte for byte as before, and with room again the next booking
// is a whole record right after the others.
TEST_F(JournalTest, AFailedWriteLeavesTheJournalAsItWas) {
    for (int number = 0; number < 3; ++number) ASSERT_TRUE(Exited(Book(Numbered(number)), 0));
    const std::string before = Journal();
    const auto limit = (before.size() / 512 + 2) * 512;
    const Booking large = Numbered(3, kLargeText);

    EXPECT_TRUE(Exited(Book(large, WithFileSizeLimit(limit)), 1));
    EXPECT_EQ(Journal(), before);

    EXPECT_TRUE(Exited(Book(large), 0));
    EXPECT_EQ(Journal(), before + Record(large));
}

// A record torn by an older script, or by SIGKILL, is ended before the next one, so a
// reader sees it as a row of its own and the next record whole after it.
TEST_F(JournalTest, ARecordTornBeforeIsEndedAndTheNextOneIsWhole) {
    const Booking whole = Numbered(1);
    const std::vector<std::pair<std::string, Booking>> cases = {
        {"\"03.01.2024\";\"3534\";\"Girokonto\";\"U", {"03.01.2024", "3534", "Girokonto", "U"}},
        {"\"03.01.2024\";\"3534\";", {"03.01.2024", "3534", ""}},
        {"\"03.01.2024\";\"3534\";\"Giro\"\"", {"03.01.2024", "3534", "Giro\""}},
    };
    for (const auto& [torn, row] : cases) {
        std::filesystem::remove(JournalPath());
        std::ofstream(JournalPath(), std::ios::binary) << Record(whole) << torn;
        EXPECT_TRUE(Exited(Book(Numbered(2)), 0));
        EXPECT_EQ(Records(), std::vector<Booking>({whole, row, Numbered(2)})) << torn;
    }
}

// Ctrl+C in the terminal, a closed terminal or a kill, at any moment of a booking: the
// journal holds whole records only, and exactly those of the bookings that ended with 0.
TEST_F(JournalTest, ASignalAtAnyMomentLeavesOnlyWholeRecords) {
    const Booking timed = Numbered(-1, kLargeText);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Exited(Book(timed), 0));
    const auto oneBooking = std::chrono::steady_clock::now() - start;
    std::set<Booking> expected{timed};

    std::mt19937 random(20241212);
    std::uniform_int_distribution<long> delay(0, std::chrono::duration_cast<std::chrono::microseconds>(oneBooking).count());
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int interrupted = 0;
    for (int number = 0; number < 90 && std::chrono::steady_clock::now() < deadline; ++number) {
        const Booking booking = Numbered(number, kLargeText);
        const pid_t child = StartBooking(booking);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(-child, signals[number % 3]);
        const int status = WaitFor(child);
        if (Exited(status, 0)) expected.insert(booking);
        else ++interrupted;
    }
    const auto records = Records();
    EXPECT_EQ(records.size(), expected.size());
    EXPECT_EQ(std::set<Booking>(records.begin(), records.end()), expected) << interrupted << " interrupted";
}

// A real full disk: a tmpfs of 64 KiB as the home folder, mounted in a mount namespace of
// a child of its own, which needs root. The child's exit code is the count of failed checks.
int FullTmpfsChecks(const std::filesystem::path& home) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", home.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return 77;
    }
    const auto journal = home / "Dorvik-Buchungen.csv";
    const auto room = home / "Platzhalter";
    std::ofstream(room, std::ios::binary) << std::string(16 * 1024, 'x');
    std::string before;
    int number = 0;
    int status = 0;
    // 64 KiB take some twenty records of 3 KB.
    while (number < 100 && Exited(status = Book(Numbered(number++, 3000)), 0)) before = testsupport::ReadFile(journal);
    int failed = Exited(status, 1) ? 0 : 1;
    failed += testsupport::ReadFile(journal) == before ? 0 : 1;
    std::filesystem::remove(room);
    const Booking next = Numbered(number, 3000);
    failed += Exited(Book(next), 0) ? 0 : 1;
    failed += testsupport::ReadFile(journal) == before + Record(next) ? 0 : 1;
    return failed;
}

TEST_F(JournalTest, AFullDiskLeavesTheJournalAsItWas) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(FullTmpfsChecks(home_.Path()));
    const int status = WaitFor(child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tmpfs could be mounted here (that needs root)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed on a full tmpfs";
}

}  // namespace
