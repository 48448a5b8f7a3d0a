/*
 * Makes reads of one file fail after a set number by answering fanotify permission events. The
 * constructor marks the file for FAN_ACCESS_PERM and starts a thread that polls both the listener
 * and a stop pipe. Each batch of events read off the listener is answered in turn: allowed while
 * the allowed count is under the limit, denied after that. The counts are atomics, read from the
 * test thread through ReadsAllowed and ReadsRefused. The destructor closes the pipe's write end to
 * wake the thread, joins it, and then closes the descriptors.
 */
#include "tests/support/FileFailingPartWay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace testsupport {

FileFailingPartWay::FileFailingPartWay(const std::filesystem::path& path, int allowedReads)
    : allowedReads_(allowedReads) {
    listener_ = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
    // If any step fails, unavailable_ is set and no thread starts, so the destructor only closes
    // the descriptors that were opened. errno comes from whichever step failed.
    if (listener_ < 0 || fanotify_mark(listener_, FAN_MARK_ADD, FAN_ACCESS_PERM, AT_FDCWD, path.c_str()) != 0 ||
        pipe2(stop_, O_CLOEXEC) != 0) {
        unavailable_ = std::string("no fanotify listener on the file: ") + std::strerror(errno) +
                       " (it takes CAP_SYS_ADMIN)";
        return;
    }
    answering_ = std::thread([this] { AnswerReads(); });
}

FileFailingPartWay::~FileFailingPartWay() {
    if (answering_.joinable()) {
        // Closing the write end makes the read end report POLLHUP, which ends AnswerReads.
        // stop_[1] is set to -1 after the join so the loop below does not close it a second time.
        close(stop_[1]);
        answering_.join();
        stop_[1] = -1;
    }
    for (const int descriptor : {listener_, stop_[0], stop_[1]}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void FileFailingPartWay::AnswerReads() {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[1].revents != 0) return;
        if (watched[0].revents != 0 && !AnswerPendingReads()) return;
    }
}

bool FileFailingPartWay::AnswerPendingReads() {
    alignas(fanotify_event_metadata) char buffer[4096];
    const ssize_t length = read(listener_, buffer, sizeof buffer);
    if (length <= 0) return errno == EINTR || errno == EAGAIN;
    auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
    for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
        // With allowedReads 1, the first event is allowed and every later one is denied and
        // counted in refused_.
        const bool allow = allowed_ < allowedReads_;
        ++(allow ? allowed_ : refused_);
        const fanotify_response response{event->fd, allow ? std::uint32_t{FAN_ALLOW} : std::uint32_t{FAN_DENY}};
        (void)!write(listener_, &response, sizeof response);
        close(event->fd);
    }
    return true;
}

}  // namespace testsupport
