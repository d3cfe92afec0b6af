#pragma once
// The snapshot settings of a database instance that the Oracle, SAP for
// Oracle and Sybase IQ setters share: the copy to tape (9291, 9293), the
// NetApp proxy (10238, 10239), the snapshot engine (9299) and the snapshot
// backups (15907), set on the instance and, for the last two, on its
// command-line subclients.

class Instance;

namespace dbinstance {

class InstanceSetterCall;

// The log lines of failures that the setters word apart: item 15907's and
// the failed set of item 10238.
struct SnapshotTexts {
    const char* commandLineFailure;
    const char* logCommandLineFailure;
    const char* fullTimeFailure;
    const char* incrementalTimeFailure;
    const char* netAppProxyFailure;
};

class SnapshotInstanceItems {
public:
    // `unchangedSnapBackupsRecorded`: item 15907 is recorded although it
    // changed nothing.
    SnapshotInstanceItems(InstanceSetterCall& call, Instance& instance, const SnapshotTexts& texts,
                          bool unchangedSnapBackupsRecorded = false)
        : m_call(call),
          m_instance(instance),
          m_texts(texts),
          m_unchangedSnapBackupsRecorded(unchangedSnapBackupsRecorded) {}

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
    const SnapshotTexts& m_texts;
    bool m_unchangedSnapBackupsRecorded;
    bool m_changedWithoutRecord = false;
};

}  // namespace dbinstance
