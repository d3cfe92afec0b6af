// The upgrade step of the Amazon clients without a snapshot array: each gets
// an array named "aws-NAME-NUMBER" with its instance's keys, and the array's
// control host as its client property; each client in one transaction, so
// the array and the property are stored together or not at all.

#include "Db/Cursor/GetAmazonClientsWithoutArray.h"
#include "Db/Proc/MM_SMXMLSetArrayDetails.h"
#include "Db/Tbl/SMControlHost.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/DirectEntries.h"
#include "framework/FrameTransaction.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "virtualization/VirtualizationHandlers.h"

#include <openssl/crypto.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "UpgradeAmazonClientsWithoutArrayAssoc";
constexpr int kNoMoreRows = 100;
constexpr int kAmazonVendor = 28, kSaveArray = 1, kArrayFlags = 128, kStoredPassword = 5;

// The array request of one client; false when the secret key cannot be sealed.
bool arrayRequest(int clientId, const std::string& arrayName, unsigned long instanceId,
                  EVGui::MMSMSetArrayDetailsReq& request) {
    namespace I = EVGui::MMSMArrayInfoFields;
    namespace N = EVGui::IdNameFields;
    InstanceTypeVirtualServer instance(instanceId);
    std::string accessKey, secretKey;
    instance.getAmazonAccessKey(accessKey, nullptr);
    instance.getAmazonSecretKey(secretKey, false, nullptr);
    std::vector<char> sealed(1024, '\0');
    unsigned long capacity = sealed.size();
    const bool ok = KZPassword().encryptStrong(secretKey.c_str(), sealed.data(), &capacity) != 0;
    OPENSSL_cleanse(secretKey.data(), secretKey.size());
    request.setint64(EVGui::MMSMSetArrayDetailsReqFields::clientId, clientId);
    request.setint64(EVGui::MMSMSetArrayDetailsReqFields::arrayAdd, kSaveArray);
    FkMessageBase& info = *request.getObjectAccessor(true, EVGui::MMSMSetArrayDetailsReqFields::arrayInfo);
    FkMessageBase& vendor = *info.getObjectAccessor(true, I::vendor);
    vendor.setint64(N::id, kAmazonVendor);
    vendor.setstring(N::name, "Amazon");
    info.getObjectAccessor(true, I::array)->setstring(N::name, arrayName);
    info.setint64(I::passwordChanged, 0);
    info.setint64(I::arrayType, kArrayFlags);
    FkMessageBase& account = *info.getObjectAccessor(true, I::userPassword);
    account.setstring(Common::UserPasswordFields::userName, accessKey);
    account.setpstringobject(
        Common::UserPasswordFields::password,
        ok ? FkProtectedText{std::string(sealed.data(), capacity), kStoredPassword} : FkProtectedText{});
    OPENSSL_cleanse(sealed.data(), sealed.size());
    return ok;
}

// One client's array and property: 0, or the client's failing status.
unsigned int associateArray(const GetAmazonClientsWithoutArray_t& row) {
    FrameTransaction tran(kTag);
    const std::string name = row.clientName;
    const std::string arrayName = "aws-" + name + "-" + std::to_string(row.clientid);
    EvDebug::Debug(kTag, "Creating array and associating to client [%s]. Array name [%s]", name.c_str(),
                   arrayName.c_str());
    EVGui::MMSMSetArrayDetailsReq request;
    std::string xml;
    int status = arrayRequest(row.clientid, arrayName, static_cast<unsigned long>(row.instanceId), request) ? 0 : 1;
    if (status == 0) status = request.serialize(xml);
    if (status) {
        EvDebug::Error(kTag, "Failed to serialize array creation request. ErrorCode[%d]. Continue with next client.",
                       status);
        return static_cast<unsigned int>(status);
    }
    if ((status = static_cast<int>(tran.start())) != 0) return static_cast<unsigned int>(status);
    SprocWrapper<MM_SMXMLSetArrayDetails, MM_SMXMLSetArrayDetails_t> procedure(kTag, tran);
    procedure.getCursor()->setValues(xml.c_str());
    OPENSSL_cleanse(xml.data(), xml.size());
    std::string error;
    status = procedure.openCursor(&error);
    procedure.closeCursor(nullptr);
    if (status) {
        EvDebug::DebugLvl(kTag, 1, "Failed to configure array[%s] for client [%d]. DB Err[%d:%s] Continuing...",
                          arrayName.c_str(), row.clientid, status, error.c_str());
        tran.rollback();
        return static_cast<unsigned int>(status);
    }
    SMControlHost_t host;
    if ((status = SMControlHostDB::getInfoByArrayId(arrayName, host, tran)) != 0) {
        tran.rollback();
        return static_cast<unsigned int>(status);
    }
    if (host.ControlHostId == 0) {
        EvDebug::DebugLvl(kTag, 1, "Added array not found [%s]. Continuing...", arrayName.c_str());
        tran.rollback();
        return Msg::SnapshotVolumeOperationNotRun;
    }
    ClientProperties client(static_cast<unsigned long>(row.clientid));
    status = client.setVSASnapControlHostIDProp(static_cast<unsigned long>(host.ControlHostId), tran);
    if (status == 0) status = static_cast<int>(tran.commit());
    if (status) {
        EvDebug::Error(kTag, "Error [%d] returned from setArrayId", status);
        tran.rollback();
    }
    return static_cast<unsigned int>(status);
}

}  // namespace

unsigned int VirtualizationHandlers::UpgradeAmazonClientsWithoutArrayAssoc() {
    EvDebug::DebugLvl(kTag, 1, "%s", "Associating Array entries for Amazon clients started");
    GetAmazonClientsWithoutArray rows(nullptr);
    rows.setValues();
    std::vector<GetAmazonClientsWithoutArray_t> clients;
    int count = 0, rc;
    while ((rc = getNextRow(&rows, &count, -1, 0)) == 0) clients.push_back(*rows.getDataPtr());
    unsigned int remembered = 0;
    for (const GetAmazonClientsWithoutArray_t& row : clients)
        if (unsigned int status = associateArray(row)) remembered = status;
    if (rc != kNoMoreRows) EvDebug::Error(kTag, "Error [%d] reading the Amazon clients without an array", rc);
    if (remembered == 0)
        EvDebug::Debug(kTag, "Array association completed successfully. Total clients updated [%d]", count);
    EvDebug::DebugLvl(kTag, 1, "%s", "Associating Array entries for Amazon clients completed");
    return remembered;
}

unsigned int UpgradeAmazonClientsWithoutArrayAssoc() {
    VirtualizationHandlers manager;
    return manager.UpgradeAmazonClientsWithoutArrayAssoc();
}
