// Appends one booking as one record to the journal $HOME/Dorvik-Buchungen.csv; the booking
// script hands its eight values over to it. The record is whole in the journal or not in it
// at all: senders take turns under a lock, a failed write is cut off again, and the signals
// that would end the program are held while it writes.
//
// Started once per booking, so it uses the C library alone, through its C headers: the
// build links it statically against musl where it can (see CMakeLists.txt), which has no
// C++ library beside it.

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kValues = 8;
constexpr int kWritten = 0, kNotWritable = 1, kWrongValueCount = 2, kNoHome = 3;
constexpr char kJournalName[] = "/Dorvik-Buchungen.csv";
constexpr size_t kRoomBefore = 2;

struct Buffer {
    char* bytes;
    size_t size;
};

// A field is the value in double quotes with its inner quotes doubled.
size_t FieldSize(const char* value) {
    size_t size = 2;
    for (const char* c = value; *c; ++c) size += *c == '"' ? 2 : 1;
    return size;
}

char* PutField(char* out, const char* value) {
    *out++ = '"';
    for (const char* c = value; *c; ++c) {
        if (*c == '"') *out++ = '"';
        *out++ = *c;
    }
    *out++ = '"';
    return out;
}

// The whole record, with room before it for what Separation may put there.
Buffer NewRecord(char* const values[]) {
    size_t size = kRoomBefore + kValues;
    for (int i = 0; i < kValues; ++i) size += FieldSize(values[i]);
    char* bytes = static_cast<char*>(malloc(size));
    if (!bytes) return {nullptr, 0};
    char* out = bytes + kRoomBefore;
    for (int i = 0; i < kValues; ++i) {
        out = PutField(out, values[i]);
        *out++ = i + 1 < kValues ? ';' : '\n';
    }
    return {bytes, size};
}

char* JournalPath(const char* home) {
    const size_t homeSize = strlen(home);
    char* path = static_cast<char*>(malloc(homeSize + sizeof kJournalName));
    if (!path) return nullptr;
    memcpy(path, home, homeSize);
    memcpy(path + homeSize, kJournalName, sizeof kJournalName);
    return path;
}

// Ctrl+C, a hang-up, a kill, a stop from the terminal, a closed pipe on stderr or a write
// beyond the file size limit must not end the program half way through a record.
constexpr int kHeldSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE, SIGXFSZ};

void HoldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int number : kHeldSignals) sigaddset(&held, number);
    sigprocmask(SIG_BLOCK, &held, nullptr);
}

bool Lock(int journal) {
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (fcntl(journal, F_SETLKW, &whole) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Counts the double quotes of the journal: an odd number means that a reader of the CSV is
// inside a quoted value at its end.
bool EndsInsideQuotes(int journal, off_t size) {
    char chunk[65536];
    bool inside = false;
    for (off_t at = 0; at < size;) {
        const ssize_t got = pread(journal, chunk, sizeof chunk, at);
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) inside ^= chunk[i] == '"';
        at += got;
    }
    return inside;
}

// What the record must start with so that it is not glued to a record torn by an older
// script or by SIGKILL: such a half is ended, with a closing quote when a reader would
// still be inside its value. A journal opened for writing only cannot tell, and is taken
// as whole; so is one that ends in a line end, which keeps the usual booking cheap.
const char* Separation(int journal, off_t size) {
    char last = '\n';
    if (size == 0 || pread(journal, &last, 1, size - 1) != 1 || last == '\n') return "";
    return EndsInsideQuotes(journal, size) ? "\"\n" : "\n";
}

// Gives the errno of the failure, 0 when every byte is written.
int WriteAll(int journal, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = write(journal, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

int OpenJournal(const char* path) {
    const int flags = O_APPEND | O_CREAT | O_CLOEXEC;
    const int journal = open(path, O_RDWR | flags, 0666);
    return journal >= 0 || errno != EACCES ? journal : open(path, O_WRONLY | flags, 0666);
}

// Appends the record under the lock; on any failure the journal is cut back to the size it
// had, so it is byte for byte as before. Gives the errno of the failure, 0 when written.
int AppendLocked(int journal, const Buffer& record) {
    struct stat before = {};
    if (!Lock(journal) || fstat(journal, &before) != 0) return errno;
    const char* separation = Separation(journal, before.st_size);
    const size_t start = kRoomBefore - strlen(separation);
    memcpy(record.bytes + start, separation, kRoomBefore - start);
    const int error = WriteAll(journal, record.bytes + start, record.size - start);
    if (error != 0 && ftruncate(journal, before.st_size) != 0) {
        // Nothing more can be done (a device cannot be cut back); the write's error is the one to tell.
    }
    return error;
}

int Append(const char* path, const Buffer& record) {
    const int journal = OpenJournal(path);
    if (journal < 0) return errno;
    const int error = AppendLocked(journal, record);
    // Closing lets the next sender in.
    return close(journal) != 0 && error == 0 ? errno : error;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc - 1 != kValues) {
        dprintf(STDERR_FILENO, "buchungViaKw7: %d Werte erwartet, %d erhalten\n", kValues, argc - 1);
        return kWrongValueCount;
    }
    const char* home = getenv("HOME");
    if (!home || !*home) {
        dprintf(STDERR_FILENO, "buchungViaKw7: HOME ist nicht gesetzt\n");
        return kNoHome;
    }
    const Buffer record = NewRecord(argv + 1);
    char* path = JournalPath(home);
    int error = ENOMEM;
    if (record.bytes && path) {
        HoldSignals();
        error = Append(path, record);
    }
    if (error != 0) {
        dprintf(STDERR_FILENO, "buchungViaKw7: %s%s kann nicht geschrieben werden: %s\n", home, kJournalName,
                strerror(error));
    }
    free(path);
    free(record.bytes);
    // The signals stay held to the end, so the status always tells whether the record is in.
    return error == 0 ? kWritten : kNotWritable;
}
