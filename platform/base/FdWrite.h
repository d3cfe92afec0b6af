#pragma once
// Writing a whole buffer to an open file descriptor.

#include <cstddef>

// Writes `length` bytes of `data` to `fd`, again after an interrupted or
// short write; answers how many were written: fewer than `length` when a
// write failed (errno says why; EIO when it wrote nothing without an error).
size_t writeAll(int fd, const void* data, size_t length);
