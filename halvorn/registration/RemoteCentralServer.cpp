#include "halvorn/registration/RemoteCentralServer.h"

#include "halvorn/registration/CaptureMerge.h"

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_HalvornInfo.h"
#include "platform/base/Utf8Cut.h"
#include "platform/log/EvDebug.h"

#include <cstring>

namespace {

const char* const kTag = "EvAppMgr::registerNewHalvorn";
constexpr int kLocalFailure = 1012, kSelfRegistration = 1008, kLocalCentralServer = 2, kNoRow = 100;
constexpr int kPushKind = 3, kPullKind = 9;
constexpr size_t kAccessWidth = 255;

void copyText(const std::string& text, char* field, size_t size) {
    const std::string_view cut = utf8PrefixWithin(text, size - 1);
    std::memcpy(field, cut.data(), cut.size());
    field[cut.size()] = '\0';
}

int storeHalvornInfo(const std::string& hostName, const OstrandClientInfo& remote, long long halvornId, DBtran* tran) {
    if (remote.sqlInstance.empty() && remote.sqlAccess.empty()) {
        EvDebug::Debug(kTag, "Informational message: No SQL access info provided by remote halvorn.");
        return 0;
    }
    // The access is kept in the protected form it came in, cut to the column.
    const std::string access(utf8Prefix(remote.sqlAccess, kAccessWidth));
    APP_HalvornInfo rows(tran);
    rows.setWhere("halvornId = %lld", halvornId);
    const int found = getOneRow(&rows, false, -1, 0);
    if (found == kNoRow) {
        APP_HalvornInfo_t record;
        record.halvornId = static_cast<int>(halvornId);
        copyText(hostName, record.HJHostName, sizeof record.HJHostName);
        copyText(remote.sqlInstance, record.sqlInstance, sizeof record.sqlInstance);
        copyText(access, record.sqlAccessInfo, sizeof record.sqlAccessInfo);
        APP_HalvornInfo insert(tran);
        insert.setValues(&record);
        if (int status = insert.rowInsert()) {
            EvDebug::Error(kTag, "Failed to insert row into table App_halvorninfo. Error code[%d]", status);
            return kLocalFailure;
        }
        return 0;
    }
    if (found != 0 && found != 1004) {
        EvDebug::Error(kTag, "Failed to get row from table App_halvorninfo. Error code[%d]", found);
        return kLocalFailure;
    }
    rows.setWhere("halvornId = %lld", halvornId);
    if (int status = rows.rowUpdate("HJHostName = '%s', sqlInstance = '%s', sqlAccessInfo = '%s'", hostName.c_str(),
                                    remote.sqlInstance.c_str(), access.c_str())) {
        EvDebug::Error(kTag, "Failed to update table App_halvorninfo. Error code[%d]", status);
        return kLocalFailure;
    }
    return 0;
}

}  // namespace

int storeRemoteCentralServer(const std::string& hostName, const std::string& address, const OstrandClientInfo& remote,
                             bool push, DBtran* tran, StoredCentralServer& stored, std::string& text) {
    if (hostName.size() > kRemoteTextWidth || remote.sqlInstance.size() > kRemoteTextWidth) {
        text = "The host name or the SQL instance of the remote Halvorn is longer than 510 characters.";
        EvDebug::Error(kTag, "%s", text.c_str());
        return kLocalFailure;
    }
    int clientId = 0;
    const ProcedureAnswer merged = mergeClient(remote.capture, push ? kPushKind : kPullKind, clientId, tran);
    if (!merged.ran) {
        EvDebug::Error(kTag, "Failed to run store proc HJMMergeOstrandClient");
        text = "Failed to register Halvorn. Check logs for details";
        return kLocalFailure;
    }
    if (merged.code != 0) {
        EvDebug::Error(kTag, "Failed to merge remote ostrande client capture xml. Error[%s].", merged.text.c_str());
        text = merged.text;
        return kLocalFailure;
    }
    EvDebug::Debug(kTag, "Remote OQ[%s] is successfully registered with local OQ", address.c_str());
    if (clientId == kLocalCentralServer) {
        text = "Halvorn can not be registered to itself.";
        return kSelfRegistration;
    }
    APP_Client client(tran);
    client.setWhere("id = %d", clientId);
    if (int status = getOneRow(&client, false, -1, 0)) {
        EvDebug::Error(kTag, "Failed to get podcell client id[%d] row from App_client. Error Code [%d].", clientId,
                       status);
        return kLocalFailure;
    }
    const long long halvornId = client.getDataPtr()->origHJId;
    client.setWhere("id = %d", clientId);
    if (int status = client.rowUpdate("net_hostname = '%s'", hostName.c_str())) {
        EvDebug::Error(kTag, "Failed to update podcell client's net_hostname for client[id - %d]. Error Code [%d].",
                       clientId, status);
        return kLocalFailure;
    }
    if (int status = storeHalvornInfo(hostName, remote, halvornId, tran)) return status;
    stored.clientId = clientId;
    stored.halvornId = halvornId;
    return 0;
}
