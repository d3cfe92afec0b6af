#include "platform/entity/media/KZSnapInfo.h"

#include "platform/db/DBtran.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/rows/SnapshotArrayRows.h"

#include <string>
#include <vector>

namespace {

_AppSnapInfo entryOf(const DbRow& row) {
    _AppSnapInfo entry;
    entry.controlHostId = static_cast<uint64_t>(row[0].asInt64());
    entry.snapShotEngineId = static_cast<uint64_t>(row[1].asInt64());
    entry.snapVendorName = row[2].asText();
    entry.arrayId = row[3].asText();
    entry.hostIP = row[4].asText();
    entry.hostName = row[5].asText();
    entry.hostPortNumber = static_cast<uint64_t>(row[6].asInt64());
    entry.userName = row[7].asText();
    entry.password = row[8].asText();
    entry.hostFlags = static_cast<uint64_t>(row[9].asInt64());
    entry.hostStatus = static_cast<uint64_t>(row[10].asInt64());
    entry.description = row[11].asText();
    entry.snapShotEngineName = row[12].asText();
    entry.hostOption = static_cast<uint64_t>(row[13].asInt64());
    return entry;
}

}  // namespace

KZSnapInfo::KZSnapInfo(unsigned long, unsigned long controlHostId) : m_controlHostId(controlHostId) {}

int KZSnapInfo::getSnapInfoList(std::list<_AppSnapInfo>& list, DBtran* tran) {
    std::vector<DbRow> rows;
    if (long status = SnapshotArrayRows::controlHosts(tran, rows, &m_error)) return static_cast<int>(status);
    for (const DbRow& row : rows) list.push_back(entryOf(row));
    return 0;
}

int KZSnapInfo::read(DBtran* tran) {
    if (m_read) return 0;
    std::vector<DbRow> rows;
    if (long status = SnapshotArrayRows::controlHost(tran, m_controlHostId, rows, &m_error))
        return static_cast<int>(status);
    if (rows.empty()) {
        m_error = "The array entry [" + std::to_string(m_controlHostId) + "] does not exist.";
        return kNoSuchEntry;
    }
    m_entry = entryOf(rows[0]);
    m_read = true;
    return 0;
}

int KZSnapInfo::getHostName(std::string& hostName, DBtran* tran) {
    if (int rc = read(tran)) return rc;
    hostName = m_entry.hostName;
    return 0;
}

int KZSnapInfo::getArrayId(std::string& arrayId, DBtran* tran) {
    if (int rc = read(tran)) return rc;
    arrayId = m_entry.arrayId;
    return 0;
}

int KZSnapInfo::getFlags(unsigned long& flags, DBtran* tran) {
    if (int rc = read(tran)) return rc;
    flags = static_cast<unsigned long>(m_entry.hostFlags);
    return 0;
}

int KZSnapInfo::remove(DBtran* tran) {
    TranWrapper wrapper(tran, "KZSnapInfo::remove");
    if (long status = wrapper.ensureTran(&m_error)) return static_cast<int>(status);
    m_read = false;
    int status = read(wrapper);
    if (status == 0)
        status = static_cast<int>(SnapshotArrayRows::removeControlHost(wrapper, m_controlHostId, &m_error));
    std::string ended;
    if (status != 0) {
        wrapper.rollbackIfOwnTran(&ended);
        return status;
    }
    if (long committed = wrapper.commitIfOwnTran(&m_error)) return static_cast<int>(committed);
    m_read = false;
    return 0;
}
