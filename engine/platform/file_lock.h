#pragma once
// An advisory lock (flock) on a lock file, so that copies of the game sharing one folder take
// turns: while one holds it, the others wait for it a short time and then give up. Released
// when the object goes (or the process ends, however it ends).

#include <chrono>
#include <string>

namespace engine {

class FileLock {
public:
    // Takes the lock on `path` (made when missing), waiting at most `wait` for another holder.
    // Check held(); when not, error() says why.
    FileLock(const std::string& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another holder kept the lock for the whole wait (the file itself is usable).
    bool busy() const { return busy_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    std::string error_;
};

}  // namespace engine
