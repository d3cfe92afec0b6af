// Native body of MM_SMXMLGetArrayDetails: the stored details of one array
// entry (SMControlHost, found by the request's control-host number, else by
// the array's name) as an EVGui_MMSMGetArrayDetailsResp, for a user who has
// the array in view (entity type 153 of the rights model). Its aliases, its
// region (the "Region ID" advanced setting) and its credential association
// (18#30.0#0) come with it; the stored password never does. An entry that
// does not exist or is out of the user's view fails with its text.

#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "MM_SMXMLGetArrayDetails";
constexpr int kFailed = 1;

namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;

int refuse(std::string* error, std::string text) {
    *error = std::move(text);
    return kFailed;
}

void setIdName(FkMessageBase& info, const FkField& field, long long id, const std::string& name) {
    FkMessageBase& idName = *info.getObjectAccessor(true, field);
    idName.setint64(N::id, id);
    idName.setstring(N::name, name);
}

// The array the request names: its control-host number, else its name.
int findEntry(ProcedureCall& call, EVGui::MMSMGetArrayDetailsReq& request, std::vector<DbRow>* rows) {
    FkMessageBase& array = *request.getObjectAccessor(true, EVGui::MMSMGetArrayDetailsReqFields::array);
    const long long id = array.getint64(N::id);
    const char* columns =
        "SELECT ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, ClientId, SMHostName, SMHostUserName, "
        "SMHostFlags, SMHostDescription, Flags, UniqueIdentifier, CredentialId FROM SMControlHost WHERE ";
    return id > 0 ? call.query(std::string(columns) + "ControlHostId = ?1", {id}, rows)
                  : call.query(std::string(columns) + "SMArrayId = ?1 COLLATE BINARY ORDER BY ControlHostId LIMIT 1",
                               {array.getstring(N::name)}, rows);
}

int addAliases(ProcedureCall& call, long long controlHostId, FkMessageBase& info) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT AliasType, AliasName FROM SMArrayAlias WHERE ControlHostId = ?1 "
                                "ORDER BY rowid",
                                {controlHostId}, &rows))
        return status;
    std::vector<Common::ArrayInterface> aliases(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        aliases[i].setint64(Common::ArrayInterfaceFields::type, rows[i][0].asInt64());
        aliases[i].setstring(Common::ArrayInterfaceFields::name, rows[i][1].asText());
    }
    info.setlistobject(I::aliases, aliases);
    return 0;
}

// The region setting: a positive number, else none.
int setRegion(ProcedureCall& call, long long controlHostId, FkMessageBase& info) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT value FROM APP_AdvanceSettings WHERE entityType = 153 AND entityId = ?1 AND "
                                "keyName = 'Region ID' AND enabled = 1 AND deleted = 0 ORDER BY id LIMIT 1",
                                {controlHostId}, &rows))
        return status;
    const long region = rows.empty() ? 0 : std::strtol(rows[0][0].asText().c_str(), nullptr, 10);
    if (region > 0) info.getObjectAccessor(true, I::region)->setint64(KzEntities::RegionEntityFields::regionId, region);
    return 0;
}

int getArrayDetails(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    EVGui::MMSMGetArrayDetailsReq request;
    if (args.size() != 2 || request.unserialize(args[0].asText()) != 0)
        return refuse(error, "The array details request cannot be read.");
    const long long userId = args[1].asInt64();
    std::vector<DbRow> rows;
    if (int status = findEntry(call, request, &rows)) return *error = call.error(), status;
    if (rows.empty()) return refuse(error, "The array does not exist.");
    const DbRow& row = rows[0];
    const long long controlHostId = row[0].asInt64();

    uint32_t user = 0;
    EvCapabilitySet held;
    std::string reason;
    EvCallerFacts facts(nullptr, evEntityId(userId, &user) ? user : 0);
    if (long status = evCapabilitiesOf(
            facts, EvEntityPath::ofStorageArray(EvEntityPath::kLocalHalvornId, static_cast<uint32_t>(controlHostId)),
            &held, &reason))
        return refuse(error, "The rights of user [" + std::to_string(userId) + "] could not be read (" +
                                 std::to_string(status) + "): " + reason);
    if (!held.visible)
        return refuse(
            error, "User [" + std::to_string(userId) + "] may not see array [" + std::to_string(controlHostId) + "].");

    EVGui::MMSMGetArrayDetailsResp response;
    FkMessageBase& info = *response.getObjectAccessor(true, EVGui::MMSMGetArrayDetailsRespFields::arrayInfo);
    setIdName(info, I::vendor, row[1].asInt64(), row[2].asText());
    setIdName(info, I::array, controlHostId, row[3].asText());
    info.getObjectAccessor(true, I::client)->setint64(N::id, row[4].asInt64());
    info.setstring(I::controlHost, row[5].asText());
    info.getObjectAccessor(true, I::userPassword)->setstring(Common::UserPasswordFields::userName, row[6].asText());
    // SMHostFlags holds the array type bits; Flags the entry's own flags.
    info.setint64(I::arrayType, row[7].asInt64());
    info.setstring(I::description, row[8].asText());
    info.setint64(I::flags, row[9].asInt64());
    info.setstring(I::uniqueIdentifier, row[10].asText());
    info.getObjectAccessor(true, I::credential)
        ->setint64(KzEntities::CredentialEntityFields::credentialId, row[11].asInt64());
    int status = addAliases(call, controlHostId, info);
    if (status == 0) status = setRegion(call, controlHostId, info);
    if (status) return *error = call.error(), status;
    return call.answerXml(response, kProcedure, error);
}

ServerProcedureRegistration registration(kProcedure, getArrayDetails);

}  // namespace
