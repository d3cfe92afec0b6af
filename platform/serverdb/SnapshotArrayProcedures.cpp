// Native body of MM_SMXMLSetArrayDetails: saves one array entry from an
// EVGui_MMSMSetArrayDetailsReq. An add (5#5 non-zero) makes a SMControlHost
// row, or saves over the entry stored under the same name (under multi-site,
// a NetApp entry's name and unique identifier); an edit is keyed by the
// request's control-host number. The aliases, access nodes (12#12) and
// configuration values (8#8) follow the request; the client is the entry's
// (7#7's), else the console's (3#3), and an edit naming neither keeps the
// stored one. Passwords are stored only in their stored form: a plain one
// is sealed, and an edit whose password is not marked changed keeps the
// stored one. The answer is a KZGui_GenericResp; a request it cannot save
// fails with its text.

#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerProcedures.h"

#include <openssl/crypto.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "MM_SMXMLSetArrayDetails";
constexpr int kRefused = 1;

namespace R = EVGui::MMSMSetArrayDetailsReqFields;
namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;
namespace Account = Common::UserPasswordFields;

template <class T>
std::vector<T> listOf(FkMessageBase& message, const FkField& field) {
    const std::vector<T>* list = message.getlistobject<T>(field, false);
    return list ? *list : std::vector<T>();
}

int refuse(std::string* error, std::string text) {
    *error = std::move(text);
    return kRefused;
}

// A password field in its stored form: a stored form is kept, a plain text
// sealed and wiped.
std::string storedForm(const FkProtectedText& given) {
    if (given.encryptionType != 1 || KZPassword::isStoredForm(given.value.c_str())) return given.value;
    std::string plain = given.value;
    std::string sealed = sealPassword(plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    return sealed;
}

bool multiSite(ProcedureCall& call) {
    std::vector<DbRow> rows;
    return call.query("SELECT value FROM MMConfigs WHERE name = 'MMS2_CONFIG_SNAP_MULTI_TENANT_SITE'", {}, &rows) ==
               0 &&
           !rows.empty() && rows[0][0].asInt64() == 1;
}

// The entry an add saves over: the one stored under its name (a NetApp entry
// under multi-site: its name and unique identifier), else its control host
// when it has no name. 0 when there is none.
int sameEntry(ProcedureCall& call, FkMessageBase& info, long long* id) {
    const std::string name = info.getObjectAccessor(true, I::array)->getstring(N::name);
    const std::string vendor = info.getObjectAccessor(true, I::vendor)->getstring(N::name);
    std::vector<DbRow> rows;
    int status;
    if (name.empty())
        status = call.query(
            "SELECT ControlHostId FROM SMControlHost WHERE SMHostName = ?1 COLLATE BINARY AND "
            "SMArrayId = '' ORDER BY ControlHostId LIMIT 1",
            {info.getstring(I::controlHost)}, &rows);
    else if (vendor == "NetApp" && multiSite(call))
        status = call.query(
            "SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = ?1 COLLATE BINARY AND "
            "UniqueIdentifier = ?2 COLLATE BINARY ORDER BY ControlHostId LIMIT 1",
            {name, info.getstring(I::uniqueIdentifier)}, &rows);
    else
        status = call.query(
            "SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = ?1 COLLATE BINARY "
            "ORDER BY ControlHostId LIMIT 1",
            {name}, &rows);
    *id = rows.empty() ? 0 : rows[0][0].asInt64();
    return status;
}

// The entry's own columns; `keepPassword` leaves the stored password alone.
int saveEntry(ProcedureCall& call, EVGui::MMSMSetArrayDetailsReq& request, long long* id, bool keepPassword) {
    FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
    const FkMessageBase& vendor = *info.getObjectAccessor(true, I::vendor);
    const FkMessageBase& account = *info.getObjectAccessor(true, I::userPassword);
    std::string password = keepPassword ? "" : storedForm(account.getpstringobjectByRef(Account::password));
    // The entry's client, else the console's choice; an edit naming neither
    // keeps the stored one.
    const long long entryClient = info.getObjectAccessor(true, I::client)->getint64(N::id);
    const long long client = entryClient > 0 ? entryClient : request.getint64(R::clientId);
    std::vector<DbValue> values{vendor.getint64(N::id),
                                vendor.getstring(N::name),
                                info.getObjectAccessor(true, I::array)->getstring(N::name),
                                info.getstring(I::controlHost),
                                account.getstring(Account::userName),
                                info.getint64(I::arrayType),
                                info.getint64(I::flags),
                                info.getstring(I::description),
                                client,
                                info.getstring(I::uniqueIdentifier),
                                password,
                                *id};
    OPENSSL_cleanse(password.data(), password.size());
    const char* columns =
        "SnapShotEngineId = ?1, SnapVendorName = ?2, SMArrayId = ?3, SMHostName = ?4, SMHostUserName = ?5, "
        "SMHostFlags = ?6, Flags = ?7, SMHostDescription = ?8, ClientId = CASE WHEN ?9 > 0 THEN ?9 ELSE ClientId "
        "END, UniqueIdentifier = ?10, "
        "ModifiedTime = strftime('%s','now')";
    if (*id == 0) {
        int status = call.execute(
            "INSERT INTO SMControlHost (SnapShotEngineId, SnapVendorName, SMArrayId, SMHostName, SMHostUserName, "
            "SMHostFlags, Flags, SMHostDescription, ClientId, UniqueIdentifier, SMHostPassword, CreatedTime, "
            "ModifiedTime, CredentialId) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, strftime('%s','now'), "
            "strftime('%s','now'), -1)",
            values);
        if (status) return status;
        std::vector<DbRow> rows;
        if ((status = call.query("SELECT last_insert_rowid()", {}, &rows)) == 0) *id = rows[0][0].asInt64();
        return status;
    }
    return call.execute(std::string("UPDATE SMControlHost SET ") + columns +
                            (keepPassword ? "" : ", SMHostPassword = ?11") + " WHERE ControlHostId = ?12",
                        values);
}

int saveAliases(ProcedureCall& call, long long id, std::vector<Common::ArrayInterface>& aliases) {
    if (int status = call.execute("DELETE FROM SMArrayAlias WHERE ControlHostId = ?1", {id})) return status;
    for (Common::ArrayInterface& alias : aliases)
        if (int status = call.execute("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (?1, "
                                      "?2, ?3)",
                                      {id, alias.getstring(Common::ArrayInterfaceFields::name),
                                       alias.getint64(Common::ArrayInterfaceFields::type)}))
            return status;
    return 0;
}

// The access nodes as listed: a node kept keeps its row (and its last
// access time), its options the sum of the enabled ones.
int saveControllers(ProcedureCall& call, long long id, std::vector<EVGui::MMSMBrankel>& controllers) {
    std::string listed = "-1";
    for (EVGui::MMSMBrankel& controller : controllers) {
        const long long client =
            controller.getObjectAccessor(true, EVGui::MMSMBrankelFields::controller)->getint64(N::id);
        long long options = 0;
        for (EVGui::MMSMArrCtrlOpts& option :
             listOf<EVGui::MMSMArrCtrlOpts>(controller, EVGui::MMSMBrankelFields::options))
            if (option.getint64(EVGui::MMSMArrCtrlOptsFields::enabled))
                options += option.getObjectAccessor(true, EVGui::MMSMArrCtrlOptsFields::option)->getint64(N::id);
        listed += "," + std::to_string(client);
        if (int status = call.execute("UPDATE SMArrayController SET Options = ?3 WHERE ControlHostId = ?1 AND "
                                      "ClientId = ?2",
                                      {id, client, options}))
            return status;
        if (int status = call.execute("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) SELECT ?1, "
                                      "?2, ?3 WHERE NOT EXISTS (SELECT 1 FROM SMArrayController WHERE "
                                      "ControlHostId = ?1 AND ClientId = ?2)",
                                      {id, client, options}))
            return status;
    }
    return call.execute("DELETE FROM SMArrayController WHERE ControlHostId = ?1 AND ClientId NOT IN (" + listed + ")",
                        {id});
}

// Each value by its master configuration, written over the stored one; the
// array's own values are associated with the array itself (AssocId the
// control host, AssocType the request's association type).
int saveConfigs(ProcedureCall& call, long long id, long long assocType, std::vector<EVGui::MMSMConfig>& configs) {
    namespace C = EVGui::MMSMConfigFields;
    for (EVGui::MMSMConfig& config : configs) {
        const std::vector<DbValue> values{id,
                                          config.getint64(C::masterConfigId),
                                          config.getstring(C::value),
                                          config.getint64(C::longValue),
                                          config.getint64(C::enabled) ? 1 : 0,
                                          assocType};
        if (int status = call.execute("UPDATE SMConfigs SET ValueStr = ?3, ValueLL = ?4, IsValid = ?5, AssocId = ?1, "
                                      "AssocType = ?6, Modified = datetime('now') WHERE ArrayId = ?1 AND "
                                      "MasterConfigId = ?2",
                                      values))
            return status;
        if (int status = call.execute("INSERT INTO SMConfigs (ArrayId, MasterConfigId, ValueStr, ValueLL, IsValid, "
                                      "AssocId, AssocType, Created, Modified) SELECT ?1, ?2, ?3, ?4, ?5, ?1, ?6, "
                                      "datetime('now'), datetime('now') WHERE NOT EXISTS (SELECT 1 FROM SMConfigs "
                                      "WHERE ArrayId = ?1 AND MasterConfigId = ?2)",
                                      values))
            return status;
    }
    return 0;
}

int setArrayDetails(ProcedureCall& call, std::string* error) {
    EVGui::MMSMSetArrayDetailsReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0)
        return refuse(error, "The array request cannot be read.");
    FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
    const bool add = request.getint64(R::arrayAdd) != 0;
    const std::string name = info.getObjectAccessor(true, I::array)->getstring(N::name);
    if (name.empty() && info.getstring(I::controlHost).empty())
        return refuse(error, "The array request names no array.");
    long long id = add ? 0 : info.getObjectAccessor(true, I::array)->getint64(N::id);
    int status = add ? sameEntry(call, info, &id)
                     : call.query("SELECT 1 FROM SMControlHost WHERE ControlHostId = ?1", {id}, &call.result);
    if (status) return *error = call.error(), status;
    if (!add && call.result.empty())
        return refuse(error, "The array entry [" + std::to_string(id) + "] does not exist.");
    call.result.clear();
    const bool keepPassword = id != 0 && !add && info.getint64(I::passwordChanged) == 0;
    std::vector<Common::ArrayInterface> aliases = listOf<Common::ArrayInterface>(info, I::aliases);
    std::vector<EVGui::MMSMBrankel> controllers = listOf<EVGui::MMSMBrankel>(request, R::arrayControllers);
    std::vector<EVGui::MMSMConfig> configs =
        listOf<EVGui::MMSMConfig>(*request.getObjectAccessor(true, R::snapConfigs), EVGui::MMSMConfigsFields::configs);
    status = call.allOrNothing([&] {
        int step = saveEntry(call, request, &id, keepPassword);
        if (step == 0) step = saveAliases(call, id, aliases);
        if (step == 0) step = saveControllers(call, id, controllers);
        if (step == 0) step = saveConfigs(call, id, request.getint64(R::assocType), configs);
        return step;
    });
    if (status) return *error = call.error(), status;
    KZGui::GenericResp answer;
    answer.setint64(KZGui::GenericRespFields::errorCode, 0);
    return call.answerXml(answer, kProcedure, error);
}

ServerProcedureRegistration setArrayRegistration(kProcedure, setArrayDetails);

}  // namespace
