#pragma once
// A recursive mutex known by name to every process of the host.

#include <memory>
#include <string>

class KzNamedMutex {
public:
    explicit KzNamedMutex(const std::string& name);
    ~KzNamedMutex();
    KzNamedMutex(const KzNamedMutex&) = delete;
    KzNamedMutex& operator=(const KzNamedMutex&) = delete;

    void lock();
    // True when the mutex was had within `milliseconds`.
    bool lock(long milliseconds);
    void unlock();
    // Levels this process holds.
    int getLockCnt() const { return m_lockCount; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_lockCount = 0;
};
