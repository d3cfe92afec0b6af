#include "platform/services/NasFileServers.h"

#include "platform/db/DbSql.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/StorageArrayClients.h"

#include <openssl/crypto.h>

namespace {

constexpr unsigned long kServerClient = 2;

}  // namespace

namespace {

// The entry the condition selects into `info`, as the NASSnapUtil reads say.
bool readArrayEntry(const char* condition, long long value, _NASArrayInfo& info) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                std::string("SELECT h.SnapVendorName, h.SMArrayId, h.SMHostName, h.SMHostUserName, h.SMHostPassword, "
                            "h.SMHostIP, h.DeviceGroupName, h.SMHostDescription, h.SMHostOption, h.ControlHostId, "
                            "h.SourceId, ifnull(p.SMArrayId, ''), h.UniqueIdentifier FROM SMControlHost h LEFT JOIN "
                            "SMControlHost p ON "
                            "p.ControlHostId = h.SourceId AND h.SourceId <> 0 WHERE ") +
                    condition + " ORDER BY h.ControlHostId LIMIT 1",
                {value}, &rows, &error) != 0 ||
        rows.empty())
        return false;
    const DbRow& row = rows[0];
    info.Clear();
    const std::string vendor = row[0].asText();
    info.arrayName = vendor == "NetApp" ? row[1].asText() : row[2].asText();
    info.texts[0] = row[3].asText();
    info.texts[1] = row[4].asText();
    info.texts[2] = row[5].asText();
    info.texts[3] = row[2].asText();
    info.texts[4] = vendor;
    info.texts[5] = row[6].asText();
    info.texts[6] = row[7].asText();
    info.ints[0] = static_cast<int32_t>(row[8].asInt64());
    info.ints[1] = static_cast<int32_t>(row[9].asInt64());
    info.ints[2] = static_cast<int32_t>(row[10].asInt64());
    info.text10 = row[11].asText();
    info.text12 = row[12].asText();
    return true;
}

}  // namespace

bool NASSnapUtil::GetArrayNameAndCredentialsByClientId(unsigned long clientId, _NASArrayInfo& info) {
    return readArrayEntry("h.ClientId = ?1", static_cast<long long>(clientId), info);
}

int NASSnapUtil::GetArrayNameAndCredentialsByControlHostId(int controlHostId, _NASArrayInfo& info) {
    return readArrayEntry("h.ControlHostId = ?1", controlHostId, info) ? 1 : 0;
}

void NASSnapUtil::SetONTAPObject(const _NASArrayInfo& info, ManageONTAP& ontap, int connectType, bool) {
    ontap.SetFileServerName(info.arrayName);
    ontap.SetLogin(info.texts[0]);
    ontap.SetPassword(info.texts[1], true);
    ontap.SetConnectType(connectType);
}

bool GetArrayControllerByControlHostId(const std::string&, int controlHostId, unsigned long& clientId) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT ClientId FROM SMArrayController WHERE ControlHostId = ?1 AND ClientId <> 0 "
                "ORDER BY ArrayControllerId LIMIT 1",
                {controlHostId}, &rows, &error) != 0 ||
        rows.empty())
        return false;
    clientId = static_cast<unsigned long>(rows[0][0].asInt64());
    return true;
}

bool GetBZAssociatedWithFileServer(const std::string& clientName, unsigned long& brankel, bool) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT b.brankelClientId FROM NASFileServerBrankel b JOIN APP_Client c ON c.id = "
                "b.fileServerClientId WHERE c.name = ?1 AND b.brankelClientId <> 0",
                {clientName}, &rows, &error) != 0 ||
        rows.empty())
        return false;
    brankel = static_cast<unsigned long>(rows[0][0].asInt64());
    return true;
}

bool getjOVDataAccessNodes(const std::string& clientName, unsigned long appType, std::list<unsigned long>& nodes,
                           bool) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT n.nodeClientId FROM APP_DataAccessNode n JOIN APP_Client c ON c.id = n.clientId "
                "WHERE c.name = ?1 AND n.appTypeId = ?2 ORDER BY n.position",
                {clientName, static_cast<long long>(appType)}, &rows, &error) != 0)
        return false;
    nodes.clear();
    for (const DbRow& row : rows) nodes.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return true;
}

bool SendAndReceiveNASClientConfigMessage(unsigned long brankel, std::string& errorText, int expectedClass,
                                          const FkMessageBase& request, std::unique_ptr<FkMessageBase>& response,
                                          void* tran) {
    response.reset();
    errorText.clear();
    std::vector<DbRow> rows;
    std::string hostName;
    if (dbQuery(static_cast<DBtran*>(tran), "SELECT net_hostname FROM APP_Client WHERE id = ?1",
                {static_cast<long long>(brankel ? brankel : kServerClient)}, &rows, &errorText) == 0 &&
        !rows.empty())
        hostName = rows[0][0].asText();
    if (hostName.empty()) {
        errorText = "the Brankel " + std::to_string(brankel) + " has no network host name";
        return false;
    }
    std::string payload;
    if (int rc = request.serialize(payload, false)) {
        errorText = "the request could not be encoded (" + std::to_string(rc) + ")";
        return false;
    }
    std::string body;
    CYulError exchanged = CKzNetwork::Exchange(hostName, kNasClientConfig, payload, kNasClientConfig + 1, body,
                                               kNasClientConfigTimeoutSeconds);
    OPENSSL_cleanse(payload.data(), payload.size());  // it carries credentials
    if (exchanged.IsError()) {
        errorText = exchanged.GetErrorText();
        return false;
    }
    auto answer = std::make_unique<FkMessageBase>(request.getSetNumber(), expectedClass);
    if (answer->unserialize(body) != 0 || answer->getClassNumber() != expectedClass) {
        errorText = "the Brankel's answer is not the expected message";
        return false;
    }
    response = std::move(answer);
    return true;
}
