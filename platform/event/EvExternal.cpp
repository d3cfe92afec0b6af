#include "platform/event/EvExternal.h"

#include "catalogue/AppType.h"
#include "platform/db/DbSql.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr size_t kNumberSize = 4;

void wipe(std::vector<unsigned char>& bytes) { OPENSSL_cleanse(bytes.data(), bytes.size()); }

void copyName(EvExternal::NameBuffer name, const std::string& text) {
    if (!name.text || name.capacity == 0) return;
    const size_t length = std::min(text.size(), name.capacity - 1);
    std::memcpy(name.text, text.data(), length);
    name.text[length] = '\0';
}

// The first column of the first row of `sql`; the status of the look-up (0,
// 100 for no row, else the database's code).
int readFirst(DBtran* tran, const char* sql, const std::vector<DbValue>& params, DbValue& value) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(tran, sql, params, &rows, &error)) return static_cast<int>(rc);
    if (rows.empty()) return EvExternal::kNameNotFound;
    value = rows.front().front();
    return 0;
}

char* lookUpName(DBtran* tran, const char* sql, const std::vector<DbValue>& params, EvExternal::NameBuffer name,
                 int* error) {
    DbValue text;
    const int status = readFirst(tran, sql, params, text);
    copyName(name, text.asText());
    if (error) *error = status;
    return name.text;
}

int hasRow(DBtran* tran, const char* sql, const std::vector<DbValue>& params, bool& found) {
    DbValue ignored;
    const int status = readFirst(tran, sql, params, ignored);
    found = status == 0;
    return status == EvExternal::kNameNotFound ? 0 : status;
}

}  // namespace

EvExternal::EvExternal(int) : EvReturnData(0, 0, nullptr, 0, nullptr) {}

EvExternal::~EvExternal() = default;

int EvExternal::decryptAndPrepForStorage(const MessageInfo* request, const char* value, unsigned long length, int kind,
                                         std::string& text, unsigned long* number, unsigned long* capacity,
                                         char* storedForm) {
    const bool password = kind == kPassword || kind == kAgentPassword;
    if (!request || !request->secureSocket || !value || length > 0xFFFFFFFFul) return 0;
    if (kind != kText && kind != kUserName && !password) return 0;
    if (password && (!capacity || !storedForm)) return 0;

    std::vector<unsigned char> clear;
    if (!request->secureSocket->DecryptData(value, static_cast<unsigned>(length), clear)) return 0;
    size_t start = 0;
    if (kind == kUserName) {
        if (clear.size() < kNumberSize) {
            wipe(clear);
            return 0;
        }
        uint32_t carried;
        std::memcpy(&carried, clear.data(), kNumberSize);
        if (number) *number = carried;
        start = kNumberSize;
    }
    const auto begin = clear.begin() + static_cast<std::ptrdiff_t>(start);
    text.assign(begin, std::find(begin, clear.end(), '\0'));
    wipe(clear);
    if (!password) return 1;
    KZPassword passwords;
    if (passwords.encrypt(text.c_str(), storedForm, capacity)) return 1;
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
    return 0;
}

bool EvExternal::compareToOldPassword(const std::string& stored, const std::string& newClear, bool& same) {
    if (stored.empty()) {
        same = newClear.empty();
        return true;
    }
    if (!KZPassword::isStoredForm(stored.c_str())) return false;
    std::vector<char> clear(stored.size() + 1);
    unsigned long capacity = clear.size();
    KZPassword passwords;
    const bool opened = passwords.decrypt(stored.c_str(), clear.data(), &capacity) != 0;
    if (opened) same = newClear == clear.data();
    OPENSSL_cleanse(clear.data(), clear.size());
    return opened;
}

char* EvExternal::getHalvornName(int halvornId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT aliasName FROM APP_Halvorn WHERE id = ?1", {halvornId}, name, error);
}

int EvExternal::getServerGroupName(unsigned long clientGroupId, NameBuffer name, DBtran* tran) {
    int error = 0;
    lookUpName(tran, "SELECT name FROM APP_ClientGroup WHERE id = ?1", {clientGroupId}, name, &error);
    return error == 0 ? 1 : 0;
}

int EvExternal::getUserName(unsigned long userId, NameBuffer name, DBtran* tran) {
    int error = 0;
    lookUpName(tran, "SELECT name FROM UMUsers WHERE id = ?1", {userId}, name, &error);
    return error == 0 ? 1 : 0;
}

char* EvExternal::getGroupName(int groupId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT name FROM UMGroups WHERE id = ?1", {groupId}, name, error);
}

char* EvExternal::getClientName(int clientId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT name FROM APP_Client WHERE id = ?1", {clientId}, name, error);
}

int EvExternal::getClientNameAndIdFromNetHostname(const std::string& netHostName, int& clientId, NameBuffer name,
                                                  DBtran* tran) {
    clientId = 0;
    copyName(name, std::string());
    std::vector<DbRow> rows;
    std::string text;
    int error = static_cast<int>(dbQuery(tran,
                                         "SELECT id, name FROM APP_Client WHERE net_hostname = ?1 COLLATE NOCASE "
                                         "ORDER BY id LIMIT 1",
                                         {netHostName}, &rows, &text));
    if (error == 0 && rows.empty()) error = kNameNotFound;
    if (error != 0) return error;
    clientId = static_cast<int>(rows[0][0].asInt64());
    copyName(name, rows[0][1].asText());
    return 0;
}

char* EvExternal::getClientNetHostName(int clientId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT net_hostname FROM APP_Client WHERE id = ?1", {clientId}, name, error);
}

char* EvExternal::getClientNetHostname(int clientId, int, int appType, NameBuffer name, DBtran* tran) {
    int error = 0;
    lookUpName(tran,
               "SELECT C.net_hostname FROM APP_Client C JOIN APP_JOVName J ON J.clientId = C.id "
               "AND J.appTypeId = ?2 WHERE C.id = ?1 AND C.net_hostname <> ''",
               {clientId, appType}, name, &error);
    return error == 0 ? name.text : nullptr;
}

char* EvExternal::getClientNameNetHostName(int clientId, NameBuffer name, std::string& netHostName,
                                           std::string& displayName, int& error, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string text;
    error = static_cast<int>(dbQuery(tran, "SELECT name, net_hostname, displayName FROM APP_Client WHERE id = ?1",
                                     {clientId}, &rows, &text));
    if (error == 0 && rows.empty()) error = kNameNotFound;
    if (error != 0) {
        copyName(name, std::string());
        return name.text;
    }
    copyName(name, rows[0][0].asText());
    netHostName = rows[0][1].asText();
    displayName = rows[0][2].asText();
    return name.text;
}

int EvExternal::getClientDisplayAndNetHostName(int clientId, std::string& displayName, std::string& netHostName, void*,
                                               void*) {
    std::vector<DbRow> rows;
    displayName.clear();
    netHostName.clear();
    const int status = static_cast<int>(
        dbQuery(nullptr, "SELECT displayName, net_hostname FROM APP_Client WHERE id = ?1", {clientId}, &rows, nullptr));
    if (status) return status;
    if (rows.empty()) return kNameNotFound;
    displayName = rows[0][0].asText();
    netHostName = rows[0][1].asText();
    return 0;
}

char* EvExternal::getApplicationTypeName(int appType, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT name FROM APP_jOVType WHERE type = ?1", {appType}, name, error);
}

char* EvExternal::getInstanceName(int instanceId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT name FROM APP_InstanceName WHERE id = ?1", {instanceId}, name, error);
}

char* EvExternal::getBackupSetName(int backupSetId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT name FROM APP_BackupSetName WHERE id = ?1", {backupSetId}, name, error);
}

char* EvExternal::getSchedulePolicyName(int schedulePolicyId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT taskName FROM TM_Task WHERE taskId = ?1", {schedulePolicyId}, name, error);
}

char* EvExternal::getSubclientNameOQ(int subclientId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT subclientName FROM APP_Application WHERE id = ?1", {subclientId}, name, error);
}

char* EvExternal::getSubclientNameCS(int subclientId, NameBuffer name, int* error, DBtran* tran) {
    return getSubclientNameOQ(subclientId, name, error, tran);
}

int EvExternal::getNames(NameBuffer names, int, int clientId, int appType, int instanceId, int backupSetId,
                         int subclientId, DBtran* tran) {
    using Getter = char* (EvExternal::*)(int, NameBuffer, int*, DBtran*);
    const std::pair<int, Getter> levels[] = {{clientId, &EvExternal::getClientName},
                                             {appType, &EvExternal::getApplicationTypeName},
                                             {instanceId, &EvExternal::getInstanceName},
                                             {backupSetId, &EvExternal::getBackupSetName},
                                             {subclientId, &EvExternal::getSubclientNameOQ}};
    std::string joined;
    for (const auto& [id, getter] : levels) {
        if (id == 0) continue;
        char name[1024] = {};
        int error = 0;
        (this->*getter)(id, NameBuffer(name, sizeof name), &error, tran);
        if (error != 0) return error;
        joined += (joined.empty() ? "" : "/") + std::string(name);
    }
    if (names.capacity == 0) return 0;
    const size_t length = std::min(joined.size(), names.capacity - 1);
    std::memcpy(names.text, joined.data(), length);
    names.text[length] = '\0';
    return 0;
}

char* EvExternal::getSubClientName(int, int clientId, int appType, int instanceId, int backupSetId, int subclientId,
                                   NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran,
                      "SELECT subclientName FROM APP_Application WHERE id = ?1 AND clientId = ?2 AND appTypeId = ?3"
                      " AND instance = ?4 AND backupSet = ?5",
                      {subclientId, clientId, appType, instanceId, backupSetId}, name, error);
}

char* EvExternal::getArchiveGroupName(int archiveGroupId, NameBuffer name, int* error, DBtran* tran) {
    return lookUpName(tran, "SELECT name FROM archGroup WHERE id = ?1", {archiveGroupId}, name, error);
}

unsigned long EvExternal::getBackupSetIdFromName(unsigned long* backupSetId, const char* name, unsigned long clientId,
                                                 unsigned long appType, unsigned long instanceId, int* error,
                                                 DBtran* tran) {
    DbValue id;
    const int status =
        name ? readFirst(tran,
                         "SELECT a.backupSet FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet"
                         " WHERE a.clientId = ?1 AND a.appTypeId = ?2 AND a.instance = ?3 AND b.name = ?4"
                         " ORDER BY a.backupSet LIMIT 1",
                         {clientId, appType, instanceId, name}, id)
             : kNameNotFound;
    const unsigned long found = static_cast<unsigned long>(id.asInt64());
    if (backupSetId) *backupSetId = found;
    if (error) *error = status;
    return found;
}

int EvExternal::isAppTypeSupported(unsigned long clientId, unsigned long appType, bool& supported, DBtran* tran) {
    return hasRow(tran, "SELECT 1 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2", {clientId, appType},
                  supported);
}

int EvExternal::isInstanceSupported(unsigned long appType, bool& supported, DBtran* tran) {
    bool known = false;
    const int status = hasRow(tran, "SELECT 1 FROM APP_jOVType WHERE type = ?1", {appType}, known);
    supported = known && !AppTypeSet::defaultInstanceAgents(appType);
    return status != 0 ? status : known ? 0 : kNameNotFound;
}

int EvExternal::isBackupSetSupported(unsigned long appType, bool& supported, DBtran* tran) {
    const int status = hasRow(tran, "SELECT 1 FROM APP_jOVType WHERE type = ?1", {appType}, supported);
    return status != 0 ? status : supported ? 0 : kNameNotFound;
}
