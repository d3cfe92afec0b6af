#pragma once
// The items of the Oracle instance setter, applied to the instance the
// moment the walk reaches them: one table of settings (the Oracle home, the
// connect strings and passwords, archive-log destinations, RMAN and
// snapshot settings) and the items with steps of their own. The SAP and
// Documentum setters reuse the table.

#include "agents/SharedInstanceItems.h"
#include "agents/SnapshotInstanceItems.h"

#include <cstdint>

class OracleInstance;

namespace dbinstance {

class InstanceSetterCall;

// What the items tell the rest of the request.
struct OracleItemFlags {
    bool changed = false;        // a stored value changed: a modify runs the check
    bool versionWanted = false;  // the status command asks for the version
    bool previewWanted = false;  // the status command only previews
    bool onDemand = false;       // an on-demand instance: updated, never checked
};

// How the Oracle setter departs from the shared items.
constexpr SharedItemDepartures kOracleDepartures{true, true, true};

class OracleInstanceItems {
public:
    OracleInstanceItems(InstanceSetterCall& call, OracleInstance& instance, OracleItemFlags& flags);

    // Whether `id` is an item of the Oracle walk (the shared ones included).
    static bool handles(unsigned id);
    // Applies one item; false when the setter ends with 0 (or answered, as the call says).
    bool apply(unsigned id, const char* value, unsigned length);
    // The data paths of item 8379, at the end item; false when the setter ends with 0.
    bool applyDataPaths() { return m_shared.applyDataPaths(); }

private:
    bool applyOwn(unsigned id, const char* value, unsigned length);
    void oracleUser(const char* value, unsigned length);
    bool optionBits(uint32_t bits);
    bool subclientsFailOver(bool next);
    void commandLineFailOver(bool next);

    InstanceSetterCall& m_call;
    OracleInstance& m_instance;
    OracleItemFlags& m_flags;
    SharedWalkItems m_shared;
    SnapshotInstanceItems m_snapshot;
};

}  // namespace dbinstance
