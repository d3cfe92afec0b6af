// The VM and cloud provisioning lookups: one worker over a descriptor per
// handler (request class, procedure, whether the caller is stamped into the
// request, the class the answer is checked against, the failure's text and
// the failure style). The answer is the procedure's XML as it comes.

#include "Db/Proc/AppGetDataCenterList.h"
#include "Db/Proc/AppGetDataStoreList.h"
#include "Db/Proc/AppGetESXServerList.h"
#include "Db/Proc/AppGetMaxDataStoreDiskSpace.h"
#include "Db/Proc/AppGetVMAvailabilityZone.h"
#include "Db/Proc/AppGetVMHostNetworkList.h"
#include "Db/Proc/AppGetVMInstanceList.h"
#include "Db/Proc/AppGetVMInstanceTypeList.h"
#include "Db/Proc/AppGetVMKeyPair.h"
#include "Db/Proc/AppGetVMPolicy.h"
#include "Db/Proc/AppGetVMRegionList.h"
#include "Db/Proc/AppGetVMSecurityGroup.h"
#include "Db/Proc/AppGetVMTemplateList.h"
#include "Db/Proc/AppGetVMTokens.h"
#include "Db/Proc/GetLunstedDatastoreInfo.h"
#include "Db/Proc/LiveMountValidateRequest.h"
#include "Db/Proc/VMP_ValidateVMName.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "virtualization/ProvisioningFrames.h"
#include "virtualization/VirtualizationHandlers.h"

#include <memory>
#include <string>
#include <type_traits>

namespace {

// What the procedure is given: the request text (the caller stamped in when
// the descriptor says so) and the caller.
struct ProcedureInput {
    const std::string& text;
    const FkMessageBase* request;
    unsigned long userId;
    unsigned long locale;
};

using ProcedureRun = int (*)(const ProcedureInput& input, std::string& xml, std::string& error);

template <class P, class P_t>
int withRequestText(const ProcedureInput& input, std::string& xml, std::string& error) {
    SprocWrapper<P, P_t> procedure("ProvisioningLookup", nullptr);
    procedure.getCursor()->setValues(input.text.c_str());
    return procedure.getXMLFromCursor(xml, &error, false, true);
}

template <class P, class P_t>
int withUserAndText(const ProcedureInput& input, std::string& xml, std::string& error) {
    SprocWrapper<P, P_t> procedure("ProvisioningLookup", nullptr);
    procedure.getCursor()->setValues(static_cast<int>(input.userId), input.text.c_str());
    return procedure.getXMLFromCursor(xml, &error, false, true);
}

int policyTokens(const ProcedureInput& input, std::string& xml, std::string& error) {
    SprocWrapper<AppGetVMTokens, AppGetVMTokens_t> procedure("AppGetVMTokens", nullptr);
    procedure.getCursor()->setValues(static_cast<int>(input.locale));
    return procedure.getXMLFromCursor(xml, &error, false, true);
}

int maxDataStoreSpace(const ProcedureInput& input, std::string& xml, std::string& error) {
    SprocWrapper<AppGetMaxDataStoreDiskSpace, AppGetMaxDataStoreDiskSpace_t> procedure("AppGetMaxDataStoreDiskSpace",
                                                                                       nullptr);
    procedure.getCursor()->setValues(
        static_cast<int32_t>(input.request->getint64(Jov::GetMaxDataStoreDiskSpaceReqFields::hostId)));
    return procedure.getXMLFromCursor(xml, &error, false, true);
}

enum class Style {
    Provisioning,  // the status, an empty answer on failure
    Cloud,         // a generic response with code 1 on failure
};

struct Lookup {
    XmlFrame frame;
    std::unique_ptr<FkMessageBase> (*request)();
    ProcedureRun run;
    // The caller's user entity goes into this field of the request (pos 0: none).
    FkField user;
    // The class the answer must decode as (null: passed through unchecked).
    std::unique_ptr<FkMessageBase> (*answer)();
    // Provisioning: the error line of a failed procedure; cloud: the failure's text.
    const char* failureText;
    Style style;
    // Logged at level 8 with the stamped request (null: not logged).
    const char* stampedLine = nullptr;
    // Logged at level 3 with an answer that does not decode (null: not logged).
    const char* undecodedLine = nullptr;
};

template <class M>
std::unique_ptr<FkMessageBase> make() {
    return std::make_unique<M>();
}

constexpr FkField kNoUser{0, 0, 0, 0, FkFieldKind::Int64};

long runLookup(const Lookup& lookup, XmlCall& call, FkMessageBase* request) {
    std::string stamped;
    if (lookup.user.pos != 0) {
        KzEntities::UserEntity user;
        user.setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(call.userId));
        request->setObjectAccessor(lookup.user, user);
        if (request->serialize(stamped, true) != 0) return lookup.style == Style::Cloud ? 1 : kXmlUnserializeFailed;
        if (lookup.stampedLine) call.event.DebugLvl(call.frame.tag, 8, lookup.stampedLine, stamped.c_str());
    }
    const std::string text = lookup.user.pos != 0 ? stamped : call.xml;
    call.xml.clear();
    std::string error;
    // The locale is the request value's top 16 bits.
    const auto locale = static_cast<unsigned long>(call.info->requestValue() >> 48);
    const int status = lookup.run({text, request, call.userId, locale}, call.xml, error);
    if (lookup.style == Style::Cloud) {
        if (status == 0) return 0;
        call.event.Error(call.frame.tag, "Error [%d] returned from the procedure: %s", status, error.c_str());
        return call.fail(std::string(lookup.failureText));
    }
    if (lookup.answer) {
        if (lookup.answer()->unserialize(call.xml) != 0) {
            call.event.DebugLvl(call.frame.tag, 3, "%s", "Unserialize failed.\n");
            if (lookup.undecodedLine) call.event.DebugLvl(call.frame.tag, 3, lookup.undecodedLine, call.xml.c_str());
            return kXmlUnserializeFailed;
        }
    }
    call.event.DebugLvl(call.frame.tag, 3, "Output response [%s]", call.xml.c_str());
    if (status != 0) call.event.Error(call.frame.tag, lookup.failureText, call.xml.c_str());
    return status;
}

long lookup(const Lookup& lookup, MessageInfo* info, std::string& xml) {
    std::unique_ptr<FkMessageBase> request = lookup.request ? lookup.request() : nullptr;
    if (request) EvDebug::DebugLvl(lookup.frame.tag, 3, "Input request [%s]", xml.c_str());
    return runXmlFrame(lookup.frame, info, xml, request.get(),
                       [&](XmlCall& call) { return runLookup(lookup, call, request.get()); });
}

template <class M>
constexpr std::unique_ptr<FkMessageBase> (*factory())() {
    if constexpr (std::is_void_v<M>)
        return nullptr;
    else
        return make<M>;
}

// A provisioning lookup: its request class (void: none read), procedure,
// answer class (void: passed through unchecked) and error line.
template <class Request, class Answer>
constexpr Lookup provisioningLookup(const char* tag, ProcedureRun run, const char* errorLine, FkField user = kNoUser,
                                    const char* undecodedLine = nullptr) {
    return {provisioningFrame(tag),
            factory<Request>(),
            run,
            user,
            factory<Answer>(),
            errorLine,
            Style::Provisioning,
            nullptr,
            undecodedLine};
}

// The descriptors, by handler.
constexpr Lookup kDataCenters = provisioningLookup<Jov::GetDataCenterListReq, Jov::GetDataCenterListResp>(
    "EvAppMgr::onGetDataCenterListReq", withRequestText<AppGetDataCenterList, AppGetDataCenterList_t>,
    "Request to Get Data Center operation completed with error [%s]", Jov::GetDataCenterListReqFields::user);
constexpr Lookup kEsxServers = provisioningLookup<Jov::GetESXServerListReq, void>(
    "EvAppMgr::onGetESXServerListReq", withRequestText<AppGetESXServerList, AppGetESXServerList_t>,
    "Request to Get ESX Server List operation completed with error [%s]");
constexpr Lookup kDataStores = provisioningLookup<Jov::GetDataStoreListReq, Jov::GetDataStoreListResp>(
    "EvAppMgr::onGetDataStoreListReq", withRequestText<AppGetDataStoreList, AppGetDataStoreList_t>,
    "Request to Get Data Store operation completed with error [%s]");
constexpr Lookup kTemplates = provisioningLookup<Jov::GetVMTemplateListReq, Jov::GetVMTemplateListResp>(
    "EvAppMgr::onGetVMTemplateListReq", withRequestText<AppGetVMTemplateList, AppGetVMTemplateList_t>,
    "Request to Get VM Template operation completed with error [%s]");
constexpr Lookup kVmNames = provisioningLookup<Jov::ValidateVMName, Jov::ValidateVMName>(
    "EvAppMgr::onGetValidateVMNameReq", withRequestText<VMP_ValidateVMName, VMP_ValidateVMName_t>,
    "Request to Validate VM names completed with error [%s]");
constexpr Lookup kLiveMount = provisioningLookup<Jov::ValidateLiveMountReq, Jov::ValidateLiveMountResp>(
    "EvAppMgr::onMsgValidateLiveMountReq", withUserAndText<LiveMountValidateRequest, LiveMountValidateRequest_t>,
    "Request to Validate Live Mount operation completed with error [%s]");
constexpr Lookup kMaxDataStoreSpace =
    provisioningLookup<Jov::GetMaxDataStoreDiskSpaceReq, Jov::GetMaxDataStoreDiskSpaceResp>(
        "EvAppMgr::onGetMaxDataStoreDiskSpaceReq", maxDataStoreSpace,
        "Request to GetMaxDataStoreDiskSpaceReq completed with error [%s]");
constexpr Lookup kLunstedDataStores = provisioningLookup<Jov::GetLunstedDataStoreReq, Jov::GetLunstedDataStoreResp>(
    "EvAppMgr::onMsgGetLunstedDatastoreReq", withRequestText<GetLunstedDatastoreInfo, GetLunstedDatastoreInfo_t>,
    "Request to Get Lunsted Data Store operation completed with error [%s]", Jov::GetLunstedDataStoreReqFields::user);
constexpr Lookup kPolicies = provisioningLookup<Jov::GetVMPolicyReq, Jov::GetVMPolicyResp>(
    "EvAppMgr::onGetVMPolicyReq", withUserAndText<AppGetVMPolicy, AppGetVMPolicy_t>,
    "Request to Get VMPolicy completed with error [%s]");
constexpr Lookup kPolicyTokens = provisioningLookup<void, Jov::GetVMPolicyTokenResp>(
    "EvAppMgr::onGetVMPolicyTokenReq", policyTokens, "Request to GetVMPolicyTokens completed with error [%s]", kNoUser,
    "Response string [%s]\n");

// A cloud lookup: its request class and procedure, the caller stamped or not, its failure's text.
template <class Request, class P, class P_t>
constexpr Lookup cloudLookup(const char* tag, FkField user, const char* failureText,
                             const char* stampedLine = nullptr) {
    return {cloudFrame(tag), make<Request>, withRequestText<P, P_t>, user, nullptr, failureText,
            Style::Cloud,    stampedLine};
}

constexpr Lookup kInstances = cloudLookup<Jov::GetInstanceListReq, AppGetVMInstanceList, AppGetVMInstanceList_t>(
    "EvAppMgr::onMsgGetInstanceListReq", Jov::GetInstanceListReqFields::user,
    "Error returned while getting the Instance List. Please check VoVizu Log for more details",
    "Input Request message to SP AppGetVMInstanceList after including user info: [%s]");
constexpr Lookup kRegions = cloudLookup<Jov::GetRegionListReq, AppGetVMRegionList, AppGetVMRegionList_t>(
    "EvAppMgr::onMsgGetRegionListReq", Jov::GetRegionListReqFields::user,
    "Error returned while getting the Region List. Please check VoVizu Log for more details");
constexpr Lookup kZones =
    cloudLookup<Jov::GetAvailabilityZoneListReq, AppGetVMAvailabilityZone, AppGetVMAvailabilityZone_t>(
        "EvAppMgr::onMsgGetAvailabilityZoneListReq", kNoUser,
        "Error returned while getting the Avilability Zone List. Please check VoVizu Log for more details");
constexpr Lookup kInstanceTypes =
    cloudLookup<Jov::GetAmazonVMInstanceTypeListReq, AppGetVMInstanceTypeList, AppGetVMInstanceTypeList_t>(
        "EvAppMgr::onMsgGetAmazonVMInstanceTypeListReq", kNoUser,
        "Error returned while getting the AmazonVMInstance List. Please check VoVizu Log for more details");
constexpr Lookup kSecurityGroups =
    cloudLookup<Jov::GetSecurityGroupListReq, AppGetVMSecurityGroup, AppGetVMSecurityGroup_t>(
        "EvAppMgr::onMsgGetSecurityGroupListReq", kNoUser,
        "Error returned while getting the SecurityGroup List. Please check VoVizu Log for more details");
constexpr Lookup kHostNetworks =
    cloudLookup<Jov::GetHostNetworkListReq, AppGetVMHostNetworkList, AppGetVMHostNetworkList_t>(
        "EvAppMgr::onMsgGetVMHostNetworkReq", kNoUser,
        "Error returned while getting the HostNetwork List. Please check VoVizu Log for more details");
constexpr Lookup kKeyPairs = cloudLookup<Jov::GetKeyPairListReq, AppGetVMKeyPair, AppGetVMKeyPair_t>(
    "EvAppMgr::onMsgGetKeyPairListReq", kNoUser,
    "Error returned while getting the KeyPair List. Please check VoVizu Log for more details");

}  // namespace

long VirtualizationHandlers::onGetDataCenterListReq(MessageInfo* info, std::string& xml) {
    return lookup(kDataCenters, info, xml);
}
long VirtualizationHandlers::onGetESXServerListReq(MessageInfo* info, std::string& xml) {
    return lookup(kEsxServers, info, xml);
}
long VirtualizationHandlers::onGetDataStoreListReq(MessageInfo* info, std::string& xml) {
    return lookup(kDataStores, info, xml);
}
long VirtualizationHandlers::onGetVMTemplateListReq(MessageInfo* info, std::string& xml) {
    return lookup(kTemplates, info, xml);
}
long VirtualizationHandlers::onGetValidateVMNameReq(MessageInfo* info, std::string& xml) {
    return lookup(kVmNames, info, xml);
}
long VirtualizationHandlers::onMsgValidateLiveMountReq(MessageInfo* info, std::string& xml) {
    return lookup(kLiveMount, info, xml);
}
long VirtualizationHandlers::onMsgGetLunstedDatastoreReq(MessageInfo* info, std::string& xml) {
    return lookup(kLunstedDataStores, info, xml);
}
long VirtualizationHandlers::onGetVMPolicyReq(MessageInfo* info, std::string& xml) {
    return lookup(kPolicies, info, xml);
}
long VirtualizationHandlers::onGetVMPolicyTokenReq(MessageInfo* info, std::string& xml) {
    return lookup(kPolicyTokens, info, xml);
}
long VirtualizationHandlers::onGetMaxDataStoreDiskSpaceReq(MessageInfo* info, std::string& xml) {
    return lookup(kMaxDataStoreSpace, info, xml);
}
int VirtualizationHandlers::onMsgGetInstanceListReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(lookup(kInstances, info, xml));
}
int VirtualizationHandlers::onMsgGetRegionListReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(lookup(kRegions, info, xml));
}
int VirtualizationHandlers::onMsgGetAvailabilityZoneListReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(lookup(kZones, info, xml));
}
int VirtualizationHandlers::onMsgGetAmazonVMInstanceTypeListReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(lookup(kInstanceTypes, info, xml));
}
int VirtualizationHandlers::onMsgGetSecurityGroupListReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(lookup(kSecurityGroups, info, xml));
}
int VirtualizationHandlers::onMsgGetVMHostNetworkReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(lookup(kHostNetworks, info, xml));
}
int VirtualizationHandlers::onMsgGetKeyPairListReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(lookup(kKeyPairs, info, xml));
}
