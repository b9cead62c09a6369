#include "engine/platform/data_folder.h"

#include "engine/core/file_write.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string errnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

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
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return errnoText("cannot create", path);
    return {};
}

std::string DataFolder::writeAtomically(const std::string& path, const std::string& contents) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errnoText("cannot write", temp);
    std::string error;
    if (!writeAll(fd, contents)) error = errnoText("cannot write", temp);
    else if (::fsync(fd) != 0) error = errnoText("cannot flush", temp);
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

bool DataFolder::read(const std::string& path, std::string& contents, std::string& error, size_t maxBytes) {
    contents.clear();
    error.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = errnoText("cannot read", path);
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
        contents.append(buffer, static_cast<size_t>(n));
        if (contents.size() > maxBytes) {
            error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
    }
    ::close(fd);
    return error.empty();
}

}  // namespace engine
