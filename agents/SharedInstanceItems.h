#pragma once
// The items of the instance setters that do not depend on the agent: the
// storage policies of the default subclients (4011 with 15967), the log
// storage policy of every subclient (4012), the log backup streams (10045).

#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/SubclientDataPaths.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class ApplicationId;
class DBtran;

namespace dbinstance {

class InstanceSetterCall;

// The storage policy's name; empty when it cannot be read.
std::string policyName(uint32_t policy);

// The names change records give a compression place ("Unknown" for any
// other) and a single-instancing option (message 1 for any other).
const char* compressionName(int64_t mode);
unsigned long singleInstancingName(int64_t option);

// Whether `policy` may be associated on `tran`: a refusal answers the
// console with its text; an association allowed with a warning raises
// `warningEvent` naming the policy.
bool storagePolicyAllowed(InstanceSetterCall& call, uint32_t policy, unsigned long warningEvent, DBtran* tran);

// A refused association answers the console once: the text the subclient
// object holds, when it holds one (else it has answered itself).
void answerHeldRefusal(InstanceSetterCall& call);

// Item 4011 on the new default subclient `app`: the data policy, and the
// log policy too when `withLog`. False when the association was refused:
// its answer has gone to the console.
bool associateDefaultPolicy(InstanceSetterCall& call, ApplicationId& app, bool withLog);

// Which subclients item 4012 sets.
enum class LogPolicyScope { AllSubclients, FileSystemBackupSet };

// Item 4012 over the instance's subclients in a transaction of its own
// (nested in the segment's): on create set directly after the association
// check, on modify moved through the subclient object. False when it failed
// (answered when `call.answered()`).
struct LogPolicyDepartures {
    // The event raised when a new instance's policy is allowed with a warning.
    unsigned long warningEvent = 0x500000CA;
    // A new instance's policy makes a change record.
    bool recordedOnCreate = true;
    // On modify the old policy is what the association replaced, not the
    // first subclient's (a change only when it was set).
    bool oldFromAssociation = false;
    // A new instance's policy is checked for the association first.
    bool checkedOnCreate = true;
    // A changed policy makes a change record.
    bool recorded = true;
    // The policy is recorded after every commit, changed or not.
    bool recordedAlways = false;
};
// Stores the archive configuration of `appId` on the call's transaction,
// replacing the one it had; a failure is only logged.
void storeArchiveConfiguration(InstanceSetterCall& call, unsigned long appId, long compression, long networkAgents,
                               long throttle);
bool applyLogStoragePolicy(InstanceSetterCall& call, uint32_t policy, LogPolicyScope scope,
                           const LogPolicyDepartures& departures = {});

// Item 10045 (14239 for Sybase IQ) on every subclient of the instance; false when one is not found. The
// value it replaced goes to `oldStreamsOut` when given.
bool applyLogBackupStreams(InstanceSetterCall& call, uint32_t streams, int* oldStreamsOut = nullptr);

// The data paths of item 8379 (whole 48-byte records), applied at the end
// item: kind 4 for every subclient of the instance, kind 2 for the
// command-line subclients (kept as kind 1); other kinds are dropped.
class DataPathItems {
public:
    // False (logged) for a value shorter than a record.
    bool add(InstanceSetterCall& call, const char* value, unsigned length);
    // Every subclient of the instance gets the instance's paths; false when
    // one cannot be read and `strict` (else it is passed over). `recorded`:
    // once any subclient's were written, that is recorded.
    bool applyToSubclients(InstanceSetterCall& call, bool strict, bool recorded = false) const;
    bool hasCommandLinePaths() const { return !m_commandLinePaths.empty(); }
    // The command-line paths on the command-line subclient `sc`; false
    // (logged) when they were not written.
    bool applyToCommandLine(InstanceSetterCall& call, SubclientConf& sc) const;

private:
    std::list<AppToDataPathItem> m_instancePaths, m_commandLinePaths;
};

// The command-line subclient, or the log command-line one, of the header's
// instance, looked up; null when it has none.
std::unique_ptr<ApplicationId> markedSubclient(InstanceSetterCall& call, bool log, DBtran* tran);

// Moves the data-path fail-over of `sc` to `next`: true when it was written
// (a failed read is logged with `readFailure`, the subclient's number its argument).
bool moveFailOver(InstanceSetterCall& call, SubclientConf& sc, bool next,
                  const char* readFailure = "Unable to setFailOverToSPdataPaths for subclient [%lu]");

// Where an agent departs from the shared items.
struct SharedItemDepartures {
    // 2231 without a command-line subclient ends the setter (else it is passed over).
    bool commandLinePolicyRequired = false;
    // 2231's record names the new policy alone, and its alert no subclient.
    bool policyRecordNamesNewOnly = false;
    // At the end item a subclient that cannot be read ends the setter, and
    // an instance without a command-line subclient passes its paths over quietly.
    bool dataPathsStrict = false;
    // 2231, 4102, 9061 and the command-line data paths also set the log
    // command-line subclient.
    bool bothCommandLines = false;
    // 4012 records its policy after every commit, changed or not.
    bool logPolicyRecordedAlways = false;
    // 2231's record (0: the shared one).
    unsigned long commandLinePolicyRecord = 0;
    // 4102 compares the second and third values only when their items came.
    bool archiveValuesWhenSent = false;
    // The data paths at the end item each record that they were set.
    bool dataPathRecords = false;
};

// The shared items an older-style setter applies while it walks: the
// command-line subclient's policy (2231), archive configuration (4102 with
// the 4165 and 15971 met before it), encryption (9061) and single
// instancing (15947), the log policy (4012) and the data paths (8379),
// applied at the end item.
class SharedWalkItems {
public:
    explicit SharedWalkItems(InstanceSetterCall& call, SharedItemDepartures departures = {})
        : m_call(call), m_departures(departures) {}
    // Whether `id` is one of these items.
    static bool handles(unsigned id);
    // Applies one; false when it ended the request (answered when the call says so).
    bool apply(unsigned id, const char* value, unsigned length);
    // The collected data paths, before the status command; false when it
    // ended the setter (strict departures only).
    bool applyDataPaths();

private:
    bool commandLinePolicy(const char* value, unsigned length);
    void archiveConfiguration(uint32_t mode);
    void archiveConfiguration(ApplicationId& app, uint32_t mode);
    struct CommandLineSetting {
        int (Subclient::*read)(int&, void*);
        int (Subclient::*write)(int, void*);
        const char* setterName;
        unsigned long record;
        unsigned long (*name)(int64_t value);
    };
    void commandLineSetting(const CommandLineSetting& setting, uint32_t value, bool bothCommandLines);

    InstanceSetterCall& m_call;
    SharedItemDepartures m_departures;
    uint32_t m_secondValue = 0;
    uint32_t m_thirdValue = 0xFFFFFFFF;
    bool m_secondSent = false, m_thirdSent = false;
    DataPathItems m_dataPaths;
};

}  // namespace dbinstance
