#include "platform/entity/stores/SnapshotVolWorkFlow.h"

#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/RecordFields.h"
#include "platform/entity/classes/ApplicationId.h"

namespace {

DBtran* asTran(void* tran) { return static_cast<DBtran*>(tran); }

template <class T>
void writeList(record_fields::Writer& writer, const std::list<T>& values) {
    writer << values.size();
    for (const T& value : values) writer << value;
}

// A count beyond what a column holds is no list of ours: read as none.
template <class T>
void readList(record_fields::Reader& reader, std::list<T>& values) {
    size_t count = 0;
    reader >> count;
    values.clear();
    if (count > SnapshotVolWorkFlow::kPropertyTextLimit) return;
    for (size_t i = 0; i < count; ++i) reader >> values.emplace_back();
}

}  // namespace

SnapshotVolWorkFlow::SnapshotVolWorkFlow(unsigned long workflowId) { m_row.id = workflowId; }

SnapshotVolWorkFlow::SnapshotVolWorkFlow(unsigned long unitId, const std::string& name) {
    m_row.unitId = unitId;
    m_row.name = name;
}

int SnapshotVolWorkFlow::lookup(void* tran) {
    bool found = false;
    if (long rc = WorkflowRows::read(m_row.id, m_row, found, asTran(tran), m_error)) return static_cast<int>(rc);
    m_found = found;
    if (!found) {
        m_error = "The workflow [" + std::to_string(m_row.id) + "] does not exist.";
        return kEntityNotFound;
    }
    readProperties();
    return kEntityOk;
}

int SnapshotVolWorkFlow::create(void* tran) {
    unsigned long existing = 0;
    if (long rc = WorkflowRows::idOfName(m_row.unitId, m_row.name, existing, asTran(tran), m_error))
        return static_cast<int>(rc);
    if (existing != 0) {
        m_row.id = existing;
        m_found = true;
        return ApplicationId::kApplicationExists;
    }
    if (long rc = WorkflowRows::insert(m_row.unitId, m_row.name, m_row.id, asTran(tran), m_error))
        return static_cast<int>(rc);
    m_found = true;
    return kEntityOk;
}

int SnapshotVolWorkFlow::update(void* tran) {
    if (int rc = held()) return rc;
    WorkflowRows::WorkflowRow row = m_row;
    row.property = propertyText();
    row.volProperty = volumeText();
    if (row.property.size() > kPropertyTextLimit || row.volProperty.size() > kPropertyTextLimit) {
        m_error = "The properties of workflow [" + m_row.name + "] do not fit their column.";
        return kEntityBadValue;
    }
    if (long rc = WorkflowRows::write(row, asTran(tran), m_error)) return static_cast<int>(rc);
    m_row = row;
    return kEntityOk;
}

std::string SnapshotVolWorkFlow::getErrorString(int status) const {
    if (status == kEntityOk) return std::string();
    return m_error.empty() ? entityStatusText(status) : m_error;
}

int SnapshotVolWorkFlow::held() const { return m_found ? kEntityOk : kEntityNotFound; }

template <class T>
int SnapshotVolWorkFlow::give(const T& value, T& out) const {
    if (int rc = held()) return rc;
    out = value;
    return kEntityOk;
}

template <class T>
int SnapshotVolWorkFlow::take(T& value, const T& given) {
    if (int rc = held()) return rc;
    value = given;
    return kEntityOk;
}

int SnapshotVolWorkFlow::getSnapshotVolWorkFlowId(unsigned long& id) const { return give(m_row.id, id); }

int SnapshotVolWorkFlow::isDeleted(bool& deleted) const {
    if (int rc = held()) return rc;
    deleted = (m_row.status & kDeletedStatus) != 0;
    return kEntityOk;
}

int SnapshotVolWorkFlow::getWorkflowName(std::string& name) const { return give(m_row.name, name); }
int SnapshotVolWorkFlow::setWorkflowName(const std::string& name) { return take(m_row.name, name); }
int SnapshotVolWorkFlow::getsnapshotVolId(unsigned long& unitId) const { return give(m_row.unitId, unitId); }
int SnapshotVolWorkFlow::getFlags(unsigned long long& flags) const { return give(m_row.flags, flags); }
int SnapshotVolWorkFlow::setFlags(unsigned long long flags) { return take(m_row.flags, flags); }
int SnapshotVolWorkFlow::getMountHostId(unsigned long& hostId) const { return give(m_mount.id, hostId); }
int SnapshotVolWorkFlow::setMountHostId(unsigned long hostId) { return take(m_mount.id, hostId); }
int SnapshotVolWorkFlow::getMountHostName(std::string& name) const { return give(m_mount.name, name); }
int SnapshotVolWorkFlow::setMountHostName(const std::string& name) { return take(m_mount.name, name); }
int SnapshotVolWorkFlow::getMountCommand(std::string& command) const { return give(m_mount.command, command); }
int SnapshotVolWorkFlow::setMountCommand(const std::string& command) { return take(m_mount.command, command); }
int SnapshotVolWorkFlow::getUnmountHostId(unsigned long& hostId) const { return give(m_unmount.id, hostId); }
int SnapshotVolWorkFlow::setUnmountHostId(unsigned long hostId) { return take(m_unmount.id, hostId); }
int SnapshotVolWorkFlow::getUnmountHostName(std::string& name) const { return give(m_unmount.name, name); }
int SnapshotVolWorkFlow::setUnmountHostName(const std::string& name) { return take(m_unmount.name, name); }
int SnapshotVolWorkFlow::getUnmountCommand(std::string& command) const { return give(m_unmount.command, command); }
int SnapshotVolWorkFlow::setUnmountCommand(const std::string& command) { return take(m_unmount.command, command); }

int SnapshotVolWorkFlow::getWorkFlowOperation(std::list<unsigned long>& first, std::list<unsigned long>& second,
                                              std::list<unsigned long>& third, std::list<unsigned long>& fourth) const {
    if (int rc = held()) return rc;
    first = m_operations[0];
    second = m_operations[1];
    third = m_operations[2];
    fourth = m_operations[3];
    return kEntityOk;
}

int SnapshotVolWorkFlow::setWorkFlowOperation(const std::list<unsigned long>& first,
                                              const std::list<unsigned long>& second,
                                              const std::list<unsigned long>& third,
                                              const std::list<unsigned long>& fourth) {
    if (int rc = held()) return rc;
    m_operations[0] = first;
    m_operations[1] = second;
    m_operations[2] = third;
    m_operations[3] = fourth;
    return kEntityOk;
}

int SnapshotVolWorkFlow::getSnapshotVolumeInfo(std::list<unsigned long>& first, std::list<unsigned long>& second,
                                               std::list<std::string>& names) const {
    if (int rc = held()) return rc;
    first = m_volumeNumbers[0];
    second = m_volumeNumbers[1];
    names = m_volumeNames;
    return kEntityOk;
}

int SnapshotVolWorkFlow::setSnapshotVolumeInfo(const std::list<unsigned long>& first,
                                               const std::list<unsigned long>& second,
                                               const std::list<std::string>& names) {
    if (int rc = held()) return rc;
    m_volumeNumbers[0] = first;
    m_volumeNumbers[1] = second;
    m_volumeNames = names;
    return kEntityOk;
}

void SnapshotVolWorkFlow::readProperties() {
    record_fields::Reader hosts(m_row.property);
    m_mount = m_unmount = Host();
    hosts >> m_mount.id >> m_mount.name >> m_mount.command >> m_unmount.id >> m_unmount.name >> m_unmount.command;
    for (std::list<unsigned long>& list : m_operations) readList(hosts, list);
    record_fields::Reader volumes(m_row.volProperty);
    for (std::list<unsigned long>& list : m_volumeNumbers) readList(volumes, list);
    readList(volumes, m_volumeNames);
}

std::string SnapshotVolWorkFlow::propertyText() const {
    record_fields::Writer writer;
    writer << m_mount.id << m_mount.name << m_mount.command << m_unmount.id << m_unmount.name << m_unmount.command;
    for (const std::list<unsigned long>& list : m_operations) writeList(writer, list);
    return writer.text();
}

std::string SnapshotVolWorkFlow::volumeText() const {
    record_fields::Writer writer;
    for (const std::list<unsigned long>& list : m_volumeNumbers) writeList(writer, list);
    writeList(writer, m_volumeNames);
    return writer.text();
}
