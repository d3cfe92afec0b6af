#include "agents/RefreshingList.h"

#include "agents/DatabaseBrowse.h"
#include "framework/LegacyFrame.h"
#include "platform/security/EvSecurityCheck.h"

namespace dbinstance {

namespace {
constexpr uint32_t kRestoreView = 1, kForceRefresh = 2;
}

RefreshingList::RefreshingList(AgentsHandlers& manager, LegacyCall& call, const DataSetRecord& record)
    : m_manager(manager), m_call(call), m_r(record), m_now(time(nullptr)) {}

bool RefreshingList::start() {
    EvSecurityCheck rights(m_call.requestValue());
    if (rights.canBrowse(m_call.userId(), m_r.halvornId, m_r.clientId, m_r.appType, m_r.instanceId, m_r.backupSetId,
                         0) != 1) {
        m_call.fail(rights.getResponseString());
        return false;
    }
    if (m_r.flags & kRestoreView) {
        EvDebug::Error(m_call.tag(), "Restore; do not repopulate.");
        m_mayRefresh = false;
        return true;
    }
    if (!(m_r.flags & kForceRefresh)) return true;
    EvDebug::Error(m_call.tag(), "Force Refresh; must repopulate.");
    m_mayRefresh = false;
    return refresh();
}

int RefreshingList::restoreFlag() const { return (m_r.flags & kRestoreView) ? 1 : 0; }

time_t RefreshingList::readTime() const {
    return (m_r.flags & kRestoreView) && m_r.pointInTime != 0 ? static_cast<time_t>(m_r.pointInTime) : m_now;
}

bool RefreshingList::open(const std::function<int()>& read, int& rc) {
    if (!start()) return false;
    rc = read();
    if (rc == 100 && m_mayRefresh) {
        EvDebug::Error(m_call.tag(), "No tablespaces found; must repopulate.");
        m_mayRefresh = false;
        if (!refresh()) return false;
        rc = read();
    }
    m_call.beginReply();
    return true;
}

// The rows the browse stored carry its own time: they are read from then on.
bool RefreshingList::refresh() {
    if (!browseToRepopulate(m_manager, m_call, m_r)) return false;
    m_now = time(nullptr);
    return true;
}

}  // namespace dbinstance
