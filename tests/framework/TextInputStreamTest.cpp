/*
 * Tests fw::TextInputStream's line reading: which byte sequences end a line, how EndOfFile and
 * ReadLine behave at and past the end, lines that cross the 64 KiB read chunks, very long lines,
 * decoding from the stream's encoding to UTF-8, and read failures. The fixture's Open writes the
 * bytes to a uniquely numbered temporary file and opens it with FolderItem::OpenAsTextFile. Lines
 * reads it the way the import does, calling ReadLine until EndOfFile. FailingAfter builds a stdio
 * FILE through glibc's fopencookie that fails once its bytes are used up. The stream is built
 * directly on that FILE to test ReadError.
 */
#include "framework/core/TextInputStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/FolderItem.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::TempDir;

// Builds the long expected strings of the Mac OS Roman test.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// A file that gives `bytes` and then fails every further read, as a file on a medium that
// goes away while it is read does.
std::FILE* FailingAfter(std::string bytes) {
    struct Source {
        std::string bytes;
        std::size_t at = 0;
    };
    // Value-initialising leaves the write, seek and close members null; only read and close are
    // set below.
    cookie_io_functions_t io{};
    io.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
        auto& source = *static_cast<Source*>(cookie);
        // Once every byte has been handed out, each later call sets errno to EIO and returns -1.
        // Stdio treats -1 as an error, whereas returning 0 would signal an ordinary end of file.
        if (source.at == source.bytes.size()) {
            errno = EIO;
            return -1;
        }
        // Hands out no more than the caller asked for. For example, with 5 bytes left and a
        // request for 4096, 5 bytes are copied and `at` reaches the end.
        const std::size_t count = std::min(size, source.bytes.size() - source.at);
        std::memcpy(buffer, source.bytes.data() + source.at, count);
        source.at += count;
        return static_cast<ssize_t>(count);
    };
    // Frees the Source allocated below once the FILE is closed.
    io.close = [](void* cookie) {
        delete static_cast<Source*>(cookie);
        return 0;
    };
    return fopencookie(new Source{std::move(bytes)}, "r", io);
}

// The same loop as the fixture's Lines, for a stream built directly on a FILE.
std::vector<std::string> AllLines(fw::TextInputStream& stream) {
    std::vector<std::string> lines;
    while (!stream.EndOfFile()) lines.push_back(stream.ReadLine().Bytes());
    return lines;
}

class TextInputStreamTest : public testing::Test {
protected:
    std::shared_ptr<fw::TextInputStream> Open(const std::string& bytes) {
        // Incrementing `files` gives each call its own name, so two streams opened in one test
        // never share a file.
        const auto path = temp.Write("export-" + std::to_string(++files) + ".txt", bytes);
        return fw::FolderItem(path.string()).OpenAsTextFile();
    }

    // Every line, read the way the import reads them: until the end of the file. Whatever
    // the stream's encoding, a line is handed out in UTF-8.
    std::vector<std::string> Lines(const std::string& bytes, fw::TextEncoding encoding = fw::Encodings::UTF8) {
        const auto stream = Open(bytes);
        // A missing stream becomes a visible line, so the comparison fails and shows it rather
        // than dereferencing null.
        if (!stream) return {"<no stream>"};
        stream->SetEncoding(encoding);
        std::vector<std::string> lines;
        while (!stream->EndOfFile()) lines.push_back(stream->ReadLine().Bytes());
        return lines;
    }

    TempDir temp;
    int files = 0;
};

// A lone CR, a lone LF and CR followed by LF each end one line. LF followed by CR, however, is two
// endings: "a\n\rb" gives a, "" and b. A last line without an ending still counts, while a final
// ending adds no empty line. Blanks, tabs and NUL bytes stay inside the line.
TEST_F(TextInputStreamTest, EndsLinesAtCrOrLfOrCrLf) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"\r\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {" x \t\n", {" x \t"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        // The bytes are printed escaped, so a failing case shows its CRs and LFs.
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

// An empty file is at its end before any read, and reading there gives "" and leaves the stream at
// its end.
TEST_F(TextInputStreamTest, AnEmptyFileIsAtItsEndAtOnce) {
    const auto stream = Open("");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->EndOfFile());
    EXPECT_EQ(stream->ReadLine().Bytes(), "");
    EXPECT_TRUE(stream->EndOfFile());
}

TEST_F(TextInputStreamTest, ReadingPastTheEndGivesEmptyLines) {
    const auto stream = Open("eins\nzwei\n");
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->EndOfFile());
    EXPECT_FALSE(stream->EndOfFile());  // asking twice reads nothing away
    EXPECT_EQ(stream->ReadLine().Bytes(), "eins");
    EXPECT_EQ(stream->ReadLine().Bytes(), "zwei");
    EXPECT_TRUE(stream->EndOfFile());
    // Once past the end, each ReadLine gives "" again, without failing.
    EXPECT_EQ(stream->ReadLine().Bytes(), "");
    EXPECT_EQ(stream->ReadLine().Bytes(), "");
    EXPECT_TRUE(stream->EndOfFile());
}

TEST_F(TextInputStreamTest, LineEndsAcrossTheReadChunks) {
    // The stream reads 64 KiB at a time; these put a line end on either side of that edge.
    constexpr std::size_t kChunk = 1 << 16;
    const std::string full(kChunk - 1, 'x');
    struct Case {
        std::string name, bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"CRLF split over the edge", full + "\r\nnext", {full, "next"}},
        {"CRLF split at the end", full + "\r\n", {full}},
        {"CR at the end of the chunk", full + "\rnext", {full, "next"}},
        {"CR as the last byte", full + "\r", {full}},
        {"CR then an empty line", full + "\r\r\nnext", {full, "", "next"}},
        {"CRLF just after the edge", full + "x\r\nnext", {full + "x", "next"}},
        {"LF at the end of the chunk", full + "\nnext", {full, "next"}},
        {"a line over two chunks", "a\n" + full + full + "\nb", {"a", full + full, "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

// A Mac OS Roman line is given room for its UTF-8 as it is read; a line over the edge of
// a chunk gets it only for its first part and must still decode whole.
TEST_F(TextInputStreamTest, MacRomanLinesOverTheChunkEdgeDecodeWhole) {
    constexpr std::size_t kChunk = 1 << 16;
    // After the 2-byte first line, the second line is 65,536 copies of 0x8A plus 2 more bytes. It
    // starts at offset 2, so it crosses the edge of the first chunk. Each of these bytes decodes
    // to more than one UTF-8 byte, so the decoded line is longer than its source bytes. The final
    // 65,536 bytes form a line with no ending.
    const std::string umlauts(kChunk / 2, '\x8A');
    const std::string bytes = "\x9F\r" + umlauts + umlauts + "\xDB\xD7\rx\x8A\n" + std::string(kChunk, '\xA0');
    const std::vector<std::string> expected = {"ü", Repeated("ä", kChunk) + "€◊", "xä", Repeated("†", kChunk)};
    // The comparison uses `==` inside EXPECT_TRUE, so a failure does not print the huge strings.
    EXPECT_TRUE(Lines(bytes, fw::Encodings::MacRoman) == expected);
}

TEST_F(TextInputStreamTest, AVeryLongLineComesBackWhole) {
    std::string line;
    // Appends "Wert i;" pieces until the line reaches at least 10,000,000 bytes. That is many
    // chunks, all before the first line end.
    for (int i = 0; line.size() < 10'000'000; ++i) line += "Wert " + std::to_string(i) + ";";
    const auto lines = Lines(line + "\r\nEnde");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0] == line);
    EXPECT_EQ(lines[1], "Ende");
}

TEST_F(TextInputStreamTest, DecodesTheLinesFromTheStreamsEncoding) {
    const auto stream = Open("Müller\n");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->ReadLine().Bytes(), "Müller") << "a new stream reads UTF-8";
    struct Case {
        std::string name;
        fw::TextEncoding encoding;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"UTF-8", fw::Encodings::UTF8, "Müller\nKöln €\n", {"Müller", "Köln €"}},
        {"Mac OS Roman", fw::Encodings::MacRoman, "M\x9Fller\nK\x9Aln \xDB\n", {"Müller", "Köln €"}},
        {"Mac OS Roman without high bytes", fw::Encodings::MacRoman, "Betrag;12,50\r", {"Betrag;12,50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(c.bytes, c.encoding), c.lines);
    }
}

// The stream ends where reading fails, with the bytes it got before, and tells why it ended.
TEST_F(TextInputStreamTest, AReadErrorEndsTheStreamAndIsTold) {
    // The "after a whole chunk" case fails only after a full 65,536-byte chunk and two more lines
    // have been delivered.
    const std::string chunk(1 << 16, 'x');
    struct Case {
        std::string name, bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"at the first byte", "", {}},
        {"after whole lines", "a\nb\n", {"a", "b"}},
        {"inside a line", "a\nb", {"a", "b"}},
        {"after a whole chunk", chunk + "\nnext\n", {chunk, "next"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::TextInputStream stream(FailingAfter(c.bytes));
        EXPECT_EQ(AllLines(stream), c.lines);
        // The read that follows the last byte fails, so ReadError is set even when every byte was
        // delivered. After that, ReadLine gives "" and the stream stays at its end.
        EXPECT_TRUE(stream.ReadError());
        EXPECT_EQ(stream.ReadLine().Bytes(), "");
        EXPECT_TRUE(stream.EndOfFile());
    }
}

TEST_F(TextInputStreamTest, AFileReadToItsEndHasNoReadError) {
    // The cases are an empty file, a last line without an ending, and exactly two whole chunks of
    // 131,072 bytes. ReadError must be false both before and after reading to the end, so an
    // ordinary end of file is never reported as an error.
    for (const std::string& bytes : {std::string(""), std::string("a\nb"), std::string(1 << 17, 'x')}) {
        const auto stream = Open(bytes);
        ASSERT_NE(stream, nullptr);
        EXPECT_FALSE(stream->ReadError());
        AllLines(*stream);
        EXPECT_FALSE(stream->ReadError());
    }
}

}  // namespace
