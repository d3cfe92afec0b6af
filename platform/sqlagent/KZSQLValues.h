#pragma once
// Small value records of the SQL agent support library: a credential, stream
// settings, the agent type, the data source, flag words and debug settings.

#include "platform/event/KZLastError.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <string>

// The SQL login and the Windows user of an instance are one credential.
class KZSQLUserAndPassword {
public:
    KZSQLUserAndPassword() = default;
    KZSQLUserAndPassword(const KZSQLUserAndPassword&) = default;
    KZSQLUserAndPassword& operator=(const KZSQLUserAndPassword&) = default;
    // The password does not outlive its holder.
    ~KZSQLUserAndPassword() { OPENSSL_cleanse(m_password.data(), m_password.size()); }

    const std::string& sqlUser() const { return m_user; }
    const std::string& sqlPassword() const { return m_password; }
    void setSqlUser(const std::string& user) { m_user = user; }
    void setSqlPassword(const std::string& password) { m_password = password; }

private:
    std::string m_user;
    std::string m_password;
};

// The stream settings of a database or of a file subclient.
class KZSQLStreams {
public:
    unsigned long streams() const { return m_streams; }
    unsigned long maxStreams() const { return m_maxStreams; }
    unsigned long logStreams() const { return m_logStreams; }
    void setStreams(unsigned long streams) { m_streams = streams; }
    void setMaxStreams(unsigned long streams) { m_maxStreams = streams; }
    void setLogStreams(unsigned long streams) { m_logStreams = streams; }

private:
    unsigned long m_streams = 0;
    unsigned long m_maxStreams = 0;
    unsigned long m_logStreams = 0;
};

class KZSQLAppType {
public:
    static constexpr unsigned long kSql2000 = 16;

    unsigned long sqlAppType() const { return m_type; }
    void setSqlAppType(unsigned long type) { m_type = type; }
    void setSql2000AppType() { setSqlAppType(kSql2000); }

private:
    unsigned long m_type = 0;
};

class KZSQLServerDSN {
public:
    KZSQLAppType& setSqlAppType() { return m_appType; }
    const KZSQLAppType& sqlAppType() const { return m_appType; }

private:
    KZSQLAppType m_appType;
};

// The flag word of a node of a database layout.
class KZSQLDatabaseLayoutFlags {
public:
    static constexpr uint64_t kClientRemoved = 0x02;
    static constexpr uint64_t kConfigured = 0x04;
    static constexpr uint64_t kFileGroupConfigured = 0x08;
    static constexpr uint64_t kFileConfigured = 0x10;
    static constexpr uint64_t kAddOperation = 0x20;
    static constexpr uint64_t kDeleteOperation = 0x40;

    KZSQLDatabaseLayoutFlags() { clear(); }
    ~KZSQLDatabaseLayoutFlags() {}
    KZSQLDatabaseLayoutFlags& clear() {
        m_flags = 0;
        return *this;
    }
    uint64_t layoutFlags() const { return m_flags; }
    void setLayoutFlags(uint64_t flags) { m_flags = flags; }
    void flagOn(uint64_t bits) { m_flags |= bits; }
    // True when any of `bits` is set.
    bool isFlagOn(uint64_t bits) const { return (m_flags & bits) != 0; }

    bool isClientRemoved() const { return isFlagOn(kClientRemoved); }
    bool isConfigured() const { return isFlagOn(kConfigured); }
    bool isFileGroupConfigured() const { return isFlagOn(kFileGroupConfigured); }
    bool isFileConfigured() const { return isFlagOn(kFileConfigured); }

    // Only a node not configured yet can be added, and only a configured one removed.
    void setAddOperationOn() {
        if (!isConfigured()) flagOn(kAddOperation);
    }
    void setDeleteOperationOn() {
        if (isFlagOn(kConfigured | kFileGroupConfigured | kFileConfigured)) flagOn(kDeleteOperation);
    }
    bool isAddOperation() const { return isFlagOn(kAddOperation); }
    bool isDeleteOperation() const { return isFlagOn(kDeleteOperation); }

private:
    uint64_t m_flags;
};

// A snapshot of the layout flags in use: `use` binds other flags and copies
// their word at that moment; later changes of them are not followed.
class KZSQLDatabaseLayoutFlagsInternal {
public:
    KZSQLDatabaseLayoutFlagsInternal() { use(m_own); }
    // A copy mirrors itself, or the flags the source was bound to.
    KZSQLDatabaseLayoutFlagsInternal(const KZSQLDatabaseLayoutFlagsInternal& other)
        : m_own(other.m_own), m_inUse(other.m_inUse == &other.m_own ? &m_own : other.m_inUse) {}
    KZSQLDatabaseLayoutFlagsInternal& operator=(const KZSQLDatabaseLayoutFlagsInternal& other) {
        m_own = other.m_own;
        m_inUse = other.m_inUse == &other.m_own ? &m_own : other.m_inUse;
        return *this;
    }

    void use(KZSQLDatabaseLayoutFlags& flags) {
        m_inUse = &flags;
        m_own.setLayoutFlags(flags.layoutFlags());
    }
    uint64_t layoutFlags() const { return m_own.layoutFlags(); }
    KZSQLDatabaseLayoutFlags& flagsInUse() const { return *m_inUse; }

private:
    KZSQLDatabaseLayoutFlags m_own;
    KZSQLDatabaseLayoutFlags* m_inUse;
};

class KZSQLLogicalDeletion {
public:
    bool isDeleted() const { return m_deleted; }
    void setDeleted(bool deleted) { m_deleted = deleted; }

private:
    bool m_deleted = false;
};

class KZSQLClassProperties;

// The agent's debug settings on a SQL host. The debug word holds the level
// 0 to 3 in bits 0-1, network tracing in bit 2 and data statistics in bit 3.
class KZSQLDebugLevel {
public:
    static constexpr unsigned long kLevelMask = 0x3;
    static constexpr unsigned long kNetwork = 0x4;
    static constexpr unsigned long kDataStats = 0x8;
    // The requests to the agent (SqlAgentPeer.h), each answered by a status
    // and a 32-bit value: the debug word, the VDI time-out.
    static constexpr unsigned long kDebugLevelRequest = 0x0900E009;
    static constexpr unsigned long kVdiTimeoutRequest = 0x0900E00B;
    // The requests that set them on the agent (the text, then the value as a
    // 64-bit number), each answered by a status.
    static constexpr unsigned long kSetDebugLevelRequest = 0x0900E041;
    static constexpr unsigned long kSetVdiTimeoutRequest = 0x0900E043;
    // The last error's number when the agent was not reached.
    static constexpr unsigned long kAgentNotReached = 0x9000048;

    KZSQLDebugLevel() = default;
    // The settings of the SQL host the context names (its remote host name).
    explicit KZSQLDebugLevel(KZSQLClassProperties& properties) : m_properties(&properties) {}

    // Ask the agent of the context's host; 1, or 0 with the reason in
    // getLastError(). The text is passed to the agent as it stands.
    int getRemoteDebugLevel(const std::string& text);
    int getRemoteVDITimeout(const std::string& text);
    // Set the debug word and the VDI time-out held here on the agent of the
    // context's host; 1, or 0 with the reason in getLastError().
    int setRemoteDebugLevel(const std::string& text);
    int setRemoteVDITimeout(const std::string& text);
    KZLastError& getLastError() { return m_lastError; }

    unsigned long debugLevel() const { return m_word; }
    unsigned long debugLevel(unsigned long word) { return m_word = word; }
    unsigned long vdiTimeout() const { return m_vdiTimeout; }
    unsigned long vdiTimeout(unsigned long timeout) { return m_vdiTimeout = timeout; }

    void enableNetwork() { m_word |= kNetwork; }
    void disableNetwork() { m_word &= ~kNetwork; }
    void enableDataStats() { m_word |= kDataStats; }
    void disableDataStats() { m_word &= ~kDataStats; }

    bool isLevel1() const { return (m_word & kLevelMask) == 1; }
    bool isLevel2() const { return (m_word & kLevelMask) == 2; }
    bool isLevel3() const { return (m_word & kLevelMask) == 3; }
    bool isNetwork() const { return (m_word & kNetwork) != 0; }
    bool isDataStats() const { return (m_word & kDataStats) != 0; }

private:
    // Sends `message` to the agent of the context's host: true with its
    // answer after the status in `rest`.
    bool exchange(unsigned long requestType, std::string message, std::string& rest);
    int ask(unsigned long requestType, const std::string& text, unsigned long& value);
    int tell(unsigned long requestType, const std::string& text, unsigned long value);

    KZSQLClassProperties* m_properties = nullptr;
    KZLastError m_lastError;
    unsigned long m_word = 0;
    unsigned long m_vdiTimeout = 0;
};
