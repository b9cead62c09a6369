/*
 * Writes through POSIX descriptors, turning the first failed step into a message built from errno.
 */
#include "engine/core/file_write.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

bool writeAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write only moves the offset: 300 of 1000 bytes taken leaves 700 for the next
        // round.
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string writeWholeFile(const std::string& path, std::string_view contents) {
    auto failure = [&] { return "cannot write \"" + path + "\": " + std::strerror(errno); };
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure();
    std::string error;
    if (!writeAll(fd, contents)) error = failure();
    // The descriptor is closed even after a failed write, whose earlier message is kept.
    if (::close(fd) != 0 && error.empty()) error = failure();
    return error;
}

}  // namespace engine
