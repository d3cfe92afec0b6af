#include "platform/entity/SnapshotArrays.h"

#include "Db/Tbl/SMControlHost.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityProperties.h"
#include "platform/entity/EntityStatus.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

template <size_t N>
void copyText(char (&to)[N], const std::string& from) {
    const size_t length = from.size() < N - 1 ? from.size() : N - 1;
    std::memcpy(to, from.data(), length);
    to[length] = '\0';
}

// The stored form of a password field: a plain one (type 1) is sealed.
std::string storedForm(const FkProtectedText& password) {
    return password.encryptionType == 1 ? sealPassword(password.value) : password.value;
}

// The user and password of the vendor's record of `instance`.
bool cloudAccount(App::VirtualServerInstance& instance, std::string& user, FkProtectedText& password) {
    namespace V = App::VirtualServerInstanceFields;
    namespace Account = Common::UserPasswordFields;
    if (FkMessageBase* keys = instance.getObjectAccessor(false, V::amazon)) {
        user = keys->getstring(App::Record250Fields::accessKey);
        password = keys->getpstringobjectByRef(App::Record250Fields::secretKey);
        return true;
    }
    if (FkMessageBase* keys = instance.getObjectAccessor(false, V::alibabaCloud)) {
        user = keys->getstring(App::Record2079Fields::accessKey);
        password = keys->getpstringobjectByRef(App::Record2079Fields::secretKey);
        return true;
    }
    FkMessageBase* holder = instance.getObjectAccessor(false, V::googleCloud);
    FkMessageBase* account = holder ? holder->getObjectAccessor(false, App::Record1883Fields::account) : nullptr;
    if (!account)
        if ((holder = instance.getObjectAccessor(false, V::azure)))
            account = holder->getObjectAccessor(false, App::Record257Fields::account);
    if (!account) return false;
    user = account->getstring(Account::userName);
    password = account->getpstringobjectByRef(Account::password);
    return true;
}

}  // namespace

int SMControlHostDB::getInfoByArrayId(const std::string& arrayName, SMControlHost_t& host, DBtran* tran) {
    delete[] host.Properties;
    std::memset(static_cast<void*>(&host), 0, sizeof host);
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(tran,
                              "SELECT ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostUserName, "
                              "SMHostFlags, SMHostOption, ClientId FROM SMControlHost WHERE SMArrayId = ?1 "
                              "COLLATE BINARY ORDER BY ControlHostId LIMIT 1",
                              {arrayName}, &rows, &error))
        return static_cast<int>(status);
    if (rows.empty()) return 0;
    const DbRow& row = rows[0];
    host.ControlHostId = static_cast<int>(row[0].asInt64());
    host.SnapShotEngineId = static_cast<int>(row[1].asInt64());
    copyText(host.SnapVendorName, row[2].asText());
    copyText(host.SMArrayId, row[3].asText());
    copyText(host.SMHostUserName, row[4].asText());
    host.SMHostFlags = static_cast<int>(row[5].asInt64());
    host.SMHostOption = static_cast<int>(row[6].asInt64());
    host.ClientId = static_cast<int>(row[7].asInt64());
    return 0;
}

int EntityProperties::SetArrayDetails(int, Common::OperationType operation, App::VirtualServerInstance* instance,
                                      int& arrayId, DBtran* tran) {
    if (operation != Common::OperationType::Update)
        return failWith(kEntityBadValue, "Only the account of an array can be updated here.");
    std::string user;
    FkProtectedText password;
    if (!instance || !cloudAccount(*instance, user, password))
        return failWith(kEntityBadValue, "The instance names no cloud account for the array.");
    std::string sealed = storedForm(password);
    OPENSSL_cleanse(password.value.data(), password.value.size());
    std::string error;
    const long status = dbExecute(tran ? tran : m_tran,
                                  "UPDATE SMControlHost SET SMHostUserName = ?1, SMHostPassword = ?2 WHERE "
                                  "ControlHostId = ?3",
                                  {user, sealed, arrayId}, &error);
    OPENSSL_cleanse(sealed.data(), sealed.size());
    if (status) return failWith(static_cast<int>(status), error);
    return tran ? 0 : commitOwn();
}
