#pragma once
// Writing whole files with every error seen: short and interrupted writes go on, and a full
// disk or a failed close is reported, never taken for success.

#include <string>
#include <string_view>

namespace engine {

// Writes every byte of `data` to the open file `fd`. False (with errno set) when it could not.
bool writeAll(int fd, std::string_view data);

// Writes `contents` to `path`, made or emptied first. Returns "" or why not, naming the file.
std::string writeWholeFile(const std::string& path, std::string_view contents);

}  // namespace engine
