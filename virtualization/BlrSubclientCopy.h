#pragma once
// The settings a replication subclient takes over from its parent
// virtual-server subclient, as a table of (name, copy routine), and the
// writing of the replication properties of a new replication subclient.

#include "platform/base/CYulError.h"
#include "platform/entity/classes/EntityClasses.h"

#include <string>
#include <vector>

class ApplicationId;
class DBtran;

class VsaSCReadWriteFxPair {
public:
    using Conf = VirtualServerSubclientConfiguration;
    // Copies the property `name` from the source to the target; the instance
    // type is the parent's hypervisor kind, which change tracking needs.
    using CopyRoutine = bool (*)(Conf& source, Conf& target, unsigned long instanceType, DBtran& tran,
                                 const std::string& name, std::string& error);

    VsaSCReadWriteFxPair(std::string name, CopyRoutine copy, unsigned long instanceType = 0)
        : m_name(std::move(name)), m_copy(copy), m_instanceType(instanceType) {}

    // False with the reason in `error` when the read or the write failed.
    bool Run(Conf* source, Conf* target, DBtran& tran, std::string& error) const;
    const std::string& GetPropName() const { return m_name; }

private:
    std::string m_name;
    CopyRoutine m_copy;
    unsigned long m_instanceType;
};

// The 27 settings a replication subclient takes over, in copy order.
void PopulateVsaSCReadWritePairVec(std::vector<VsaSCReadWriteFxPair>& pairs, int instanceType);

// Gives the new replication subclient `subclient` the parent's settings
// (none without a parent), the replication flag, its content, restore task
// and recovery options (each when not empty), and saves it. -1 on a failed
// step, -8 when only the final save failed.
CYulError UpdateVirtualServerSubClientPart(VirtualServerSubclientConfiguration* parent, unsigned long instanceType,
                                           ApplicationId& subclient, const std::string& restoreTask,
                                           const std::string& dynamicContent, const std::string& recoveryOptions,
                                           DBtran& tran);
