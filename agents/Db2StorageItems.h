#pragma once
// The Db2 setter's storage-policy items and the settings it applies to the
// command-line subclients of every backup set of the instance (the list
// taken when the walk starts), and the data paths, applied at the end item.

#include "agents/SharedInstanceItems.h"

#include <cstdint>
#include <functional>
#include <list>

class ApplicationId;
class DB2Instance;
class SubclientConf;

namespace dbinstance {

class InstanceSetterCall;

class Db2StorageItems {
public:
    // `defaultApp`: on create the new instance's default subclient (item 4012), else null.
    Db2StorageItems(InstanceSetterCall& call, DB2Instance& instance, ApplicationId* defaultApp)
        : m_call(call), m_instance(instance), m_defaultApp(defaultApp) {}

    // The backup sets of the instance; read when the walk starts.
    void listBackupSets();
    static bool handles(unsigned id);
    // Applies one item; false when the setter ends (answered when the call says so).
    bool apply(unsigned id, const char* value, unsigned length);
    // The data paths of items 8379, first of the end steps; false when the setter ends with 0.
    bool applyDataPaths();

private:
    using CommandLineStep = std::function<bool(ApplicationId&, SubclientConf&)>;
    // Runs `step` on the command-line subclient of every backup set (a
    // backup set without one is logged with `missing`) until a step answers
    // false: a step that ends the setter, or ends the walk of its item.
    bool eachCommandLine(const char* missing, const CommandLineStep& step);
    bool refuseWhileJobsRun();
    bool dataPolicy(uint32_t policy);
    bool logPolicy(uint32_t policy);
    bool commandLinePolicy(uint32_t policy);
    void archiveConfiguration(uint32_t compression);
    void encryption(uint32_t flag);
    void singleInstancing(uint32_t option);
    bool failOver(uint64_t flags);

    InstanceSetterCall& m_call;
    DB2Instance& m_instance;
    ApplicationId* m_defaultApp;
    std::list<unsigned long> m_backupSets;
    uint32_t m_networkAgents = 0;
    uint32_t m_throttle = 0xFFFFFFFF;
    DataPathItems m_dataPaths;
};

}  // namespace dbinstance
