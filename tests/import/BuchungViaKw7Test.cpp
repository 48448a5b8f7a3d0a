/*
 * Tests how buchungViaKw7 hands a booking's values to the bundle's booking script, both when
 * called directly and through a window's buchung_erzeugen. A RecordingScript puts a recording
 * script in place and reads back the bookings it received. WindowWith builds an unshown main
 * window holding the given lines; in these tests each amount line followed by `</transfer_daten>`
 * yields one booking. The cases cover values arriving unchanged, one call per transaction in
 * order, a script replaced during a send, a moved bundle, and a missing or failing script, the
 * last two ending the send with a raised message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "import/buchungViaKw7.h"
#include "tests/support/Bundle.h"
#include "tests/support/MainWindowState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TempDir.h"
#include "tests/support/VariantArray.h"

namespace {

using testsupport::Booking;
using testsupport::BookingScriptPath;
using testsupport::RaisedMessage;
using testsupport::RecordingScript;
using testsupport::VariantArray;

// Returns the shared window so a test can either chain buchung_erzeugen on it or keep it for a
// call inside RaisedMessage.
std::shared_ptr<class Fenster1> WindowWith(const std::vector<std::string>& lines) {
    auto window = testsupport::UnshownMainWindow();
    testsupport::SetLines(*window, lines);
    return window;
}

TEST(BuchungViaKw7, ValuesReachTheScriptByteForByte) {
    testsupport::TempDir dir;
    const RecordingScript script;
    // If any shell expanded this value, a file named injected would appear in dir; the final check
    // that dir stays empty shows that none did.
    const std::string injection = "$(touch " + (dir.Path() / "injected").string() + ")";
    // Quotes, a semicolon, backticks, line feeds, non-ASCII characters and an empty last value
    // must all come back exactly as given.
    const Booking values{"05.03.2024", "say \"hi\"; 'x'", "a;b", injection, "`touch " + (dir.Path() / "b").string() + "`",
                         "Zeile 1\nZeile 2\n", "Müller € ◊", ""};
    buchungViaKw7(VariantArray(values));
    EXPECT_EQ(script.Bookings(), std::vector<Booking>({values}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(BuchungViaKw7, ASendCallsTheScriptOncePerTransactionInFileOrder) {
    const RecordingScript script;
    WindowWith({"<betrag_eur>1</betrag_eur>", "</transfer_daten>", "<betrag_eur>2</betrag_eur>", "</transfer_daten>"})
        ->buchung_erzeugen();
    const auto bookings = script.Bookings();
    ASSERT_EQ(bookings.size(), 2u);
    // Fields the lines do not supply come back as "Unbekannt", "Unbekannt" and "Sonstiges"; the
    // date and the last three stay empty.
    EXPECT_EQ(bookings[0], Booking({"", "1", "Unbekannt", "Unbekannt", "Sonstiges", "", "", ""}));
    EXPECT_EQ(bookings[1], Booking({"", "2", "Unbekannt", "Unbekannt", "Sonstiges", "", "", ""}));
}

TEST(BuchungViaKw7, AScriptReplacedDuringASendRunsForTheNextBooking) {
    const auto next = BookingScriptPath().string() + ".next";
    const auto secondJournal = testsupport::BundleContents() / "journal-second.bin";
    // Removes a journal left by an earlier run, so only this run's booking can be counted.
    std::filesystem::remove(secondJournal);
    // The first script records, then puts a second one in its own place.
    const RecordingScript first("cat > '" + next + "' <<'NEXT'\n#!/bin/sh\n" +
                                RecordingScript::RecordCommand(secondJournal) + "NEXT\nchmod +x '" + next +
                                "'\nmv '" + next + "' '" + BookingScriptPath().string() + "'\n");
    WindowWith({"<betrag_eur>1</betrag_eur>", "</transfer_daten>", "<betrag_eur>2</betrag_eur>", "</transfer_daten>"})
        ->buchung_erzeugen();
    // One booking each for the first and the second script shows that the second booking ran
    // whatever script was at the path by then.
    ASSERT_EQ(first.Bookings().size(), 1u);
    EXPECT_EQ(first.Bookings()[0][1], "1");
    const auto second = testsupport::ReadJournal(secondJournal);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0][1], "2");
}

// What a copy of this program does when the test below starts it: two bookings in a row.
constexpr const char* kTwoBookingsVariable = "VELMORA_TWO_BOOKINGS";

// Registered only inside the copied program, where both calls must reach the script after the
// first call has moved the bundle.
class TwoBookings : public testing::Test {
public:
    void TestBody() override {
        buchungViaKw7(VariantArray({"erste"}));
        buchungViaKw7(VariantArray({"zweite"}));
    }
};

// Only the copy has this test, so an ordinary run does not call whatever script lies in the build's bundle.
const bool twoBookingsRegistered = std::getenv(kTwoBookingsVariable) &&
                                   testing::RegisterTest("MovedBundle", "TwoBookings", nullptr, nullptr, __FILE__,
                                                         __LINE__, []() -> testing::Test* { return new TwoBookings; });

// The copy's first booking moves the bundle the copy runs from; the second must find the
// script in the bundle's new place.
TEST(BuchungViaKw7, ABundleMovedBetweenTwoBookingsStillFindsItsScript) {
    namespace fs = std::filesystem;
    const testsupport::TempDir dir;
    const fs::path before = dir.Path() / "Vorher.app", after = dir.Path() / "Nachher.app";
    const fs::path program = before / "Contents" / "MacOS" / "import_tests";
    fs::create_directories(program.parent_path());
    // Copies the running test program into a Vorher.app/Contents/MacOS layout, so the copy runs
    // from inside a bundle the test can move.
    fs::copy_file(fs::read_symlink("/proc/self/exe"), program);
    const fs::path journal = dir.Path() / "journal.bin";
    // The check that the folder still exists makes only the first booking rename Vorher.app to
    // Nachher.app; the second booking just records.
    testsupport::WriteExecutable(before / "Contents" / "Resources" / "buchungViaKw7.scpt",
                                 RecordingScript::RecordCommand(journal) + "if [ -d '" + before.string() +
                                     "' ]; then mv '" + before.string() + "' '" + after.string() + "'; fi\n");

    // The variable is set for the child only, so it registers MovedBundle.TwoBookings, and the
    // filter runs just that test; status 0 means it passed.
    const std::string command = std::string(kTwoBookingsVariable) + "=1 '" + program.string() +
                                "' --gtest_filter=MovedBundle.TwoBookings";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(after / "Contents" / "MacOS" / "import_tests")) << "the first booking moved the bundle";
    const auto bookings = testsupport::ReadJournal(journal);
    ASSERT_EQ(bookings.size(), 2u);
    EXPECT_EQ(bookings[0], Booking{"erste"});
    EXPECT_EQ(bookings[1], Booking{"zweite"});
}

TEST(BuchungViaKw7, MissingScriptEndsTheSendWithAMessage) {
    // With the script gone, the message must name its path and say it is not there.
    std::filesystem::remove(BookingScriptPath());
    const auto message = RaisedMessage([] { buchungViaKw7(VariantArray(Booking(8))); });
    EXPECT_NE(message.find(BookingScriptPath().string()), std::string::npos) << message;
    EXPECT_NE(message.find("nicht vorhanden"), std::string::npos) << message;
}

TEST(BuchungViaKw7, FailingScriptEndsTheSendAndKeepsWhatWasHandedOver) {
    const auto counter = testsupport::BundleContents() / "calls";
    std::filesystem::remove(counter);
    // Records the first booking, fails on the second.
    const RecordingScript script("echo x >> '" + counter.string() + "'\n[ $(wc -l < '" + counter.string() +
                                 "') -ge 2 ] && exit 3\n");
    auto window = WindowWith({"<betrag_eur>1</betrag_eur>", "</transfer_daten>", "<betrag_eur>2</betrag_eur>",
                              "</transfer_daten>", "<betrag_eur>3</betrag_eur>", "</transfer_daten>"});
    const auto message = RaisedMessage([&] { window->buchung_erzeugen(); });
    // The script's exit status has to appear in the message.
    EXPECT_NE(message.find("Status 3"), std::string::npos) << message;
    const auto bookings = script.Bookings();
    ASSERT_EQ(bookings.size(), 1u);
    EXPECT_EQ(bookings[0][1], "1");
    // Exactly two runs: after the second one fails, the third transaction is never sent.
    EXPECT_EQ(testsupport::ReadFile(counter), "x\nx\n");
}

}  // namespace
