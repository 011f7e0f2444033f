// Writing a whole buffer to a file descriptor (a file or a pipe), through short writes and
// interruptions.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace plat {

// False when a write fails; errno then says why (EPIPE: the reader is gone).
inline bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace plat
