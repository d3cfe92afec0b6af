#pragma once
// What the browse lists and pages share: the request's expansion options,
// the activity flags and the visibility and rights filter.

#include "platform/net/MessageInfo.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class LegacyCall;

namespace browse {

// The one-byte options of a browse request in MessageInfo::lookupOptions.
inline bool expandChildren(const MessageInfo* info) { return info->lookupOptions[0] != 0; }
inline bool expandProperties(const MessageInfo* info) { return info->lookupOptions[1] != 0; }
// Either storage-policy flag asks the subclient lookup for storage policies only.
inline bool storagePoliciesOnly(const MessageInfo* info) {
    return info->lookupOptions[2] != 0 || info->lookupOptions[3] != 0;
}
// A point-in-time browse of backed-up data.
inline bool pointInTime(const MessageInfo* info) { return info->lookupOptions[4] != 0; }

// The activity flags of a client or an agent: bit n - 1 for the activity
// types n = 1 to 8 and bit 9 for type 19, each set when `enabled(type, on)`
// reports the activity on.
template <class Enabled>
uint32_t entityActivityFlags(Enabled enabled) {
    const std::pair<unsigned long, int> activities[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4},
                                                        {6, 5}, {7, 6}, {8, 7}, {19, 9}};
    uint32_t flags = 0;
    for (const auto& [activity, bit] : activities) {
        bool on = false;
        enabled(activity, on);
        if (on) flags |= 1u << bit;
    }
    return flags;
}

// The status of an entity read, where a value that is not stored is the
// value's default and no failure.
int storedOrDefault(int status);

// The filter of a list: with an operation (capOperationType1 nonzero) an
// entry is listed when the user sees its node and holds capability bits of
// the operation; without one it is left out when hiding is on for the user
// and its node is out of the user's view. The caller's rights are read once
// for the filter's life. A check whose rights cannot be read denies (or
// hides) and keeps the read's error: the list then answers failList().
class Filter {
public:
    Filter(const MessageInfo* info, unsigned long capOperationType1, unsigned long capOperationType2);

    bool hasOperation() const { return m_first != 0; }
    // The rights test of a node (its path of ids from the Halvorn); `bits`
    // gets the capability bits for item 2422.
    bool rightsAllow(std::initializer_list<unsigned long> path, unsigned long long& bits);
    // Whether the node is in the user's view.
    bool sees(std::initializer_list<unsigned long> path);
    // The hide rule on the node: hiding is on and the node is out of view.
    bool hidden(std::initializer_list<unsigned long> path);
    // Hiding is on for every user but the administrators.
    bool hideEnabled();
    unsigned long user() const { return m_facts.userId(); }

    bool failed() const { return m_code != 0; }
    // Logs the failed read under the call's tag and fails the call with the
    // database's text; returns 0.
    long failList(LegacyCall& call) const;

private:
    bool held(std::initializer_list<unsigned long> path, EvCapabilitySet* capabilities);

    EvCallerFacts m_facts;
    unsigned long m_first;
    unsigned long m_second;
    int m_hide = -1;
    long m_code = 0;
    std::string m_error;
};

}  // namespace browse
