/*
 * Finds and creates the user's data folder and reads and replaces files in it, reporting failures
 * as text instead of exceptions. A caller normally gets a path from defaultPath(), passes it to
 * ensure(), and then uses read() and writeAtomically() on files inside. Writing goes through a
 * temporary file next to the target, and removeTemporaries() recognises leftovers by the same
 * naming pattern, so the two must change together.
 */
#include "engine/platform/data_folder.h"

#include "engine/core/file_write.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Must be called straight after the failing call, since later calls may overwrite errno.
std::string errnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// An empty HOME counts as unset; the user database is asked next.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".".
std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string DataFolder::defaultPath() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + kGameFolder;
    std::string home = homeFolder();
    if (home.empty()) return {};
    return home + "/.local/share/" + kGameFolder;
}

// Works upwards by recursion: for "/a/b/c" with only "/a" present, it makes "/a/b" first and then
// "c". The first error on the way stops it and is returned unchanged.
std::string DataFolder::ensure(const std::string& path) {
    if (path.empty()) return "no data folder is known";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return {};
        return path + " is not a folder";
    }
    std::string parent = parentOf(path);
    if (parent != path && parent != "/" && parent != ".") {
        if (std::string e = ensure(parent); !e.empty()) return e;
    }
    // EEXIST is accepted because another process may create the folder between the stat and this
    // call.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return errnoText("cannot create", path);
    return {};
}

// The order matters: data is written, flushed and closed before the rename, so `path` never names
// a file whose contents have not been flushed. The temporary file sits in the same folder because
// rename cannot cross file systems.
std::string DataFolder::writeAtomically(const std::string& path, const std::string& contents) {
    // A name of its own: two copies of the game writing at once never share a temporary file.
    std::string temp = path + kTemporaryMark + "XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errnoText("cannot write", temp);
    std::string error;
    if (!writeAll(fd, contents)) error = errnoText("cannot write", temp);
    else if (::fsync(fd) != 0) error = errnoText("cannot flush", temp);
    // Closed even after a failure, but an earlier error text is kept because it names the first
    // cause.
    if (::close(fd) != 0 && error.empty()) error = errnoText("cannot close", temp);
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) error = errnoText("cannot replace", path);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    // The rename itself must reach the disk too.
    int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::vector<std::string> DataFolder::removeTemporaries(const std::string& path) {
    std::vector<std::string> removed;
    const std::string folder = parentOf(path);
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string older = name + ".tmp";  // the single name earlier versions used
    const std::string mark = name + kTemporaryMark;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return removed;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view file = entry->d_name;
        // The exact length keeps other files out: for "save", "save.tmp-ab12CD" has 9 + 6
        // characters and matches, while "save.tmp-backup1" does not.
        bool temporary = file == older || (file.size() == mark.size() + 6 && file.substr(0, mark.size()) == mark);
        if (temporary && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) removed.push_back(folder + "/" + entry->d_name);
    }
    ::closedir(dir);
    return removed;
}

bool DataFolder::read(const std::string& path, std::string& contents, std::string& error, size_t maxBytes) {
    contents.clear();
    error.clear();
    // Only a regular file is opened: opening a named pipe or a device can block for ever or
    // act on the device. The check is made again on the open file, in case it was swapped.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // A missing file leaves `error` empty, which lets callers tell a first start from a real
        // failure.
        if (errno != ENOENT) error = errnoText("cannot read", path);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + " is " + kindOf(st.st_mode) + ", not a file";
        return false;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errnoText("cannot read", path);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + " is " + kindOf(st.st_mode) + ", not a file";
        ::close(fd);
        return false;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errnoText("cannot read", path);
            break;
        }
        if (n == 0) break;
        // Tested before appending, so `contents` never exceeds the limit; a file of exactly
        // `maxBytes` passes. After a failure the bytes read so far remain, so go by the return
        // value.
        if (contents.size() + static_cast<size_t>(n) > maxBytes) {
            error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        contents.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return error.empty();
}

}  // namespace engine
