#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace testsupport {

// While it lives, the file system refuses every read of the file at `path` after the
// first `allowedReads`, as a network share that goes away while a file is read does:
// a fanotify listener answers each read, and a refused one fails with EPERM. Listening
// so takes CAP_SYS_ADMIN; without it nothing is refused, and Unavailable() says why.
class FileFailingPartWay {
public:
    FileFailingPartWay(const std::filesystem::path& path, int allowedReads);
    ~FileFailingPartWay();
    FileFailingPartWay(const FileFailingPartWay&) = delete;
    FileFailingPartWay& operator=(const FileFailingPartWay&) = delete;

    const std::string& Unavailable() const { return unavailable_; }
    int ReadsAllowed() const { return allowed_; }
    int ReadsRefused() const { return refused_; }

private:
    void AnswerReads();
    bool AnswerPendingReads();

    int listener_ = -1;
    int stop_[2] = {-1, -1};
    const int allowedReads_;
    std::atomic<int> allowed_ = 0;
    std::atomic<int> refused_ = 0;
    std::string unavailable_;
    std::thread answering_;
};

}  // namespace testsupport
