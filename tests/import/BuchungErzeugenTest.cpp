/*
 * Tests the main window's buchung_erzeugen. It walks the loaded lines of `zeilen` from the first
 * up to index `anz_zeilen`, gathers tag values into the current transaction, and hands off an
 * eight-field Booking at each line that equals "</transfer_daten>". CapturedBookings records each
 * hand-off, and Send runs a single pass on a new unshown window. The scenario table pins down how
 * each field is derived, what carries over from one transaction to the next, and what is reset.
 * Separate tests cover amount separators, the date used when none can be read, repeated sends, the
 * walked bound, and a missing line array.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "framework/core/Exceptions.h"
#include "tests/support/Capture.h"
#include "tests/support/MainWindowState.h"

namespace {

using testsupport::Booking;
using Lines = std::vector<std::string>;

// Only a line equal to this text closes a transaction; trailing or leading blanks make it close
// nothing.
const std::string kEnde = "</transfer_daten>";

// The booking of a transaction with no tag lines at all, as the first of a send.
Booking Leer(std::string betrag = "") { return {"", betrag, "", "", "Sonstiges", "", "", ""}; }

// Returns a copy with the field at `index` replaced, so nested calls set several fields.
Booking Mit(Booking b, std::size_t index, std::string value) {
    b[index] = std::move(value);
    return b;
}

// A new capture and a new window for each call keep the scenarios from sharing any state.
std::vector<Booking> Send(const Lines& lines) {
    testsupport::CapturedBookings captured;
    auto window = testsupport::UnshownMainWindow();
    testsupport::SetLines(*window, lines);
    window->buchung_erzeugen();
    return captured.Bookings();
}

struct Scenario {
    const char* name;
    Lines lines;
    std::vector<Booking> bookings;
};

// Field order as the scenarios show it: 0 date, 1 amount, 2 and 3 accounts, 4 always "Sonstiges",
// 5 from fremdkontoinhaber, 6 from umsatztext or verwendungszweck (the later line wins), 7 empty.
// The own account goes into field 2 for Abbuchung, Überweisung and Dauerüberweisung, and into
// field 3 for any other kind, including "abbuchung" in lower case. The other account field is
// "Unbekannt". The accounts are fixed when the amount line is read, and if no amount line was read
// they stay empty.
const Scenario kScenarios[] = {
    {"a full outgoing transaction",
     {"<transfer_daten>", "<art>Abbuchung</art>", "<eigenkonto>Girokonto</eigenkonto>",
      "<ausgefuehrt>05.03.2024</ausgefuehrt>", "<betrag_eur>1.234,56</betrag_eur>", "<umsatztext>Miete</umsatztext>",
      "<fremdkontoinhaber>Vermieter GmbH</fremdkontoinhaber>", kEnde},
     {{"05.03.2024", "123456", "Girokonto", "Unbekannt", "Sonstiges", "Vermieter GmbH", "Miete", ""}}},
    {"date, own account and direction carry over; the rest is reset",
     {"<art>Abbuchung</art>", "<eigenkonto>Giro</eigenkonto>", "<ausgefuehrt>1.2.2024</ausgefuehrt>",
      "<betrag_eur>10,00</betrag_eur>", "<umsatztext>erste</umsatztext>", "<fremdkontoinhaber>A</fremdkontoinhaber>",
      kEnde, "<betrag_eur>20,00</betrag_eur>", kEnde},
     {{"01.02.2024", "1000", "Giro", "Unbekannt", "Sonstiges", "A", "erste", ""},
      {"01.02.2024", "2000", "Giro", "Unbekannt", "Sonstiges", "", "", ""}}},
    {"without an amount: empty first, then 0000 with empty accounts",
     {"<eigenkonto>Giro</eigenkonto>", kEnde, "<umsatztext>x</umsatztext>", kEnde},
     {Leer(), Mit(Leer("0000"), 6, "x")}},
    {"no own account before the amount: both accounts unknown",
     {"<betrag_eur>5</betrag_eur>", kEnde}, {Mit(Mit(Mit(Leer(), 1, "5"), 2, "Unbekannt"), 3, "Unbekannt")}},
    {"incoming by default and for other kinds; outgoing for Abbuchung and …berweisung",
     {"<eigenkonto>E</eigenkonto>", "<betrag_eur>1</betrag_eur>", kEnde,
      "<art>Gutschrift</art>", "<betrag_eur>2</betrag_eur>", kEnde,
      "<art>Abbuchung</art>", "<betrag_eur>3</betrag_eur>", kEnde,
      "<art>Dauerüberweisung</art>", "<betrag_eur>4</betrag_eur>", kEnde,
      "<art>Überweisung</art>", "<betrag_eur>5</betrag_eur>", kEnde,
      "<art></art>", "<betrag_eur>6</betrag_eur>", kEnde,
      "<art>abbuchung</art>", "<betrag_eur>7</betrag_eur>", kEnde},
     {{"", "1", "Unbekannt", "E", "Sonstiges", "", "", ""},
      {"", "2", "Unbekannt", "E", "Sonstiges", "", "", ""},
      {"", "3", "E", "Unbekannt", "Sonstiges", "", "", ""},
      {"", "4", "E", "Unbekannt", "Sonstiges", "", "", ""},
      {"", "5", "E", "Unbekannt", "Sonstiges", "", "", ""},
      {"", "6", "Unbekannt", "E", "Sonstiges", "", "", ""},
      {"", "7", "Unbekannt", "E", "Sonstiges", "", "", ""}}},
    {"accounts are fixed when the amount line is read",
     {"<eigenkonto>Alt</eigenkonto>", "<betrag_eur>1</betrag_eur>", "<art>Abbuchung</art>",
      "<eigenkonto>Neu</eigenkonto>", kEnde, "<betrag_eur>2</betrag_eur>", kEnde},
     {{"", "1", "Unbekannt", "Alt", "Sonstiges", "", "", ""}, {"", "2", "Neu", "Unbekannt", "Sonstiges", "", "", ""}}},
    {"the later of the two text lines wins",
     {"<umsatztext>U</umsatztext>", "<verwendungszweck>V</verwendungszweck>", kEnde,
      "<verwendungszweck>V</verwendungszweck>", "<umsatztext>U</umsatztext>", kEnde},
     {Mit(Leer(), 6, "V"), Mit(Leer("0000"), 6, "U")}},
    {"euro amounts keep their digits, without any separator",
     {"<betrag_eur>0,05</betrag_eur>", kEnde, "<betrag_eur>1.234.567,89</betrag_eur>", kEnde,
      "<betrag_eur>7</betrag_eur>", kEnde, "<betrag_eur>-3,50</betrag_eur>", kEnde,
      "<betrag_eur>1,2.3,4.5</betrag_eur>", kEnde},
     {Mit(Mit(Mit(Leer(), 1, "005"), 2, "Unbekannt"), 3, "Unbekannt"),
      Mit(Mit(Mit(Leer(), 1, "123456789"), 2, "Unbekannt"), 3, "Unbekannt"),
      Mit(Mit(Mit(Leer(), 1, "7"), 2, "Unbekannt"), 3, "Unbekannt"),
      Mit(Mit(Mit(Leer(), 1, "-350"), 2, "Unbekannt"), 3, "Unbekannt"),
      Mit(Mit(Mit(Leer(), 1, "12345"), 2, "Unbekannt"), 3, "Unbekannt")}},
    {"DM amounts are converted to whole euro cents, rounded",
     {"<betrag_dm>1.955,83</betrag_dm>", kEnde, "<betrag_dm>100,00</betrag_dm>", kEnde,
      "<betrag_dm>0,00</betrag_dm>", kEnde, "<betrag_dm>1,00</betrag_dm>", kEnde},
     {Mit(Mit(Mit(Leer(), 1, "100000"), 2, "Unbekannt"), 3, "Unbekannt"),
      Mit(Mit(Mit(Leer(), 1, "5113"), 2, "Unbekannt"), 3, "Unbekannt"),
      Mit(Mit(Mit(Leer(), 1, "0"), 2, "Unbekannt"), 3, "Unbekannt"),
      Mit(Mit(Mit(Leer(), 1, "51"), 2, "Unbekannt"), 3, "Unbekannt")}},
    {"day and month get two digits, the year as many as it has",
     {"<ausgefuehrt>1.2.2024</ausgefuehrt>", kEnde, "<ausgefuehrt>2001-12-31</ausgefuehrt>", kEnde,
      "<ausgefuehrt>07.08.99</ausgefuehrt>", kEnde, "<ausgefuehrt>09.10.0005</ausgefuehrt>", kEnde},
     {Mit(Leer(), 0, "01.02.2024"), Mit(Leer("0000"), 0, "31.12.2001"), Mit(Leer("0000"), 0, "07.08.1999"),
      Mit(Leer("0000"), 0, "09.10.5")}},
    {"an unreadable date keeps the date before it",
     {"<ausgefuehrt>15.06.2023</ausgefuehrt>", kEnde, "<ausgefuehrt>31.02.2023</ausgefuehrt>", kEnde},
     {Mit(Leer(), 0, "15.06.2023"), Mit(Leer("0000"), 0, "15.06.2023")}},
    {"text after the closing tag is ignored; without one the rest of the line is the value",
     {"<fremdkontoinhaber>Müller</fremdkontoinhaber> und mehr", "<umsatztext>ohne Ende", kEnde},
     {Mit(Mit(Leer(), 5, "Müller"), 6, "ohne Ende")}},
    {"values are cut at the first closing tag of their own, whatever characters come before",
     {"<fremdkontoinhaber>Zoë Ångström €</fremdkontoinhaber></fremdkontoinhaber>", "<umsatztext>ü</art>é</umsatztext>",
      kEnde, "<eigenkonto>ÄÖÜ</eigenkonto", "<betrag_eur>", kEnde, "<fremdkontoinhaber></fremdkontoinhaber>x", kEnde},
     {Mit(Mit(Leer(), 5, "Zoë Ångström €"), 6, "ü</art>é"),
      {"", "", "Unbekannt", "ÄÖÜ</eigenkonto", "Sonstiges", "", "", ""},
      Leer("0000")}},
    {"a line no longer than its tag matches only when it is the whole tag",
     {"<art", "<", "<a", "<umsatztext>", kEnde}, {Leer()}},
    {"values are kept as written, line feeds and blanks included",
     {"<umsatztext> Zeile 1\nZeile 2 </umsatztext>", kEnde}, {Mit(Leer(), 6, " Zeile 1\nZeile 2 ")}},
    {"a closing line with more text, or indented, closes nothing",
     {"<umsatztext>x</umsatztext>", kEnde + " ", " " + kEnde, "</transfer_daten>x"}, {}},
    {"the last transaction without its closing line is not handed off",
     {"<umsatztext>a</umsatztext>", kEnde, "<umsatztext>b</umsatztext>"}, {Mit(Leer(), 6, "a")}},
    {"lines that match no tag change nothing",
     {"<transfer_daten>", "<unbekannt>x</unbekannt>", "", "Text", "<ART>Abbuchung</ART>", kEnde}, {Leer()}},
    {"the tests after an amount look at the cut amount, not the line",
     {"<betrag_eur><umsatztext>9</betrag_eur>", kEnde},
     {Mit(Mit(Mit(Mit(Leer(), 1, "<umsatztext>9"), 2, "Unbekannt"), 3, "Unbekannt"), 6, "9")}},
    {"an export without transactions hands off nothing", {}, {}},
};

TEST(BuchungErzeugen, HandsOffEachTransactionAtItsClosingLine) {
    for (const auto& s : kScenarios) {
        SCOPED_TRACE(s.name);
        // Each scenario's lines form one send, so date, own account and kind carry from one
        // transaction to the next within that send only.
        EXPECT_EQ(Send(s.lines), s.bookings);
    }
}

// Every "." and "," goes, in euro and DM alike, before a DM amount is converted.
TEST(BuchungErzeugen, AmountsLoseEverySeparatorAtAnySize) {
    struct Case {
        std::string tag, text, booked;
    };
    const Case cases[] = {
        {"betrag_eur", "1.234.567,89", "123456789"},
        {"betrag_dm", "1.234.567,89", "63122454"},
        {"betrag_eur", "12.345.678,90", "1234567890"},
        {"betrag_eur", "999.999,99", "99999999"},
        {"betrag_eur", "1.234,56", "123456"},
        {"betrag_eur", "0,05", "005"},
        {"betrag_eur", "-3,50", "-350"},
        {"betrag_eur", "7", "7"},
        {"betrag_dm", "999.999,99", "51129188"},
        {"betrag_dm", "1.955,83", "100000"},
        {"betrag_dm", "1,00", "51"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag + " " + c.text);
        // The amount line is followed by the closing line, so each case hands off exactly one
        // booking.
        const auto bookings = Send({"<" + c.tag + ">" + c.text + "</" + c.tag + ">", kEnde});
        ASSERT_EQ(bookings.size(), 1u);
        // Euro amounts only lose their separators: "1.234,56" becomes "123456". DM amounts are
        // then converted to rounded euro cents, consistent with 1,95583 DM per euro. For example,
        // "1.955,83" becomes 195583 / 1.95583 = 100000, and "1,00" becomes 100 / 1.95583 = 51.13,
        // which rounds to 51.
        EXPECT_EQ(bookings[0][1], c.booked);
    }
}

// Formats the local date as dd.mm.yyyy, the form the bookings use; the 10 characters fit the
// 16-byte buffer.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%d.%m.%Y", &local);
    return today;
}

// A send across midnight may take either day.
TEST(BuchungErzeugen, FirstDateOfASendWithoutParsableDateIsToday) {
    // Taking the date before and after the send allows for a send that crosses midnight.
    const std::string before = Today();
    const auto bookings = Send({"<ausgefuehrt>gestern</ausgefuehrt>", kEnde});
    const std::string after = Today();
    ASSERT_EQ(bookings.size(), 1u);
    EXPECT_THAT(bookings[0][0], testing::AnyOf(before, after));
}

// Both passes over the same window give the same two bookings, so no state is left over from the
// first pass. The second booking keeps the date but has "0000" as its amount and empty accounts.
// Six lines give 5 both as `anz_zeilen` and as the array's upper bound, so the bound is the last
// index, not a count, and a send leaves it unchanged.
TEST(BuchungErzeugen, EverySendStartsAfreshAndHandsOffTheSameBookings) {
    testsupport::CapturedBookings captured;
    auto window = testsupport::UnshownMainWindow();
    testsupport::SetLines(*window, {"<art>Abbuchung</art>", "<eigenkonto>Giro</eigenkonto>",
                                    "<ausgefuehrt>02.01.2024</ausgefuehrt>", "<betrag_eur>1</betrag_eur>", kEnde,
                                    kEnde});
    window->buchung_erzeugen();
    window->buchung_erzeugen();
    const Booking first{"02.01.2024", "1", "Giro", "Unbekannt", "Sonstiges", "", "", ""};
    const Booking second{"02.01.2024", "0000", "", "", "Sonstiges", "", "", ""};
    EXPECT_EQ(captured.Bookings(), std::vector<Booking>({first, second, first, second}));
    EXPECT_EQ(window->anz_zeilen, 5);
    EXPECT_EQ(window->zeilen->Ubound(), 5);
}

// With no amount line before the closing line, both account fields stay empty even though an own
// account was read.
TEST(BuchungErzeugen, LinesOfSeveralLoadsFormOneStream) {
    // A transaction left open at the end of one file goes on in the next.
    EXPECT_EQ(Send({"<umsatztext>a</umsatztext>", "<eigenkonto>E</eigenkonto>", kEnde}),
              std::vector<Booking>({{"", "", "", "", "Sonstiges", "", "a", ""}}));
}

// A new window has `anz_zeilen` 0 while its array is empty, with an upper bound of -1. Walking to
// index 0 must neither raise nor hand anything off.
TEST(BuchungErzeugen, BoundBeyondTheLoadedLinesHandsOffNothing) {
    testsupport::CapturedBookings captured;
    auto window = testsupport::UnshownMainWindow();
    ASSERT_EQ(window->anz_zeilen, 0);
    ASSERT_EQ(window->zeilen->Ubound(), -1);
    EXPECT_NO_THROW(window->buchung_erzeugen());
    EXPECT_TRUE(captured.Calls().empty());
}

// A bound of 1 walks indices 0 and 1, so two of the three closing lines hand off a booking.
TEST(BuchungErzeugen, OnlyLinesUpToTheBoundAreWalked) {
    testsupport::CapturedBookings captured;
    auto window = testsupport::UnshownMainWindow();
    testsupport::SetLines(*window, {kEnde, kEnde, kEnde});
    window->anz_zeilen = 1;
    window->buchung_erzeugen();
    EXPECT_EQ(captured.Calls().size(), 2u);
}

// With no line array at all, buchung_erzeugen raises NilObjectException.
TEST(BuchungErzeugen, WithoutLineArrayRaisesNilObject) {
    auto window = testsupport::UnshownMainWindow();
    window->zeilen = nullptr;
    EXPECT_THROW(window->buchung_erzeugen(), fw::NilObjectException);
}

}  // namespace
