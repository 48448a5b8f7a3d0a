/*
 * Tests the window's Laden, which reads the file chosen in f and appends one entry per line to
 * zeilen, keeping anz_zeilen at the last index. The fixture gives each test a temporary folder, an
 * unshown main window and a capture of shown messages; Load sets f and then calls Laden. A table
 * of cases covers line ends, trimming and character conversion. Other tests check that loads
 * append, that a missing file is shown as a message, and that an unreadable file raises
 * fw::RuntimeException; in none of these failure cases do the entries change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/Exceptions.h"
#include "tests/support/Capture.h"
#include "tests/support/FileFailingPartWay.h"
#include "tests/support/MainWindowState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TempDir.h"
#include "tests/support/WithoutReadOverride.h"

namespace {

using testsupport::Lines;
using Entries = std::vector<std::string>;

class LadenTest : public testing::Test {
protected:
    // Chooses the file and loads it, as the window's command does.
    void Load(const std::filesystem::path& path) {
        window->f = std::make_shared<fw::FolderItem>(fw::String(path.string()));
        window->Laden();
    }
    void LoadBytes(const std::string& bytes) { Load(dir.Write("export.xml", bytes)); }

    testsupport::TempDir dir;
    std::shared_ptr<class Fenster1> window = testsupport::UnshownMainWindow();
    testsupport::CapturedMessages messages;
};

struct LineCase {
    const char* name;
    std::string bytes;
    Entries entries;
};

// The last case puts its CR as byte 65536 and its LF as byte 65537, so the pair straddles a
// 65536-byte boundary.
const LineCase kLineCases[] = {
    {"CR line ends, as a Mac writes them", "a\rb\rc", {"a", "b", "c"}},
    {"LF with a final line end", "a\nb\n", {"a", "b"}},
    {"CRLF", "a\r\nb\r\n", {"a", "b"}},
    {"mixed line ends", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    {"empty file still makes one pass", "", {""}},
    {"only line ends", "\r\n\r\n\n", {"", "", ""}},
    {"white space only becomes an empty entry", "  \t \nx", {"", "x"}},
    {"trimmed at both ends, inner blanks kept", "  <art>Ab buchung</art> \t", {"<art>Ab buchung</art>"}},
    {"no-break space 0xCA counts as white space", "\xCAx\xCA", {"x"}},
    {"German letters and euro from Mac OS Roman", "\x8A\x9A\x9F\x80\x85\x86\xA7\xDB", {"äöüÄÖÜß€"}},
    {"several lozenges become line feeds", "a\xD7" "b\xD7" "c", {"a\nb\nc"}},
    {"lozenges at the start and end stay as line feeds", "\xD7x\xD7", {"\nx\n"}},
    {"lozenge after trimming keeps the blanks beside it", "  \xD7 x \xD7  ", {"\n x \n"}},
    {"a line of nothing but lozenges", "\xD7\xD7\xD7", {"\n\n\n"}},
    {"a CRLF split across two read chunks is one line end",
     std::string(65535, 'x') + "\r\ny", {std::string(65535, 'x'), "y"}},
};

TEST_F(LadenTest, TurnsEveryLineIntoOneEntry) {
    for (const auto& c : kLineCases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh window, because loads append to what is already there.
        window = testsupport::UnshownMainWindow();
        LoadBytes(c.bytes);
        EXPECT_EQ(Lines(*window), c.entries);
        // anz_zeilen is one less than the entry count, so an empty file, which gives one empty
        // entry, leaves it at 0.
        EXPECT_EQ(window->anz_zeilen, static_cast<int>(c.entries.size()) - 1);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LadenTest, UTF8FileIsReadAsMacRomanAndNoEntryHoldsALozenge) {
    // "ä" in UTF-8 is 0xC3 0xA4, which Mac OS Roman reads as "√§"; a BOM as "Ôªø".
    LoadBytes("\xEF\xBB\xBF\xC3\xA4\xE2\x97\x8A");
    // All these bytes stay in a single entry: none of them is read as a line end.
    EXPECT_EQ(Lines(*window), Entries({"Ôªø√§‚óä"}));
}

TEST_F(LadenTest, LaterLoadsAppendAfterEarlierOnes) {
    const auto a = dir.Write("a.xml", "a1\ra2");
    const auto b = dir.Write("b.xml", "b1");
    Load(a);
    Load(b);
    Load(a);
    // Loading the same file twice appends its lines twice.
    EXPECT_EQ(Lines(*window), Entries({"a1", "a2", "b1", "a1", "a2"}));
    // Five entries give a last index of 4.
    EXPECT_EQ(window->anz_zeilen, 4);
}

TEST_F(LadenTest, MissingFileIsReportedAndChangesNothing) {
    LoadBytes("x\ry");
    const auto missing = dir.Path() / "weg.xml";
    Load(missing);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Datei " + missing.string() + " ist nicht vorhanden");
    EXPECT_EQ(Lines(*window), Entries({"x", "y"}));
    EXPECT_EQ(window->anz_zeilen, 1);
}

TEST_F(LadenTest, MissingFileBeforeAnyLoadKeepsTheInitialState) {
    Load(dir.Path() / "weg.xml");
    // An Ubound of -1 means zeilen is empty, yet anz_zeilen reads 0 as it does after a one-line
    // file.
    EXPECT_EQ(window->zeilen->Ubound(), -1);
    EXPECT_EQ(window->anz_zeilen, 0);
}

TEST_F(LadenTest, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    LoadBytes("x\ry");
    const auto folder = dir.Path() / "ordner";
    std::filesystem::create_directory(folder);
    const auto locked = dir.Write("gesperrt.xml", "z");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const testsupport::WithoutReadOverride asUser;
    // The memory of this process opens as a file, but its reading fails from the first byte.
    for (const auto& path : {folder, locked, std::filesystem::path("/proc/self/mem")}) {
        SCOPED_TRACE(path.string());
        try {
            Load(path);
            ADD_FAILURE() << "it was loaded";
        } catch (const fw::RuntimeException& e) {
            EXPECT_EQ(e.Message().Bytes(), "Datei " + path.string() + " kann nicht gelesen werden");
        }
        EXPECT_EQ(Lines(*window), Entries({"x", "y"}));
        EXPECT_EQ(window->anz_zeilen, 1);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// The first read gives a whole chunk of lines, which the load has taken before the
// second one fails.
TEST_F(LadenTest, AFileWhoseReadingFailsPartWayIsReportedAndAddsNoLine) {
    LoadBytes("x\ry");
    // Each transaction is three CR-ended lines; repeating it past 200,000 bytes makes the file
    // larger than a single read.
    const std::string transaction = "<transfer_daten>\r<betrag_eur>1,00</betrag_eur>\r</transfer_daten>\r";
    std::string transactions;
    while (transactions.size() < 200'000) transactions += transaction;
    const auto path = dir.Write("abgebrochen.xml", transactions);
    const testsupport::FileFailingPartWay failing(path, 1);
    // Where the failing reads cannot be arranged, the test is skipped rather than failed.
    if (!failing.Unavailable().empty()) GTEST_SKIP() << failing.Unavailable();
    EXPECT_EQ(testsupport::RaisedMessage([&] { Load(path); }), "Datei " + path.string() + " kann nicht gelesen werden");
    EXPECT_EQ(failing.ReadsAllowed(), 1);
    EXPECT_GE(failing.ReadsRefused(), 1);
    // The lines from the chunk that was read successfully are not added either.
    EXPECT_EQ(Lines(*window), Entries({"x", "y"}));
    EXPECT_EQ(window->anz_zeilen, 1);
    EXPECT_TRUE(messages.Texts().empty());
}

// f was never set, so Laden has no file to open.
TEST_F(LadenTest, WithoutAChosenFileRaisesNilObject) {
    EXPECT_THROW(window->Laden(), fw::NilObjectException);
}

}  // namespace
