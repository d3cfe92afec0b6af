// The virtual machines that a virtual-server subclient's content names
// exactly, kept as rows of APP_VMContentAssociation in step with its content.

#include "msg/VirtualServer.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/rows/VmContentAssociationRows.h"

#include <string>
#include <utility>
#include <vector>

namespace {

namespace Fields = VirtualServer::VMSubClientEntityFields;
using Rule = VirtualServer::VMSubClientEntity;

constexpr int64_t kVirtualServerAgent = 106;
constexpr int64_t kVirtualMachineRule = 9, kVirtualMachineNameRule = 10;

// The exact VM rules of a content, top-level or inside a rule group.
void exactVMs(Rule& entity, std::vector<std::pair<int64_t, std::string>>& vms) {
    // Only the children are tested, not the entity passed in, so the root of a content yields no
    // name itself. A rule without children ends the recursion.
    auto* children = entity.getlistobject<Rule>(Fields::children, false);
    if (!children) return;
    for (Rule& child : *children) {
        // Descending before testing the child puts the matches inside a group ahead of the group's
        // own.
        exactVMs(child, vms);
        const int64_t type = child.getint64(Fields::type);
        const std::string value = child.getstring(Fields::displayName);
        // A name with a star is a pattern, not one machine: type 10 with "web01" is kept, "web*"
        // is not. A negated rule (equalsOrNotEquals 0) is left out too. A name found twice is
        // listed twice.
        if ((type == kVirtualMachineRule || type == kVirtualMachineNameRule) &&
            child.getint64(Fields::equalsOrNotEquals) != 0 && !value.empty() && value.find('*') == std::string::npos)
            vms.emplace_back(type, value);
    }
}

}  // namespace

bool LibConfigSubClientProp::UpdateVMSubclientAssociation(unsigned long subclientId) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = VmContentAssociationRows::subclientOfAgent(static_cast<long long>(subclientId), kVirtualServerAgent,
                                                             rows, m_tran, error)) {
        failWith(static_cast<int>(rc), error);
        return false;
    }
    if (rows.empty()) {
        failWith(kEntityNotFound, "subclient [" + std::to_string(subclientId) + "] is not a virtual-server subclient");
        return false;
    }
    std::string text;
    const int read = VirtualServerSubclientConfiguration(subclientId).getVMDynamicContent(text, m_tran);
    // A subclient without stored content is no failure. With an empty text the content stays a
    // default Rule, no name is collected, and the removal below leaves the subclient without rows.
    if (read != 0 && read != kEntityNotFound) {
        failWith(read, "the VM content of subclient [" + std::to_string(subclientId) + "] cannot be read");
        return false;
    }
    VirtualServer::RegisterSubsystem();
    Rule content;
    // Decoding comes before the first write, so a text that does not decode leaves the existing
    // rows alone.
    if (!text.empty() && content.unserialize(text) != 0) {
        failWith(kEntityNotFound, "the VM content of subclient [" + std::to_string(subclientId) + "] does not decode");
        return false;
    }
    std::vector<std::pair<int64_t, std::string>> vms;
    exactVMs(content, vms);
    const auto id = static_cast<long long>(subclientId);
    // The rows are replaced whole rather than compared. The removal and the inserts share m_tran,
    // and any failure returns before commitOwn, so this method does not commit a half-filled set.
    if (long rc = VmContentAssociationRows::removeAll(id, m_tran, error)) {
        failWith(static_cast<int>(rc), error);
        return false;
    }
    for (const auto& [type, name] : vms)
        if (long rc = VmContentAssociationRows::add(id, type, name, m_tran, error)) {
            failWith(static_cast<int>(rc), error);
            return false;
        }
    return commitOwn() == 0;
}
