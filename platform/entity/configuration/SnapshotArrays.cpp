#include "platform/entity/configuration/SnapshotArrays.h"

#include "Db/Tbl/SMControlHost.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/ControlHostRows.h"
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

namespace {

constexpr int kNoSuchEntry = 100;

// The entry a read of `status` found in `rows`, if any, in `host`.
int readEntry(long status, const std::vector<DbRow>& rows, SMControlHost_t& host) {
    delete[] host.Properties;
    std::memset(static_cast<void*>(&host), 0, sizeof host);
    if (status) return static_cast<int>(status);
    if (rows.empty()) return 0;
    const DbRow& row = rows[0];
    host.ControlHostId = static_cast<int>(row[0].asInt64());
    host.SnapShotEngineId = static_cast<int>(row[1].asInt64());
    copyText(host.SnapVendorName, row[2].asText());
    copyText(host.SMArrayId, row[3].asText());
    copyText(host.SMHostIP, row[4].asText());
    copyText(host.SMHostName, row[5].asText());
    copyText(host.SMHostUserName, row[6].asText());
    copyText(host.SMHostPassword, row[7].asText());
    host.SMHostFlags = static_cast<int>(row[8].asInt64());
    copyText(host.SMHostDescription, row[9].asText());
    host.SMHostOption = static_cast<int>(row[10].asInt64());
    host.SourceId = static_cast<int>(row[11].asInt64());
    host.ClientId = static_cast<int>(row[12].asInt64());
    host.Flags = row[13].asInt64();
    copyText(host.UniqueIdentifier, row[14].asText());
    host.CredentialId = static_cast<int>(row[15].asInt64());
    return 0;
}

// The answer of a change of an entry once it has run: kNoSuchEntry when
// there is none (the write's call is no argument beside `changed`: the order
// of arguments is the compiler's).
int updated(long status, bool changed) { return status ? static_cast<int>(status) : changed ? 0 : kNoSuchEntry; }

}  // namespace

int SMControlHostDB::getInfo(int controlHostId, SMControlHost_t& host, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    return readEntry(ControlHostRows::byId(controlHostId, rows, tran, error), rows, host);
}

int SMControlHostDB::getInfoByArrayId(const std::string& arrayName, SMControlHost_t& host, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    return readEntry(ControlHostRows::byArray(arrayName, rows, tran, error), rows, host);
}

int SMControlHostDB::getInfoByArrayIdAndUniqueId(const std::string& arrayName, const std::string& uniqueIdentifier,
                                                 SMControlHost_t& host, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    return readEntry(ControlHostRows::byArrayAndUniqueId(arrayName, uniqueIdentifier, rows, tran, error), rows, host);
}

int SMControlHostDB::getInfoByHostName(const std::string& hostName, SMControlHost_t& host, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    return readEntry(ControlHostRows::byHostName(hostName, rows, tran, error), rows, host);
}

int SMControlHostDB::getInfoByClientId(int clientId, SMControlHost_t& host, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    return readEntry(ControlHostRows::byClient(clientId, rows, tran, error), rows, host);
}

int SMControlHostDB::updateHostFlags(int controlHostId, int flags, DBtran* tran) {
    bool changed = false;
    std::string error;
    const long status = ControlHostRows::setHostFlags(controlHostId, flags, changed, tran, error);
    return updated(status, changed);
}

int SMControlHostDB::updateCredentialAssocId(int controlHostId, int associationId, DBtran* tran) {
    bool changed = false;
    std::string error;
    const long status =
        ControlHostRows::setCredential(controlHostId, associationId < 0 ? 0 : associationId, changed, tran, error);
    return updated(status, changed);
}

int SMControlHostDB::updateLoginByArrayId(const std::string& arrayName, const std::string& userName,
                                          const std::string& storedPassword, DBtran* tran, std::string& error) {
    return static_cast<int>(ControlHostRows::setArrayLogin(arrayName, userName, storedPassword, tran, error));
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
    const long status = ControlHostRows::setLogin(arrayId, user, sealed, tran ? tran : m_tran, error);
    OPENSSL_cleanse(sealed.data(), sealed.size());
    if (status) return failWith(static_cast<int>(status), error);
    return tran ? 0 : commitOwn();
}
