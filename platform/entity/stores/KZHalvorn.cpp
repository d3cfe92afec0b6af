#include "platform/entity/stores/KZHalvorn.h"

#include "platform/db/TranWrapper.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/HalvornRows.h"

#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr char kSarrowenSwitch[] = "UseSarrowenGlobalFilters";

}  // namespace

int KZHalvorn::lookup(void* tran) {
    std::vector<DbRow> rows;
    if (long status = HalvornRows::halvorn(static_cast<DBtran*>(tran), m_id, rows, &m_error))
        return static_cast<int>(status);
    if (!rows.empty()) return kEntityOk;
    m_error = "the Halvorn " + std::to_string(m_id) + " does not exist";
    return kEntityNotFound;
}

int KZHalvorn::getHalvornGUID(std::string& guid, void* tran) {
    return readColumn(HalvornRows::Column::Guid, guid, tran);
}

int KZHalvorn::getHalvornNumber(int& number, void* tran) {
    std::string text;
    if (int status = readColumn(HalvornRows::Column::Number, text, tran)) return status;
    number = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    return kEntityOk;
}

int KZHalvorn::getClientId(unsigned long& clientId, void* tran) {
    std::string text;
    if (int status = readColumn(HalvornRows::Column::ClientId, text, tran)) return status;
    clientId = std::strtoul(text.c_str(), nullptr, 10);
    return kEntityOk;
}

int KZHalvorn::getAliasName(std::string& alias, void* tran) {
    if (m_nameStaged) {
        alias = m_stagedName;
        return kEntityOk;
    }
    return readColumn(HalvornRows::Column::AliasName, alias, tran);
}

int KZHalvorn::readColumn(HalvornRows::Column column, std::string& value, void* tran) {
    std::vector<DbRow> rows;
    if (long status = HalvornRows::column(static_cast<DBtran*>(tran), m_id, column, rows, &m_error))
        return static_cast<int>(status);
    if (rows.empty()) {
        m_error = "the Halvorn " + std::to_string(m_id) + " does not exist";
        return kEntityNotFound;
    }
    value = rows.front()[0].asText();
    return kEntityOk;
}

int KZHalvorn::getAgentTypes(std::vector<long>& types, void* tran) {
    std::vector<DbRow> rows;
    if (long status = HalvornRows::agentTypes(static_cast<DBtran*>(tran), rows, &m_error))
        return static_cast<int>(status);
    for (const DbRow& row : rows) types.push_back(static_cast<long>(row[0].asInt64()));
    return kEntityOk;
}

int KZHalvorn::readList(const char* name, BackupContent& list, void* tran) {
    std::vector<DbRow> rows;
    if (long status = HalvornRows::settingValues(static_cast<DBtran*>(tran), m_id, name, rows, &m_error))
        return static_cast<int>(status);
    list.cleanUpContent();
    for (const DbRow& row : rows) list.addToContent(row[0].asText());
    return kEntityOk;
}

long KZHalvorn::replaceRows(DBtran* tran, const char* name, const BackupContent& list) {
    const long long now = static_cast<long long>(time(nullptr));
    long status = HalvornRows::closeSetting(tran, m_id, name, now, &m_error);
    long long position = 0;
    for (const std::string* entry : list.getList()) {
        if (status) break;
        status = HalvornRows::addSettingValue(tran, m_id, name, position++, *entry, now, &m_error);
    }
    return status;
}

int KZHalvorn::readText(const char* name, std::string& text, void* tran) {
    if (auto staged = m_staged.find(name); staged != m_staged.end()) {
        text = staged->second;
        return kEntityOk;
    }
    BackupContent stored;
    if (int status = readList(name, stored, tran)) return status;
    text = stored.size() == 0 ? std::string() : *stored.getList().front();
    return kEntityOk;
}

int KZHalvorn::update(void* tran) {
    TranWrapper wrapper(static_cast<DBtran*>(tran), "KZHalvorn");
    if (long status = wrapper.ensureTran(&m_error)) return static_cast<int>(status);
    long status = m_nameStaged ? HalvornRows::setAliasName(wrapper, m_id, m_stagedName, &m_error) : 0;
    for (const auto& [name, value] : m_staged) {
        if (status) break;
        BackupContent stored;
        if ((status = readList(name.c_str(), stored, wrapper))) break;
        if (stored.size() == 1 && *stored.getList().front() == value) continue;
        BackupContent wanted;
        wanted.addToContent(value);
        if ((status = replaceRows(wrapper, name.c_str(), wanted))) break;
    }
    if (status) {
        std::string ignored;
        wrapper.rollbackIfOwnTran(&ignored);
        return static_cast<int>(status);
    }
    if (long committed = wrapper.commitIfOwnTran(&m_error)) return static_cast<int>(committed);
    m_staged.clear();
    m_nameStaged = false;
    return kEntityOk;
}

int KZHalvorn::writeList(const char* name, const BackupContent& list, void* tran) {
    TranWrapper wrapper(static_cast<DBtran*>(tran), "KZHalvorn");
    if (long status = wrapper.ensureTran(&m_error)) return static_cast<int>(status);
    if (long status = replaceRows(wrapper, name, list)) {
        std::string ignored;
        wrapper.rollbackIfOwnTran(&ignored);
        return static_cast<int>(status);
    }
    return static_cast<int>(wrapper.commitIfOwnTran(&m_error));
}

int KZHalvorn::getUseSarrowenGlobalFilters(unsigned long& value, void* tran) {
    BackupContent stored;
    if (int status = readList(kSarrowenSwitch, stored, tran)) return status;
    value = stored.size() == 0 ? 0 : std::strtoul(stored.getList().front()->c_str(), nullptr, 10);
    return kEntityOk;
}

int KZHalvorn::setUseSarrowenGlobalFilters(unsigned long value, void* tran) {
    BackupContent stored;
    stored.addToContent(std::to_string(value));
    return writeList(kSarrowenSwitch, stored, tran);
}

int KZHalvorn::readNumber(const char* name, int fallback, int& value, void* tran) {
    BackupContent stored;
    if (int status = readList(name, stored, tran)) return status;
    value =
        stored.size() == 0 ? fallback : static_cast<int>(std::strtoll(stored.getList().front()->c_str(), nullptr, 10));
    return kEntityOk;
}

int KZHalvorn::writeNumber(const char* name, int value, void* tran) {
    BackupContent stored;
    stored.addToContent(std::to_string(value));
    return writeList(name, stored, tran);
}
