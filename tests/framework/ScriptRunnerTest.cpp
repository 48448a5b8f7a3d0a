/*
 * Tests fw::ExecuteScript with the process-based runner: values must reach the script unaltered as
 * separate arguments, the script inherits the environment, the call waits for the script to end,
 * and failures raise a RuntimeException whose message names the script's path and the cause. The
 * fixture installs a ProcessScriptRunner when it is constructed and puts the previous runner back
 * when it is destroyed, so the tests do not depend on their order. Most tests run the booking
 * script and compare what `script.Bookings()` reports with the values passed in. Other tests cover
 * values refused before any run, null inputs, swapping the runner through SetScriptRunner, and
 * keeping the application's standard input away from the script.
 */
#include "framework/core/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Bundle.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TempDir.h"
#include "tests/support/VariantArray.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Booking;
using testsupport::RecordingScript;
using testsupport::TempDir;
using testsupport::VariantArray;

// Wraps a path in the shared FolderItem form that ExecuteScript takes.
std::shared_ptr<fw::FolderItem> Item(const fs::path& path) { return std::make_shared<fw::FolderItem>(path.string()); }

std::shared_ptr<fw::FolderItem> BookingScript() { return Item(testsupport::BookingScriptPath()); }

// The message of the RuntimeException that running `script` raises; "" when none.
std::string FailureOf(const std::shared_ptr<fw::FolderItem>& script, const std::vector<std::string>& values = {"1"}) {
    // The values default to a single "1", so each failure case runs the script with one ordinary
    // argument.
    return testsupport::RaisedMessage([&] { fw::ExecuteScript(script, VariantArray(values)); });
}

// Every test runs with the real runner, whatever another test left installed.
class ScriptRunnerTest : public testing::Test {
protected:
    // SetScriptRunner hands back the runner it replaces, as
    // SetScriptRunnerGivesBackTheRunnerItReplaces checks. That runner is kept here so the
    // destructor can put it back.
    ScriptRunnerTest() : previous_(fw::SetScriptRunner(std::make_unique<fw::ProcessScriptRunner>())) {}
    // Because the runner is restored in the destructor, it is put back even when an assertion ends
    // the test early.
    ~ScriptRunnerTest() override { fw::SetScriptRunner(std::move(previous_)); }

    // Each test gets a new fixture object, and so its own temporary directory.
    TempDir temp;

private:
    std::unique_ptr<fw::ScriptRunner> previous_;
};

// The values mix shell metacharacters, command substitution aimed at creating `injected`,
// option-like strings, empty strings, control characters and multibyte text. The test checks that
// the script records exactly these values as one run, and that `injected` was never created, which
// shows that no shell expanded any value.
TEST_F(ScriptRunnerTest, ValuesArriveByteForByte) {
    const RecordingScript script;
    const fs::path injected = temp.Path() / "eingeschleust";
    const std::vector<std::string> values = {
        "Müller & Söhne GmbH",
        "say \"hi\" and 'bye'",
        "a;b; rm -rf x",
        "$(touch " + injected.string() + ")",
        "`touch " + injected.string() + "`",
        "${HOME}",
        "erste Zeile\nzweite Zeile",
        "\r\ttab",
        "-n",
        "--help",
        "",
        "  Leerzeichen  ",
        "*",
        "back\\slash",
        "12,50 €",
        "◊😀",
        "",
    };
    fw::ExecuteScript(BookingScript(), VariantArray(values));
    // The expected vector holds a single Booking made of all the values: one run, with every value
    // as its own argument.
    EXPECT_EQ(script.Bookings(), std::vector<Booking>{values});
    EXPECT_FALSE(fs::exists(injected));
}

TEST_F(ScriptRunnerTest, AnEmptyListRunsTheScriptWithoutArguments) {
    const RecordingScript script;
    fw::ExecuteScript(BookingScript(), VariantArray({}));
    // `{{}}` is one Booking with no fields: the script still runs once, with no arguments.
    EXPECT_EQ(script.Bookings(), (std::vector<Booking>{{}}));
}

TEST_F(ScriptRunnerTest, TheScriptInheritsTheEnvironment) {
    // The shell text replaces the positional parameters with the variable's value, so the one
    // recorded value can only come from the environment the script inherited.
    const RecordingScript script("set -- \"$VELMORA_TEST_WERT\"\n");
    setenv("VELMORA_TEST_WERT", "geerbt ä", 1);
    fw::ExecuteScript(BookingScript(), VariantArray({}));
    // The variable is removed before the check so that it does not leak into later tests, even if
    // the check fails.
    unsetenv("VELMORA_TEST_WERT");
    EXPECT_EQ(script.Bookings(), (std::vector<Booking>{{"geerbt ä"}}));
}

TEST_F(ScriptRunnerTest, WaitsForTheScriptToEnd) {
    // The script sleeps before it records anything. If ExecuteScript returned before the script
    // ended, the bookings would still be empty at the check.
    const RecordingScript script("sleep 0.3\n");
    fw::ExecuteScript(BookingScript(), VariantArray({"1"}));
    EXPECT_EQ(script.Bookings(), (std::vector<Booking>{{"1"}}));
}

// Each case either builds a file at `path` or leaves it missing. The message must contain the
// case's phrase and the full path.
TEST_F(ScriptRunnerTest, FailuresNameTheScriptAndWhatWentWrong) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"missing", [](const fs::path&) {}, "ist nicht vorhanden."},
        {"not executable",
         [](const fs::path& path) {
             testsupport::WriteExecutable(path, "exit 0\n");
             // All execute bits are left off, so the file cannot be run even though it exists and
             // can be read.
             fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                       fs::perms::others_read);
         },
         "nicht ausführbar"},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "nicht ausführbar"},
        {"no program",
         [](const fs::path& path) {
             // The execute bits are set, but the content is neither a `#!` line nor a program
             // format the system knows.
             std::ofstream(path, std::ios::binary) << "\x01\x02 kein Programm";
             fs::permissions(path, fs::perms::owner_all);
         },
         "kein ausführbares Programm"},
        {"a missing interpreter",
         [](const fs::path& path) {
             // The `#!` line names an interpreter path that does not exist, so the failure
             // concerns the interpreter and not the script file itself.
             std::ofstream(path, std::ios::binary) << "#!/gibt/es/nicht\n";
             fs::permissions(path, fs::perms::owner_all);
         },
         "Programm, das nicht vorhanden ist"},
        {"exit status 3", [](const fs::path& path) { testsupport::WriteExecutable(path, "exit 3\n"); }, "Status 3"},
        {"killed", [](const fs::path& path) { testsupport::WriteExecutable(path, "kill -9 $$\n"); }, "Signal 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name contains a blank, so the path check also shows that a path with a space is
        // reported whole.
        const fs::path path = temp.Path() / ("Buchung " + c.name + ".scpt");
        c.make(path);
        const std::string message = FailureOf(Item(path));
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    }
}

// A C argument string ends at its first NUL, so such a value cannot be passed intact. Nothing is
// recorded even though the first value is fine, which shows the refusal comes before the script
// starts.
TEST_F(ScriptRunnerTest, AValueWithANulCharacterIsRefusedBeforeTheScriptRuns) {
    const RecordingScript script;
    const std::string message = FailureOf(BookingScript(), {"gut", std::string("a\0b", 3)});
    EXPECT_NE(message.find(testsupport::BookingScriptPath().string()), std::string::npos) << message;
    EXPECT_TRUE(script.Bookings().empty());
}

// A line of an export may run to megabytes; no program argument can hold that much.
TEST_F(ScriptRunnerTest, AValueTooLongForAnArgumentIsReportedAsSuch) {
    const RecordingScript script;
    // 10 << 20 is 10,485,760 bytes.
    const std::string message = FailureOf(BookingScript(), {"gut", std::string(10 << 20, 'x')});
    EXPECT_NE(message.find("zu lang"), std::string::npos) << message;
    EXPECT_NE(message.find(testsupport::BookingScriptPath().string()), std::string::npos) << message;
    EXPECT_TRUE(script.Bookings().empty());
}

// A null script or a null value array raises NilObjectException, and in neither case does the
// script run.
TEST_F(ScriptRunnerTest, NilScriptOrValuesRaiseNilObject) {
    const RecordingScript script;
    EXPECT_THROW(fw::ExecuteScript(nullptr, VariantArray({"1"})), fw::NilObjectException);
    EXPECT_THROW(fw::ExecuteScript(BookingScript(), nullptr), fw::NilObjectException);
    EXPECT_TRUE(script.Bookings().empty());
}

// Counts the calls to Run and starts no process.
class CountingRunner : public fw::ScriptRunner {
public:
    void Run(const fw::FolderItem&, const fw::Array<fw::Variant>&) override { ++runs; }
    int runs = 0;
};

TEST_F(ScriptRunnerTest, SetScriptRunnerGivesBackTheRunnerItReplaces) {
    auto counting = std::make_unique<CountingRunner>();
    CountingRunner* const installed = counting.get();
    const auto real = fw::SetScriptRunner(std::move(counting));
    ASSERT_NE(dynamic_cast<fw::ProcessScriptRunner*>(real.get()), nullptr);

    // "fehlt" does not exist, so the process runner would raise here. A count of 1 with no
    // exception shows that ExecuteScript hands the call to whichever runner is installed.
    fw::ExecuteScript(Item(temp.Path() / "fehlt"), VariantArray({}));
    EXPECT_EQ(installed->runs, 1);

    // With no runner installed, ExecuteScript raises NilObjectException. The fixture's destructor
    // later restores the runner it saved at construction.
    const auto replaced = fw::SetScriptRunner(nullptr);
    EXPECT_EQ(replaced.get(), installed);
    EXPECT_THROW(fw::ExecuteScript(BookingScript(), VariantArray({})), fw::NilObjectException);
}

// While it lives, this process reads `text` from a pipe as its standard input, as an
// application started from a terminal would read what is typed there.
class PipedStandardInput {
public:
    // The original standard input is duplicated first so that the destructor can restore it. The
    // text is written into the pipe before anyone reads it, so it must fit the pipe's buffer or
    // the write blocks.
    explicit PipedStandardInput(const std::string& text) : saved_(dup(STDIN_FILENO)) {
        int ends[2];
        if (pipe(ends) != 0 || write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            ADD_FAILURE() << "no pipe for the input";
        }
        // Closing the write end means that, once the text is consumed, a reader gets end of file
        // instead of waiting.
        close(ends[1]);
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
    }
    ~PipedStandardInput() {
        // Puts the original standard input back and closes the duplicate taken in the constructor.
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    PipedStandardInput(const PipedStandardInput&) = delete;
    PipedStandardInput& operator=(const PipedStandardInput&) = delete;

private:
    int saved_;
};

TEST_F(ScriptRunnerTest, TheScriptReadsNothingOfTheApplicationsInput) {
    const fs::path heard = temp.Path() / "gelesen";
    // The script writes the target of its descriptor 0, followed by either the line it reads or
    // "Ende", into `heard`. The expected "/dev/null" and "Ende" show that the script's input is
    // /dev/null and that the "ja" in the pipe stays unread. The check reads `/proc`, so it needs a
    // system that provides it.
    const RecordingScript script("{ readlink /proc/$$/fd/0; if read -r answer; then echo \"$answer\"; else echo Ende; fi; }"
                                 " > '" + heard.string() + "'\n");
    const PipedStandardInput input("ja\n");
    fw::ExecuteScript(BookingScript(), VariantArray({"1"}));
    EXPECT_EQ(testsupport::ReadFile(heard), "/dev/null\nEnde\n");
    EXPECT_EQ(script.Bookings(), (std::vector<Booking>{{"1"}}));
}

}  // namespace
