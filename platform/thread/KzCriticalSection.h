#pragma once
// Critical section over a handle object, and its scope guard.

#include <mutex>

class KzCriticalSectionH {
public:
    // Answers whether it entered; without `wait` a single attempt.
    bool enter(bool wait);
    void leave();
    bool locked() const { return m_depth > 0; }

private:
    std::recursive_mutex m_mutex;
    int m_depth = 0;
};

class KzCriticalSection {
public:
    KzCriticalSection();
    ~KzCriticalSection();
    KzCriticalSection(const KzCriticalSection&) = delete;
    KzCriticalSection& operator=(const KzCriticalSection&) = delete;

    bool enter(bool wait) { return m_handle->enter(wait); }
    void leave() { m_handle->leave(); }
    bool locked() const { return m_handle->locked(); }

private:
    KzCriticalSectionH* m_handle;
};

// Holds a section (which may be null) from construction to destruction.
class KzCriticalSectionLock {
public:
    explicit KzCriticalSectionLock(KzCriticalSection* section) : m_section(section) {
        if (m_section) m_section->enter(true);
    }
    ~KzCriticalSectionLock() {
        if (m_section) m_section->leave();
    }
    KzCriticalSectionLock(const KzCriticalSectionLock&) = delete;
    KzCriticalSectionLock& operator=(const KzCriticalSectionLock&) = delete;

    void resetCriticalSection(KzCriticalSection* section) {
        if (m_section) m_section->leave();
        m_section = section;
        if (m_section) m_section->enter(true);
    }

private:
    KzCriticalSection* m_section;
};
