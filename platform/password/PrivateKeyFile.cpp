#include "platform/password/PrivateKeyFile.h"

#include "platform/log/EvDebug.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

bool readExactly(int fd, unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    unsigned char extra;
    return read(fd, &extra, 1) == 0;
}

bool writeAll(int fd, const unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool loadPrivateKeyFile(const std::string& directory, const std::string& file, unsigned char* key, std::size_t size,
                        const KeyMaker& make, const char* tag) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            struct stat status {};
            const bool statusOk = fstat(fd, &status) == 0;
            const bool privateFile =
                statusOk && S_ISREG(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
            const bool read = privateFile && readExactly(fd, key, size);
            close(fd);
            if (!privateFile) {
                EvDebug::Error(tag, "Key file %s is not a private file of this user (mode 0600)", file.c_str());
                return false;
            }
            if (!read) {
                OPENSSL_cleanse(key, size);
                EvDebug::Error(tag, "Key file %s does not hold a key of %d bytes", file.c_str(),
                               static_cast<int>(size));
                return false;
            }
            return true;
        }
        if (errno != ENOENT) {
            EvDebug::Error(tag, "Cannot open key file %s: %s", file.c_str(), std::strerror(errno));
            return false;
        }

        if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
            EvDebug::Error(tag, "Cannot create key folder %s: %s", directory.c_str(), std::strerror(errno));
            return false;
        }
        std::string staging = file + ".XXXXXX";
        const int out = mkstemp(staging.data());
        if (out < 0) {
            EvDebug::Error(tag, "Cannot create key file in %s: %s", directory.c_str(), std::strerror(errno));
            return false;
        }
        std::vector<unsigned char> made(size);
        const bool written =
            fchmod(out, 0600) == 0 && make(made.data(), size) && writeAll(out, made.data(), size) && fsync(out) == 0;
        OPENSSL_cleanse(made.data(), made.size());
        close(out);
        const bool linked = written && link(staging.c_str(), file.c_str()) == 0;
        const int linkError = errno;
        unlink(staging.c_str());
        if (!written || (!linked && linkError != EEXIST)) {
            EvDebug::Error(tag, "Cannot write key file %s", file.c_str());
            return false;
        }
        // Read back what is now in place (ours, or another process's).
    }
    return false;
}
