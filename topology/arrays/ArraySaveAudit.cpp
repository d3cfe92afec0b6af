// The audit of a saved array entry as two tables, one for an added entry and
// one for an edit: each row names its message, when it applies and its
// arguments; access-node rows give one parameter per node in name order.

#include "topology/arrays/ArraySaveAudit.h"

#include "Db/Tbl/SMControlHost.h"
#include "platform/event/EvGuiAudit.h"

#include <cstring>
#include <vector>

namespace {

constexpr size_t kTextLength = 1024, kPasswordLength = 2048;
constexpr int64_t kPruningOption = 0x40000;
constexpr int kNetAppOptionOne = 1, kNetAppOptionTwo = 2;
constexpr int64_t kFlagTwo = 2;

struct Facts {
    const std::string& arrayName;
    const SavedArraySide& before;
    const SavedArraySide& after;
};

using Arguments = std::vector<std::string>;

bool differ(const char* a, const char* b, size_t length = kTextLength) { return std::strncmp(a, b, length) != 0; }
bool netApp(const Facts& f) { return std::strcmp(f.after.row.SnapVendorName, "NetApp") == 0; }
bool hasCredential(const SMControlHost_t& row) { return row.CredentialId > 0; }
bool flagTwo(const SMControlHost_t& row) { return (row.Flags & kFlagTwo) != 0; }
bool pruning(int64_t options) { return (options & kPruningOption) != 0; }

// A parameter of its own: when it applies and its arguments.
struct EntryRow {
    int messageId;
    bool (*when)(const Facts&);
    Arguments (*arguments)(const Facts&);
};

// One parameter per access node of a list that the rule picks: `messageId`,
// or for 0 the added-node message by the node's option.
struct NodeRow {
    int messageId;
    bool fromBefore;  // the before list, else the after list
    bool (*when)(const AccessNodes& other, const AccessNodes::value_type& node);
};

struct AuditRow {
    EntryRow entry;
    NodeRow nodes;
};

Arguments none(const Facts&) { return {}; }
bool always(const Facts&) { return true; }

constexpr NodeRow kNoNodes{0, false, nullptr};

AuditRow entry(int messageId, bool (*when)(const Facts&), Arguments (*arguments)(const Facts&) = none) {
    return {{messageId, when, arguments}, kNoNodes};
}
AuditRow nodes(int messageId, bool fromBefore, bool (*when)(const AccessNodes&, const AccessNodes::value_type&)) {
    return {{0, nullptr, nullptr}, {messageId, fromBefore, when}};
}

bool absent(const AccessNodes& other, const AccessNodes::value_type& node) { return other.count(node.first) == 0; }

const std::vector<AuditRow>& addedRows() {
    static const std::vector<AuditRow> rows{
        entry(0x55000722, always, [](const Facts& f) { return Arguments{f.after.row.SnapVendorName}; }),
        entry(0x550006A1, always, [](const Facts& f) { return Arguments{f.arrayName}; }),
        entry(0x5500071F, always, [](const Facts& f) { return Arguments{f.after.row.SMHostName}; }),
        entry(
            0x55000720, [](const Facts& f) { return hasCredential(f.after.row); },
            [](const Facts& f) { return Arguments{f.after.credentialName}; }),
        entry(
            0x55000721, [](const Facts& f) { return !hasCredential(f.after.row); },
            [](const Facts& f) { return Arguments{f.after.row.SMHostUserName}; }),
        entry(0x5500071A, [](const Facts& f) { return netApp(f) && f.after.row.SMHostFlags == 0; }),
        entry(0x5500071C, [](const Facts& f) { return netApp(f) && (f.after.row.SMHostFlags & kNetAppOptionTwo); }),
        entry(0x5500071B,
              [](const Facts& f) {
                  const int flags = f.after.row.SMHostFlags;
                  return netApp(f) && (flags & kNetAppOptionOne) && !(flags & kNetAppOptionTwo);
              }),
        entry(0x55000716, always, [](const Facts& f) { return Arguments{f.after.row.SMHostDescription}; }),
        nodes(0x55000714, false,
              [](const AccessNodes&, const AccessNodes::value_type& n) { return pruning(n.second); }),
        nodes(0x55000715, false,
              [](const AccessNodes&, const AccessNodes::value_type& n) { return !pruning(n.second); }),
        entry(0x5500071E, [](const Facts& f) { return !flagTwo(f.after.row); }),
        entry(0x5500071D, [](const Facts& f) { return flagTwo(f.after.row); }),
    };
    return rows;
}

const std::vector<AuditRow>& editedRows() {
    static const std::vector<AuditRow> rows{
        entry(0x550006A1, always, [](const Facts& f) { return Arguments{f.arrayName}; }),
        entry(
            0x550006A2, [](const Facts& f) { return differ(f.before.row.SMHostName, f.after.row.SMHostName); },
            [](const Facts& f) {
                return Arguments{f.before.row.SMHostName, f.after.row.SMHostName};
            }),
        entry(
            0x550006A3,
            [](const Facts& f) {
                return f.before.row.CredentialId != f.after.row.CredentialId && hasCredential(f.after.row);
            },
            [](const Facts& f) {
                return Arguments{f.before.credentialName, f.after.credentialName};
            }),
        entry(
            0x550006A5,
            [](const Facts& f) {
                return !hasCredential(f.after.row) && differ(f.before.row.SMHostUserName, f.after.row.SMHostUserName);
            },
            [](const Facts& f) {
                return Arguments{f.before.row.SMHostUserName, f.after.row.SMHostUserName};
            }),
        entry(0x550006A4,
              [](const Facts& f) {
                  return !hasCredential(f.after.row) &&
                         differ(f.before.row.SMHostPassword, f.after.row.SMHostPassword, kPasswordLength);
              }),
        entry(0x55000719,
              [](const Facts& f) {
                  return netApp(f) && (f.before.row.SMHostFlags & kNetAppOptionTwo) && f.after.row.SMHostFlags == 0;
              }),
        entry(0x55000718,
              [](const Facts& f) {
                  return netApp(f) && f.before.row.SMHostFlags == 0 && (f.after.row.SMHostFlags & kNetAppOptionTwo);
              }),
        entry(
            0x55000717,
            [](const Facts& f) { return differ(f.before.row.SMHostDescription, f.after.row.SMHostDescription); },
            [](const Facts& f) {
                return Arguments{f.before.row.SMHostDescription, f.after.row.SMHostDescription};
            }),
        nodes(0, false, absent),
        nodes(0x55000712, false,
              [](const AccessNodes& before, const AccessNodes::value_type& n) {
                  auto old = before.find(n.first);
                  return old != before.end() && !pruning(old->second) && pruning(n.second);
              }),
        nodes(0x55000711, false,
              [](const AccessNodes& before, const AccessNodes::value_type& n) {
                  auto old = before.find(n.first);
                  return old != before.end() && pruning(old->second) && !pruning(n.second);
              }),
        nodes(0x55000713, true, absent),
        entry(0x5500071E, [](const Facts& f) { return flagTwo(f.before.row) && !flagTwo(f.after.row); }),
        entry(0x5500071D, [](const Facts& f) { return !flagTwo(f.before.row) && flagTwo(f.after.row); }),
    };
    return rows;
}

void addParam(EvGuiAudit& audit, int messageId, const Arguments& arguments) {
    EvMessageContainer parameter;
    parameter.SetMessageID(messageId, true);
    for (const std::string& argument : arguments) parameter << argument.c_str();
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
}

}  // namespace

void addArraySaveParams(EvGuiAudit& audit, bool added, const std::string& arrayName, const SavedArraySide& before,
                        const SavedArraySide& after) {
    const Facts facts{arrayName, before, after};
    for (const AuditRow& row : added ? addedRows() : editedRows()) {
        if (row.entry.when) {
            if (row.entry.when(facts)) addParam(audit, row.entry.messageId, row.entry.arguments(facts));
            continue;
        }
        const AccessNodes& list = row.nodes.fromBefore ? before.nodes : after.nodes;
        const AccessNodes& other = row.nodes.fromBefore ? after.nodes : before.nodes;
        for (const AccessNodes::value_type& node : list) {
            if (!row.nodes.when(other, node)) continue;
            const int messageId =
                row.nodes.messageId ? row.nodes.messageId : (pruning(node.second) ? 0x55000714 : 0x55000715);
            addParam(audit, messageId, {node.first});
        }
    }
}
