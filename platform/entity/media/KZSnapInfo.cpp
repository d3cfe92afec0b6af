#include "platform/entity/media/KZSnapInfo.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/rows/SnapshotArrayRows.h"

#include <string>
#include <vector>

namespace {

const char* textAt(const DbResult& row, int column) {
    const char* text = row.textAt(column);
    return text ? text : "";
}

// `entry` filled from `row`, its texts' room kept from the row before.
void fill(const DbResult& row, _AppSnapInfo& entry) {
    entry.controlHostId = static_cast<uint64_t>(row.int64At(0));
    entry.snapShotEngineId = static_cast<uint64_t>(row.int64At(1));
    entry.snapVendorName.assign(textAt(row, 2));
    entry.arrayId.assign(textAt(row, 3));
    entry.hostIP.assign(textAt(row, 4));
    entry.hostName.assign(textAt(row, 5));
    entry.hostPortNumber = static_cast<uint64_t>(row.int64At(6));
    entry.userName.assign(textAt(row, 7));
    entry.password.assign(textAt(row, 8));
    entry.hostFlags = static_cast<uint64_t>(row.int64At(9));
    entry.hostStatus = static_cast<uint64_t>(row.int64At(10));
    entry.description.assign(textAt(row, 11));
    entry.snapShotEngineName.assign(textAt(row, 12));
    entry.hostOption = static_cast<uint64_t>(row.int64At(13));
}

}  // namespace

KZSnapInfo::KZSnapInfo(unsigned long, unsigned long controlHostId) : m_controlHostId(controlHostId) {}

int KZSnapInfo::getSnapInfoList(std::list<_AppSnapInfo>& list, DBtran* tran) {
    return eachSnapInfo([&](const _AppSnapInfo& entry) { list.push_back(entry); }, tran);
}

int KZSnapInfo::eachSnapInfo(const std::function<void(const _AppSnapInfo&)>& each, DBtran* tran) {
    _AppSnapInfo entry;
    return static_cast<int>(SnapshotArrayRows::controlHosts(
        tran,
        [&](const DbResult& row) {
            fill(row, entry);
            each(entry);
        },
        &m_error));
}

int KZSnapInfo::read(DBtran* tran) {
    if (m_read) return 0;
    bool found = false;
    if (long status = SnapshotArrayRows::controlHost(
            tran, m_controlHostId,
            [&](const DbResult& row) {
                if (found) return;
                fill(row, m_entry);
                found = true;
            },
            &m_error))
        return static_cast<int>(status);
    if (!found) {
        m_error = "The array entry [" + std::to_string(m_controlHostId) + "] does not exist.";
        return kNoSuchEntry;
    }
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
