#pragma once
// An owned array buffer: the storage behind the base library's strings.

#include <cstdint>
#include <utility>

template <class T>
class CAutoMemory {
public:
    CAutoMemory() = default;
    // Takes a buffer of `count` elements allocated with new[]; `owns` decides
    // whether the destructor frees it.
    CAutoMemory(T* buffer, uint64_t count, bool owns)
        : m_capacity(count), m_buffer(buffer), m_size(count), m_owns(owns) {}
    CAutoMemory(const CAutoMemory&) = delete;
    CAutoMemory& operator=(const CAutoMemory&) = delete;
    CAutoMemory(CAutoMemory&& other) noexcept { *this = std::move(other); }
    CAutoMemory& operator=(CAutoMemory&& other) noexcept {
        if (this != &other) {
            if (m_owns) Release();
            m_capacity = std::exchange(other.m_capacity, 0);
            m_buffer = std::exchange(other.m_buffer, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_owns = std::exchange(other.m_owns, false);
        }
        return *this;
    }
    ~CAutoMemory() {
        if (m_owns) Release();
    }

    // Frees the buffer and forgets its sizes.
    void Release() {
        delete[] m_buffer;
        m_buffer = nullptr;
        m_capacity = 0;
        m_size = 0;
    }

    // Replaces the buffer with a new owned one of `count` value-initialised elements.
    T* Allocate(uint64_t count) {
        if (m_owns) Release();
        m_buffer = new T[count]();
        m_capacity = count;
        m_size = count;
        m_owns = true;
        return m_buffer;
    }

    const T* Ptr_const() const { return m_size != 0 ? m_buffer : nullptr; }
    T* Ptr() { return m_size != 0 ? m_buffer : nullptr; }
    uint64_t Size() const { return m_size; }
    bool Owns() const { return m_owns; }

private:
    uint64_t m_capacity = 0;
    T* m_buffer = nullptr;
    uint64_t m_size = 0;
    bool m_owns = false;
};
