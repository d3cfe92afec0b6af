#pragma once
// The snapshot settings of a database instance that the Oracle and Sybase IQ
// setters share: the copy to tape (9291, 9293), the NetApp proxy (10238,
// 10239), the snapshot engine (9299) and the snapshot backups (15907), set
// on the instance and, for the last two, on its command-line subclients.

#include <memory>

class ApplicationId;
class DBtran;
class Instance;

namespace dbinstance {

class InstanceSetterCall;

// The command-line or the log command-line subclient of the header's
// instance, looked up; null when it has none.
std::unique_ptr<ApplicationId> markedSubclient(InstanceSetterCall& call, bool log, DBtran* tran);

// The log lines of item 15907's failures, which the setters word apart.
struct SnapBackupTexts {
    const char* commandLineFailure;
    const char* logCommandLineFailure;
    const char* fullTimeFailure;
    const char* incrementalTimeFailure;
};

class SnapshotInstanceItems {
public:
    SnapshotInstanceItems(InstanceSetterCall& call, Instance& instance, const SnapBackupTexts& texts)
        : m_call(call), m_instance(instance), m_texts(texts) {}

    static bool handles(unsigned id);
    // Applies one item; false when the setter ends with 0.
    bool apply(unsigned id, const char* value, unsigned length);
    // Whether a setting changed that makes no change record.
    bool changedWithoutRecord() const { return m_changedWithoutRecord; }

private:
    void snapEngine(int engine);
    bool snapBackups(bool enabled);

    InstanceSetterCall& m_call;
    Instance& m_instance;
    const SnapBackupTexts& m_texts;
    bool m_changedWithoutRecord = false;
};

}  // namespace dbinstance
