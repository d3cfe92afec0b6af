#pragma once
// A snapshot workflow of a snapshot volume unit: its APP_ZIPWorkFlowName row.
// The name, the unit and the flags are columns of their own; the mount and
// unmount hosts and commands and the operation entries are fields of
// `property`, the volume entries fields of `volProperty` (RecordFields.h).
// Setters stage; update writes what is held, and refuses a property text
// longer than its column rather than cut it.

#include "platform/entity/rows/WorkflowRows.h"

#include <list>
#include <string>

class SnapshotVolWorkFlow {
public:
    // The longest text that `property` and `volProperty` hold.
    static constexpr size_t kPropertyTextLimit = 2048;
    // A status bit of the row: the workflow is deleted.
    static constexpr unsigned long kDeletedStatus = 4;

    explicit SnapshotVolWorkFlow(unsigned long workflowId);
    // A workflow to create for the unit.
    SnapshotVolWorkFlow(unsigned long unitId, const std::string& name);

    // Reads the row; kEntityNotFound when there is none.
    int lookup(void* tran = nullptr);
    // Adds the unit's workflow of the name given; ApplicationId::kApplicationExists,
    // its id taken, when the unit has one of that name already.
    int create(void* tran = nullptr);
    // Writes the name, the flags and the properties held.
    int update(void* tran = nullptr);
    std::string getErrorString(int status) const;

    int getSnapshotVolWorkFlowId(unsigned long& id) const;
    int isDeleted(bool& deleted) const;
    int getWorkflowName(std::string& name) const;
    int setWorkflowName(const std::string& name);
    int getsnapshotVolId(unsigned long& unitId) const;
    int getFlags(unsigned long long& flags) const;
    int setFlags(unsigned long long flags);
    int getMountHostId(unsigned long& hostId) const;
    int setMountHostId(unsigned long hostId);
    int getMountHostName(std::string& name) const;
    int setMountHostName(const std::string& name);
    int getMountCommand(std::string& command) const;
    int setMountCommand(const std::string& command);
    int getUnmountHostId(unsigned long& hostId) const;
    int setUnmountHostId(unsigned long hostId);
    int getUnmountHostName(std::string& name) const;
    int setUnmountHostName(const std::string& name);
    int getUnmountCommand(std::string& command) const;
    int setUnmountCommand(const std::string& command);
    // The operation entries: four parallel lists.
    int getWorkFlowOperation(std::list<unsigned long>& first, std::list<unsigned long>& second,
                             std::list<unsigned long>& third, std::list<unsigned long>& fourth) const;
    int setWorkFlowOperation(const std::list<unsigned long>& first, const std::list<unsigned long>& second,
                             const std::list<unsigned long>& third, const std::list<unsigned long>& fourth);
    // The volume entries: two parallel lists of numbers and their names.
    int getSnapshotVolumeInfo(std::list<unsigned long>& first, std::list<unsigned long>& second,
                              std::list<std::string>& names) const;
    int setSnapshotVolumeInfo(const std::list<unsigned long>& first, const std::list<unsigned long>& second,
                              const std::list<std::string>& names);

private:
    struct Host {
        unsigned long id = 0;
        std::string name;
        std::string command;
    };
    // kEntityNotFound until the row was read or created.
    int held() const;
    template <class T>
    int give(const T& held, T& out) const;
    template <class T>
    int take(T& held, const T& value);
    void readProperties();
    std::string propertyText() const;
    std::string volumeText() const;

    WorkflowRows::WorkflowRow m_row;
    bool m_found = false;
    std::string m_error;
    Host m_mount, m_unmount;
    std::list<unsigned long> m_operations[4];
    std::list<unsigned long> m_volumeNumbers[2];
    std::list<std::string> m_volumeNames;
};
