// The older snap information requests on owned transactions of the XML
// frame: the control-host list, the change of an array's login and the
// removal of one control host.

#include "topology/arrays/SnapInfoRequests.h"

#include "Db/Proc/SMDeconfigArrayEntries.h"
#include "Db/Tbl/ArchGroupControlHost.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "framework/PasswordWrapper.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/entity/media/KZSnapInfo.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkXmlListWriter.h"
#include "topology/arrays/TopologyArraysHandlers.h"

#include <list>
#include <string>

namespace {

namespace Info = EVGui::SnapInfoFields;
namespace N = EVGui::IdNameFields;
namespace Account = Common::UserPasswordFields;

constexpr const char* kListTag =
    "long int EvAppMgr::handleSnapInfoRequest(MessageInfo*, long unsigned int, std::string&)";
constexpr const char* kChangeTag = "long int EvAppMgr::onMsgMMSMChangeArrayPswdReq(MessageInfo*, std::string&)";
constexpr unsigned long kSnapInfoListType = 0x0D1DFA52;
constexpr long kHalvornId = 2, kAlertId = 1020, kCondition = 7;
constexpr long kRefused = -1, kNotSupported = 1, kEncryptionFailed = 100;
constexpr const char* kRefusedText =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";
constexpr const char* kNotSupportedText =
    "Message Type no longer supported. Please use the XML from the Array Management Save As Script option.";
// What an empty password is stored as.
constexpr const char* kEmptyPassword = "3";
const char* const kDeconfiguredVendors[] = {"NetApp", "Dell EMC Isilon Snap"};

int answerFailure(long code, const std::string& text, std::string& xml) {
    EvDebug::DebugLvl(kListTag, 7, "Error controlling SnapInfo manager for halvorn, Error [%s]", text.c_str());
    return encodeCodeAnswer<KZGui::GenericResp>(code, text, xml);
}

constexpr auto snapInfoFrame(const char* tag) {
    return XmlFrame::ownCode(tag, answerFailure)
        .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, Common::RegisterSubsystem)
        .owned();
}
constexpr auto kSnapInfoList = snapInfoFrame(kListTag);
constexpr auto kChangeArrayPassword = snapInfoFrame(kChangeTag);

long fail(std::string& errorText, std::string text, long code) {
    errorText = std::move(text);
    return code;
}

// The sibling array requests' rights: the caller manages the Halvorn; a
// refusal raises the denial alert.
bool mayManageArrays(TopologyArraysHandlers& manager, XmlCall& call, const char* tag) {
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setHalvornId(kHalvornId, nullptr);
    alert.setAlert(kAlertId, nullptr);
    alert.setCondition(kCondition);
    std::string securityText;
    if (HalvornPropSecurityCheck(call.info, &alert, tag, "Array Management Operation", &securityText, true))
        return true;
    call.text = kRefusedText;
    return false;
}

// The entry of `row`, written in its fields' order.
void addSnapInfo(FkXmlListWriter& infos, const _AppSnapInfo& row) {
    FkXmlListWriter::Item info = infos.item();
    info.number(Info::controlHostId, static_cast<long long>(row.controlHostId))
        .text(Info::hostIP, row.hostIP)
        .text(Info::arrayId, row.arrayId)
        .text(Info::hostName, row.hostName)
        .number(Info::hostPortNumber, static_cast<long long>(row.hostPortNumber))
        .number(Info::hostFlags, static_cast<long long>(row.hostFlags))
        .number(Info::hostStatus, static_cast<long long>(row.hostStatus))
        .text(Info::description, row.description)
        .text(Info::snapShotEngineName, row.snapShotEngineName)
        .number(Info::hostOption, static_cast<long long>(row.hostOption));
    FkXmlListWriter::Item engine = info.child(Info::engine);
    engine.number(N::id, static_cast<long long>(row.snapShotEngineId)).text(N::name, row.snapVendorName);
    engine.end();
    FkXmlListWriter::Item login = info.child(Info::userPassword);
    login.text(Account::userName, row.userName).password(Account::password, row.password, 1);
    login.end();
    info.end();
}

// The stored form of `plain`; false when it cannot be sealed.
bool storedPassword(const std::string& plain, std::string& stored) {
    if (plain.empty()) {
        stored = kEmptyPassword;
        return true;
    }
    PasswordWrapper wrapper(plain);
    const char* sealed = wrapper.strongEncrypt();
    if (!sealed) return false;
    stored = sealed;
    return true;
}

// Deconfigures the snapshot entries of a vendor that keeps them.
long deconfigureEntries(const std::string& vendor, unsigned long controlHostId, std::string& errorText, DBtran* tran) {
    bool configured = false;
    for (const char* name : kDeconfiguredVendors) configured = configured || vendor == name;
    if (!configured) return 0;
    constexpr const char* kTag = "EvAppMgr::RemoveSnapInfo";
    EvDebug::DebugLvl(kTag, 3, "Deconfiguring Array Entries for ControlHostId [%lu]", controlHostId);
    SMDeconfigArrayEntries entries(tran);
    entries.setValues(static_cast<int>(controlHostId), 0);
    if (int rc = getOneRow(&entries, false, -1, 0)) {
        EvDebug::DebugLvl(kTag, 3, "%s Error while calling SMDeconfigArrayEntries. Exiting...",
                          entries.getErrorStr(rc).c_str());
        return fail(errorText, EvEvent().evPrintf(Msg::ArrayNotDeleted), rc);
    }
    EvDebug::DebugLvl(kTag, 3, "Completed Deconfiguration of Array Entries for ControlHostId [%lu]", controlHostId);
    return 0;
}

long removeControlHost(unsigned long controlHostId, unsigned long userId, std::string& errorText, DBtran* tran) {
    constexpr const char* kTag = "EvAppMgr::RemoveSnapInfo";
    KZSnapInfo snapInfo(0, controlHostId);
    std::string hostName, arrayId;
    unsigned long flags = 0;
    snapInfo.getHostName(hostName, tran);
    snapInfo.getArrayId(arrayId, tran);
    snapInfo.getFlags(flags, tran);
    // Read outside the request's transaction, as the storage policies are the media manager's.
    ArchGroupControlHost policies(nullptr);
    policies.setWhere("ControlHostId = %lu", controlHostId);
    if (getNextRow(&policies, nullptr, -1, 0) == 0)
        return fail(errorText, EvEvent().evPrintf(Msg::ArrayUsedByStoragePolicy), Msg::ArrayUsedByStoragePolicy);
    std::list<_AppSnapInfo> entries;
    if (int rc = KZSnapInfo().getSnapInfoList(entries, tran)) {
        EvDebug::DebugLvl(kTag, 3, "%s", "Failed to get Snap Engine Name. Exiting...");
        return fail(errorText, EvEvent().evPrintf(Msg::ArrayNotDeleted), rc);
    }
    std::string vendor;
    for (const _AppSnapInfo& entry : entries)
        if (entry.controlHostId == controlHostId) vendor = entry.snapVendorName;
    if (long rc = deconfigureEntries(vendor, controlHostId, errorText, tran)) return rc;
    if (int rc = snapInfo.remove(tran)) {
        const unsigned long message = rc == KZSnapInfo::kNoSuchEntry ? Msg::SnapInfoNotStored : Msg::ArrayNotDeleted;
        return fail(errorText, EvEvent().evPrintf(message), rc);
    }
    EvGuiAudit audit(tran);
    audit.setGUIAuditOperation(static_cast<int>(Msg::StorageArrayDeleted), static_cast<int>(userId));
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(Msg::Array), true);
    parameter << hostName.c_str();
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
    return 0;
}

// The login of the request for the array it names; 0, or the failure's code.
long changeLogin(EVGui::MMSMChangeArrayCredentials& request, std::string& errorText, DBtran* tran) {
    constexpr const char* kTag = "ChangeArrayPswd";
    namespace Change = EVGui::MMSMChangeArrayCredentialsFields;
    std::string userName, plain;
    bool opened = true;
    if (FkMessageBase* login = request.getObjectAccessor(false, Change::userPassword);
        login && login->isSet(Account::password)) {
        opened = EvExternal::plainTextOf(login->getpstringobjectByRef(Account::password), plain);
        userName = login->getstring(Account::userName);
    }
    std::string stored;
    if (!opened || !storedPassword(plain, stored)) {
        EvDebug::Debug(kTag, "%s", "Error encrypting password");
        return fail(errorText, "Error encrypting password", kEncryptionFailed);
    }
    const FkMessageBase* array = request.getObjectAccessor(false, Change::array);
    const std::string arrayName = array ? array->getstring(N::name) : std::string();
    EvDebug::DebugLvl(kTag, 1, "Changing the login of the control hosts of array [%s]", arrayName.c_str());
    std::string error;
    if (int rc = SMControlHostDB::updateLoginByArrayId(arrayName, userName, stored, tran, error)) {
        EvDebug::DebugLvl(kTag, 3, "%s, Exiting...", error.c_str());
        return fail(errorText, error, rc);
    }
    return 0;
}

}  // namespace

long GetSnapInfoList(MessageInfo*, unsigned long, std::string& xml, std::string& errorText, DBtran* tran) {
    EVGui::GetSnapInfoListReq request;
    if (request.unserialize(xml) != 0) return fail(errorText, kUnserializeFailedText, kXmlUnserializeFailed);
    FkXmlListWriter infos(EVGui::GetSnapInfoListRespFields::snapInfos);
    if (int rc = KZSnapInfo().eachSnapInfo([&](const _AppSnapInfo& entry) { addSnapInfo(infos, entry); }, tran))
        return rc;
    EVGui::GetSnapInfoListResp response;
    if (infos.count() == 0)
        response.setlistobject(EVGui::GetSnapInfoListRespFields::snapInfos, std::vector<EVGui::SnapInfo>());
    if (int rc = infos.finish(response, xml)) {
        EvDebug::Error("EvAppMgr::GetSnapInfoList", "Error [%d] returned from serialize.", rc);
        xml.clear();
        return rc;
    }
    return 0;
}

long ChangeArrayPswd(MessageInfo*, unsigned long, std::string& xml, std::string& errorText, DBtran* tran) {
    EVGui::MMSMChangeArrayCredentials request;
    const long code = request.unserialize(xml) != 0 ? fail(errorText, kUnserializeFailedText, kXmlUnserializeFailed)
                                                    : changeLogin(request, errorText, tran);
    xml.clear();
    encodeCodeAnswer<KZGui::GenericResp>(code, errorText, xml);
    return code;
}

long RemoveSnapInfo(MessageInfo*, unsigned long userId, std::string& xml, std::string& errorText, DBtran* tran) {
    errorText = "Success";
    EVGui::RemoveSnapInfoReq request;
    const long code =
        request.unserialize(xml) != 0
            ? fail(errorText, kUnserializeFailedText, kXmlUnserializeFailed)
            : removeControlHost(
                  static_cast<unsigned long>(request.getint64(EVGui::RemoveSnapInfoReqFields::controlHostId)), userId,
                  errorText, tran);
    xml.clear();
    encodeCodeAnswer<KZGui::GenericResp>(code, errorText, xml);
    return code;
}

long TopologyArraysHandlers::handleSnapInfoRequest(MessageInfo* info, unsigned long messageType, std::string& xml) {
    return runXmlFrame(kSnapInfoList, info, xml, nullptr, [&](XmlCall& call) -> long {
        if (messageType != kSnapInfoListType) return call.answerFailure(kNotSupported, kNotSupportedText);
        if (!mayManageArrays(*this, call, kListTag)) return kRefused;
        return GetSnapInfoList(info, call.userId, call.xml, call.text, call.tran);
    });
}

long TopologyArraysHandlers::onMsgMMSMChangeArrayPswdReq(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kChangeArrayPassword, info, xml, nullptr, [&](XmlCall& call) -> long {
        if (!mayManageArrays(*this, call, kChangeTag)) return kRefused;
        return ChangeArrayPswd(info, call.userId, call.xml, call.text, call.tran);
    });
}
