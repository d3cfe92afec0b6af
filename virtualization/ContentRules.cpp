#include "virtualization/ContentRules.h"

#include "msg/VirtualServer.h"
#include "platform/log/EvDebug.h"

#include <vector>

namespace {

namespace Fields = VirtualServer::VMSubClientEntityFields;

constexpr const char* kTypeTexts[] = {
    "",
    "Server Host",
    "Resource Pool",
    "vApp",
    "Datacenter",
    "Folder",
    "Cluster",
    "Datastore",
    "DatastoreCluster",
    "VirtualMachine",
    "VirtualMachine Name",
    "VirtualMachine GuestOS",
    "VirtualMachine Guest Host Name",
    "Cluster Shared Volumes",
    "Local Disk",
    "Cluster Disk",
    "",
    "All",
    "File Server",
    "Share",
    "Types",
    "VMs",
    "Servers",
    "Custom Templates",
    "DataStoreList",
    "vAppList",
    "Datacenters",
    "Clusters",
    "Virtual Machine Power State",
    "Virtual Machine Notes",
    "Virtual Machine Custom Attribute",
    "Network Adapter",
    "User",
    "Virual Machine Template",
};

// The entries of a content or the members of a group; none for a rule.
std::vector<VirtualServer::VMSubClientEntity> entries(VirtualServer::VMSubClientEntity& entity) {
    const auto* list = entity.getlistobject<VirtualServer::VMSubClientEntity>(Fields::children, false);
    return list ? *list : std::vector<VirtualServer::VMSubClientEntity>();
}

VSAContentNode node(const VirtualServer::VMSubClientEntity& rule, int32_t level, bool allOf) {
    VSAContentNode flattened;
    flattened.level = level;
    flattened.allOf = allOf;
    flattened.isEqual = rule.getint64(Fields::equalsOrNotEquals) != 0;
    flattened.ruleType = static_cast<int32_t>(rule.getint64(Fields::type));
    flattened.value = rule.getstring(Fields::displayName);
    return flattened;
}

std::string ruleText(const VirtualServer::VMSubClientEntity& rule) {
    return "[  " + getTypeString(static_cast<int>(rule.getint64(Fields::type))) +
           getOperatorString(static_cast<int>(rule.getint64(Fields::equalsOrNotEquals)),
                             rule.getstring(Fields::displayName)) +
           " ]";
}

template <typename T>
int order(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

int compareVSAContentNode(const VSAContentNode& a, const VSAContentNode& b) {
    if (int byType = order(a.ruleType, b.ruleType)) return byType;
    if (int byValue = a.value.compare(b.value)) return byValue < 0 ? -1 : 1;
    if (int byLevel = order(a.level, b.level)) return byLevel;
    if (int byAllOf = order(a.allOf, b.allOf)) return byAllOf;
    return order(a.isEqual, b.isEqual);
}

bool VSAContentNode::operator<(const VSAContentNode& other) const { return compareVSAContentNode(*this, other) < 0; }

bool VSAContentNode::operator==(const VSAContentNode& other) const { return compareVSAContentNode(*this, other) == 0; }

void getExpandedSetofContent(VirtualServer::VMSubClientEntity content, std::set<VSAContentNode>& nodes) {
    EvDebug::DebugLvl("getExpandedSetofContent", 7, "%s", "GetExpanded set of content is called");
    for (VirtualServer::VMSubClientEntity& entry : entries(content)) {
        const auto members = entries(entry);
        if (members.empty()) {
            nodes.insert(node(entry, 1, true));
            continue;
        }
        for (const VirtualServer::VMSubClientEntity& member : members)
            nodes.insert(node(member, 2, member.getint64(Fields::allOrAnyChildren) != 0));
    }
}

std::string getTypeString(int ruleType) {
    constexpr int kTypes = static_cast<int>(sizeof kTypeTexts / sizeof kTypeTexts[0]);
    return ruleType > 0 && ruleType < kTypes ? kTypeTexts[ruleType] : "";
}

std::string getOperatorString(int isEqual, const std::string& value) {
    const bool leading = !value.empty() && value.front() == '*';
    const bool trailing = !value.empty() && value.back() == '*';
    const auto inner = [&] { return value.size() > 1 ? value.substr(1, value.size() - 2) : std::string(); };
    if (isEqual) {
        if (leading && trailing) return " CONTAINS " + inner();
        if (leading) return " ENDS WITH " + value.substr(1);
        if (trailing) return " STARTS WITH " + value.substr(0, value.size() - 1);
        return " EQUAL TO " + value;
    }
    if (leading && trailing) return " NOT CONTAINS " + inner();
    return " NOT EQUAL TO " + value;
}

int getStringFormatOfContent(VirtualServer::VMSubClientEntity content, std::string& text) {
    std::string line;
    const auto top = entries(content);
    for (size_t n = 0; n < top.size(); ++n) {
        VirtualServer::VMSubClientEntity entry = top[n];
        if (n) line += ", ";
        const auto members = entries(entry);
        if (members.empty()) {
            line += ruleText(entry);
            continue;
        }
        line += entry.getint64(Fields::allOrAnyChildren) ? "ALL OF ( " : "ANY OF ( ";
        for (size_t i = 0; i < members.size(); ++i) line += (i ? ", " : "") + ruleText(members[i]);
        line += " )";
    }
    text = line;
    return 0;
}
