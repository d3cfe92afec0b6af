#include "platform/base/SharedTextBlock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kFixedLength = 28;

std::string objectName(const std::string& name) { return name.empty() || name[0] != '/' ? "/" + name : name; }

std::string systemError(const char* what, const std::string& name) {
    return std::string(what) + " [" + name + "]: " + std::strerror(errno);
}

}  // namespace

SharedTextBlock::~SharedTextBlock() { remove(); }

bool SharedTextBlock::write(const std::string& name, const std::vector<const std::string*>& texts, std::string& error) {
    remove();
    size_t length = kFixedLength;
    for (const std::string* text : texts)
        if (text) length += text->size() + 1;
    if (length > UINT32_MAX) {
        error = "the texts do not fit a block [" + name + "]";
        return false;
    }
    const std::string object = objectName(name);
    shm_unlink(object.c_str());
    const int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        error = systemError("cannot create the block", name);
        return false;
    }
    void* address = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(length)) == 0)
        address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED) {
        error = systemError("cannot map the block", name);
        close(fd);
        shm_unlink(object.c_str());
        return false;
    }
    close(fd);
    auto* bytes = static_cast<char*>(address);
    const uint32_t word = static_cast<uint32_t>(length);
    std::memcpy(bytes, &word, sizeof word);
    size_t at = sizeof word;
    for (const std::string* text : texts) {
        if (!text) continue;
        std::memcpy(bytes + at, text->data(), text->size());
        at += text->size() + 1;  // the mapping starts zeroed: the NUL is there
    }
    m_name = object;
    m_address = address;
    m_length = length;
    return true;
}

void SharedTextBlock::remove() {
    if (!m_address) return;
    munmap(m_address, m_length);
    shm_unlink(m_name.c_str());
    m_address = nullptr;
}

bool SharedTextBlock::exists(const std::string& name) {
    const int fd = shm_open(objectName(name).c_str(), O_RDONLY, 0);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool SharedTextBlock::read(const std::string& name, const std::vector<std::string*>& slots, std::string& error,
                           long* size) {
    const std::string object = objectName(name);
    const int fd = shm_open(object.c_str(), O_RDONLY, 0);
    if (fd < 0) {
        error = systemError("no block", name);
        return false;
    }
    struct stat status {};
    bool sound = fstat(fd, &status) == 0;
    if (!sound) {
        error = systemError("cannot read the block", name);
    } else if (status.st_uid != geteuid()) {
        error = "the block [" + name + "] belongs to another user";
        sound = false;
    } else if (status.st_size < static_cast<off_t>(sizeof(uint32_t))) {
        error = "the block [" + name + "] is too short";
        sound = false;
    }
    if (size) *size = static_cast<long>(status.st_size);
    void* address = MAP_FAILED;
    const size_t mapped = sound ? static_cast<size_t>(status.st_size) : 0;
    if (sound) address = mmap(nullptr, mapped, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (sound && address == MAP_FAILED) {
        error = systemError("cannot map the block", name);
        sound = false;
    }
    if (sound) {
        const auto* bytes = static_cast<const char*>(address);
        uint32_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        if (word != mapped) {
            error = "the length word of the block [" + name + "] disagrees with its size";
            sound = false;
        } else {
            size_t at = sizeof word;
            for (std::string* slot : slots) {
                if (!slot) continue;
                const size_t left = at < mapped ? mapped - at : 0;
                const size_t length = left ? strnlen(bytes + at, left) : 0;
                slot->assign(bytes + at, length);
                at += length + 1;
            }
        }
        munmap(address, mapped);
    }
    shm_unlink(object.c_str());
    return sound;
}
