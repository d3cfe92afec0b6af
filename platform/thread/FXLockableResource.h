#pragma once
// Base of lockable resources that record the thread holding them.

#include <cstdint>

class FXLockableResource {
public:
    FXLockableResource() = default;
    virtual ~FXLockableResource() = default;
    FXLockableResource(const FXLockableResource&) = delete;
    FXLockableResource& operator=(const FXLockableResource&) = delete;

    virtual bool TryLock() = 0;
    // Waits at most `milliseconds`.
    virtual bool TryLockFor(long milliseconds) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    // Low 32 bits of the holding thread's id, 0 when nobody holds it.
    uint32_t GetLockOwner() const { return m_owner; }
    void SetLockOwner();
    void ClearLockOwner() { m_owner = 0; }

private:
    uint32_t m_owner = 0;
};
