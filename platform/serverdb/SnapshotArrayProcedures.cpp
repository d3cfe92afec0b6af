// Native body of MM_SMXMLSetArrayDetails: saves a snapshot array from an
// EVGui_MMSMSetArrayDetailsReq as its control host (SMControlHost, found by
// the array's name: a new name adds one, a known one is updated), its account
// password in the stored form. A request it cannot save fails with its text.

#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerProcedures.h"

#include <openssl/crypto.h>

#include <string>
#include <vector>

namespace {

constexpr int kSaveArray = 1;

int refuse(std::string* error, const char* text) {
    *error = text;
    return 1;
}

int setArrayDetails(ProcedureCall& call, std::string* error) {
    namespace R = EVGui::MMSMSetArrayDetailsReqFields;
    namespace I = EVGui::MMSMArrayInfoFields;
    namespace N = EVGui::IdNameFields;
    namespace Account = Common::UserPasswordFields;
    EVGui::MMSMSetArrayDetailsReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0)
        return refuse(error, "The array request cannot be read.");
    if (request.getint64(R::arrayAdd) != kSaveArray) return refuse(error, "Only saving an array is offered.");
    FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
    const FkMessageBase& vendor = *info.getObjectAccessor(true, I::vendor);
    const std::string name = info.getObjectAccessor(true, I::array)->getstring(N::name);
    if (name.empty()) return refuse(error, "The array request names no array.");
    const FkMessageBase& account = *info.getObjectAccessor(true, I::userPassword);
    const FkProtectedText& given = account.getpstringobjectByRef(Account::password);
    // A plain password (type 1) is sealed; a stored form is kept as it came.
    std::string password = given.encryptionType == 1 ? sealPassword(given.value) : given.value;
    const std::vector<DbValue> values{
        vendor.getint64(N::id),      vendor.getstring(N::name),         account.getstring(Account::userName), password,
        info.getint64(I::arrayType), info.getint64(I::passwordChanged), request.getint64(R::clientId),        name};
    OPENSSL_cleanse(password.data(), password.size());
    std::vector<DbRow> rows;
    int status = call.query("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = ?1 LIMIT 1", {name}, &rows);
    if (status == 0)
        status = call.execute(rows.empty() ? "INSERT INTO SMControlHost (SnapShotEngineId, SnapVendorName, "
                                             "SMHostUserName, SMHostPassword, SMHostFlags, SMHostOption, ClientId, "
                                             "SMArrayId) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                                           : "UPDATE SMControlHost SET SnapShotEngineId = ?1, SnapVendorName = ?2, "
                                             "SMHostUserName = ?3, SMHostPassword = ?4, SMHostFlags = ?5, "
                                             "SMHostOption = ?6, ClientId = ?7 WHERE SMArrayId = ?8",
                              values);
    if (status) *error = call.error();
    return status;
}

ServerProcedureRegistration setArrayRegistration("MM_SMXMLSetArrayDetails", setArrayDetails);

}  // namespace
