#pragma once
// System V shared-memory segments keyed by an IPC key, private to the
// server's user (mode 0600).

#include <cstddef>

class KZSharedMemUtil {
public:
    // Error number for a segment that exists already.
    static constexpr int kAlreadyExists = 183;

    // Creates and maps a new segment of `size` bytes; null with `error`
    // (183 when the key is taken, else errno) on failure.
    char* createSharedMemory(int key, int& handle, int size, int& error);
    // Maps an existing segment; null with `error` on failure. A segment that
    // belongs to another user, or is smaller than `minimumSize`, is refused
    // (EACCES, EINVAL). `handle` (may be null) receives the segment's handle.
    char* getSharedMemory(int key, int& error, int* handle = nullptr, std::size_t minimumSize = 1);
    // Unmaps `address` and removes the segment `handle`; false with `error`.
    bool deleteSharedMemory(char* address, int& error, int handle);
    // Unmaps `address` and leaves the segment in place; false with `error`.
    bool unmapSharedMemory(char* address, int& error);
};
