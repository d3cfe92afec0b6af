#include "platform/entity/stores/ContentIndexEngine.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ComponentPropertyStore.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ClientRows.h"

#include <ctime>
#include <vector>

namespace {

namespace Property = ContentIndexCloudProperty;

constexpr int kPropertyComponent = 2;
constexpr int kTextKind = 1, kFlagKind = 2, kNumberKind = 7;
constexpr char kTag[] = "ContentIndexEngine";

long long nowSeconds() { return static_cast<long long>(std::time(nullptr)); }

DBtran* asTran(void* tran) { return static_cast<DBtran*>(tran); }

std::string cloudText(unsigned long long cloudId) { return "search cloud [" + std::to_string(cloudId) + "]"; }

long long asNumber(unsigned long long value) { return static_cast<long long>(value); }

}  // namespace

ContentIndexEngine::~ContentIndexEngine() = default;

int ContentIndexEngine::failWith(int status, const std::string& text, std::string* error) {
    if (error) *error = text;
    return fail(status, text);
}

int ContentIndexEngine::checkCloud(void* tran) {
    bool stored = false;
    std::string error;
    if (long status = SearchCloudRows::cloudExists(asTran(tran), asNumber(m_cloudId), stored, &error))
        return failWith(static_cast<int>(status), error);
    if (!stored) return failWith(kEntityNotFound, cloudText(m_cloudId) + " does not exist");
    return 0;
}

int ContentIndexEngine::checkNameFree(const std::string& name, void* tran) {
    if (name.empty()) return failWith(kEntityBadArgument, "a search cloud needs a name");
    std::vector<DbRow> rows;
    std::string error;
    if (long status = SearchCloudRows::cloudsNamed(asTran(tran), name, rows, &error))
        return failWith(static_cast<int>(status), error);
    for (const DbRow& row : rows)
        if (static_cast<unsigned long long>(row[0].asInt64()) != m_cloudId)
            return failWith(kEntityInUse, "a search cloud named [" + name + "] already exists");
    return 0;
}

int ContentIndexEngine::addCloud(const std::string& name, const std::string& kind, long long engineType,
                                 long long indexType, long long created, std::string& error, void* tran) {
    const bool logMonitoring = kind == kLogMonitoringKind;
    if (!logMonitoring && !kind.empty())
        return failWith(kEntityBadArgument, "unknown kind of search cloud [" + kind + "]", &error);
    m_cloudId = 0;
    if (int status = checkNameFree(name, tran)) return error = getErrorString(), status;
    unsigned long long cloudId = 0;
    const int status = wholeOrNothing(asTran(tran), kTag, error, [&](DBtran* work) -> int {
        if (long rc = SearchCloudRows::addCloud(work, name, created, &error)) return static_cast<int>(rc);
        cloudId = static_cast<unsigned long long>(dbLastInsertId(work));
        m_cloudId = cloudId;
        if (int rc =
                writeProperty(Property::kEngineType, kNumberKind, static_cast<unsigned long>(engineType), "", work))
            return rc;
        if (int rc = writeProperty(Property::kIndexType, kNumberKind, static_cast<unsigned long>(indexType), "", work))
            return rc;
        return logMonitoring ? writeProperty(Property::kLogMonitoringMark, kTextKind, 0, "LM 1.0", work) : 0;
    });
    if (status != 0) {
        m_cloudId = 0;
        if (error.empty()) error = getErrorString();
        return failWith(status, error);
    }
    return 0;
}

int ContentIndexEngine::removeCloud(unsigned long long cloudId, const std::string& name, void* tran) {
    m_cloudId = cloudId;
    if (int status = checkCloud(tran)) return status;
    std::list<unsigned long> clients, types;
    std::string error;
    if (int status = getCloudClientList(clients, types, error, tran)) return status;
    if (!clients.empty())
        return failWith(kEntityInUse,
                        "search cloud [" + name + "] still has " + std::to_string(clients.size()) + " node(s)");
    const int status = wholeOrNothing(asTran(tran), kTag, error, [&](DBtran* work) -> int {
        const long long now = nowSeconds();
        if (long rc = SearchCloudRows::retireCloud(work, asNumber(cloudId), now, &error)) return static_cast<int>(rc);
        return static_cast<int>(SearchCloudRows::retireCloudRows(work, asNumber(cloudId), now, &error));
    });
    return status ? failWith(status, error) : 0;
}

int ContentIndexEngine::getCloudFromName(const std::string& name, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = SearchCloudRows::cloudsNamed(asTran(tran), name, rows, &error))
        return failWith(static_cast<int>(status), error);
    if (rows.empty()) return failWith(kEntityNotFound, "no search cloud is named [" + name + "]");
    m_cloudId = static_cast<unsigned long long>(rows[0][0].asInt64());
    return 0;
}

int ContentIndexEngine::getCloudClientList(std::list<unsigned long>& clients, std::list<unsigned long>& types,
                                           std::string& error, void* tran) {
    if (int status = checkCloud(tran)) return error = getErrorString(), status;
    // Read into lists of their own, so that a failed read leaves the caller's as they were.
    std::list<unsigned long> readClients, readTypes;
    if (long status = SearchCloudRows::nodes(asTran(tran), asNumber(m_cloudId), readClients, readTypes, &error))
        return failWith(static_cast<int>(status), error);
    clients.splice(clients.end(), readClients);
    types.splice(types.end(), readTypes);
    return 0;
}

int ContentIndexEngine::addCloudClientList(const std::list<unsigned long>& clients,
                                           const std::list<unsigned long>& types, std::string& error, void* tran) {
    if (clients.size() != types.size())
        return failWith(kEntityBadArgument, "each node needs its type: the lists are not in step", &error);
    if (int status = checkCloud(tran)) return error = getErrorString(), status;
    const int status = wholeOrNothing(asTran(tran), kTag, error, [&](DBtran* work) -> int {
        auto type = types.begin();
        for (auto client = clients.begin(); client != clients.end(); ++client, ++type) {
            std::vector<DbRow> owners;
            if (long rc = SearchCloudRows::cloudOfNode(work, *client, owners, &error)) return static_cast<int>(rc);
            if (!owners.empty()) {
                if (static_cast<unsigned long long>(owners[0][0].asInt64()) == m_cloudId) continue;
                error = "client [" + std::to_string(*client) + "] is a node of search cloud [" +
                        std::to_string(owners[0][0].asInt64()) + "]";
                return kEntityInUse;
            }
            bool found = false;
            if (long rc = ClientRows::exists(*client, found, work, &error)) return static_cast<int>(rc);
            if (!found) {
                error = "client [" + std::to_string(*client) + "] does not exist";
                return kEntityNotFound;
            }
            if (long rc = SearchCloudRows::addNode(work, asNumber(m_cloudId), *client, *type, nowSeconds(), &error))
                return static_cast<int>(rc);
            ClientProperties properties(*client);
            if (int rc = properties.setSearchEngineCloudId(static_cast<int>(m_cloudId), work)) {
                error = properties.getErrorString(rc);
                return rc;
            }
        }
        return 0;
    });
    return status ? failWith(status, error) : 0;
}

int ContentIndexEngine::delCloudClient(unsigned long clientId, std::string& error, void* tran) {
    if (int status = checkCloud(tran)) return error = getErrorString(), status;
    const int status = wholeOrNothing(asTran(tran), kTag, error, [&](DBtran* work) -> int {
        std::vector<DbRow> owners;
        if (long rc = SearchCloudRows::cloudOfNode(work, clientId, owners, &error)) return static_cast<int>(rc);
        if (owners.empty() || static_cast<unsigned long long>(owners[0][0].asInt64()) != m_cloudId) {
            error = "client [" + std::to_string(clientId) + "] is not a node of " + cloudText(m_cloudId);
            return kEntityNotFound;
        }
        if (long rc = SearchCloudRows::retireNode(work, asNumber(m_cloudId), clientId, nowSeconds(), &error))
            return static_cast<int>(rc);
        // A node whose client row is gone holds no property to remove.
        ClientProperties properties(clientId);
        const int rc = properties.removeProperties(std::list<std::string>{"Search Engine Cloud Id"}, work);
        if (rc != 0 && rc != kEntityNotFound) {
            error = properties.getErrorString(rc);
            return rc;
        }
        return 0;
    });
    return status ? failWith(status, error) : 0;
}

int ContentIndexEngine::setDescription(const std::string& description, void* tran) {
    if (int status = checkCloud(tran)) return status;
    return writeProperty(Property::kDescription, kTextKind, 0, description, tran);
}

int ContentIndexEngine::setNewSearchEngineName(const std::string& name, void* tran) {
    if (int status = checkCloud(tran)) return status;
    if (int status = checkNameFree(name, tran)) return status;
    std::string error;
    if (long status = SearchCloudRows::renameCloud(asTran(tran), asNumber(m_cloudId), name, &error))
        return failWith(static_cast<int>(status), error);
    return 0;
}

int ContentIndexEngine::getSupportLargeFiles(unsigned long& flag, void* tran) {
    return readFlag(Property::kSupportLargeFiles, flag, tran);
}

int ContentIndexEngine::setSupportLargeFiles(unsigned long flag, void* tran) {
    if (int status = checkCloud(tran)) return status;
    return writeProperty(Property::kSupportLargeFiles, kFlagKind, flag != 0, "", tran);
}

int ContentIndexEngine::getUnityServerFlag(unsigned long& flag, void* tran) {
    return readFlag(Property::kUnityServer, flag, tran);
}

int ContentIndexEngine::setUnityServerFlag(unsigned long flag, void* tran) {
    if (int status = checkCloud(tran)) return status;
    return writeProperty(Property::kUnityServer, kFlagKind, flag != 0, "", tran);
}

int ContentIndexEngine::readFlag(int property, unsigned long& flag, void* tran) {
    if (int status = checkCloud(tran)) return status;
    ComponentPropertyValue value;
    std::string error;
    const int status = readComponentProperty(property, kPropertyComponent, m_cloudId, value, error, tran);
    if (status == kEntityNotFound) return flag = 0, 0;
    if (status != 0) return failWith(status, error);
    flag = value.intValue;
    return 0;
}

int ContentIndexEngine::writeProperty(int property, int dataType, unsigned long number, const std::string& text,
                                      void* tran) {
    unsigned long rowId = 0;
    std::string error;
    const int status = writeComponentProperty(rowId, property, kPropertyComponent, m_cloudId, dataType,
                                              {number, 0, text}, error, tran);
    return status ? failWith(status, error) : 0;
}
