#include "engine/platform/file_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {
// flock cannot wait for a limited time, so a busy lock is tried again at this pace.
constexpr auto kRetryPause = std::chrono::milliseconds(5);
}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
    // Read-write and non-blocking, so a named pipe in its place cannot stall the open.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        error_ = "cannot use the lock file " + path + ": " + std::strerror(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "the lock file " + path + " is not a regular file";
        ::close(fd);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            error_ = "cannot lock " + path + ": " + std::strerror(errno);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            busy_ = true;
            error_ = "another copy of the game has held " + path + " for over " + std::to_string(wait.count()) + " ms";
            break;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    ::close(fd);
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
