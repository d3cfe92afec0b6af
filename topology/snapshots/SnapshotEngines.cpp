// The snapshot engines and vendors the console offers. Each answer carries
// an EVGui::ErrorInfo whose status is 1 on success and 0 on failure; the
// handlers always return 0 (an answer that cannot be encoded is empty).

#include "Db/Proc/MM_SMXMLGetSnapEngines.h"
#include "Db/Tbl/SMSnapShotEngine.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr long kFailed = 0;
constexpr long kSucceeded = 1;
constexpr long long kHiddenFromVendors = 1;  // SnapShotEngineFlags bit 0
// The columns of the engines' procedure, and the bytes its record keeps of a name.
enum EngineColumn { kEngineId, kEngineName };
constexpr size_t kEngineNameBytes = sizeof(MM_SMXMLGetSnapEngines_t::engineName) - 1;

// The answer of a failure of the frame's own: status 0 and the text.
template <class Response, const FkField& errorInfo>
int encodeFailedStatus(long, const std::string& text, std::string& xml) {
    return encodeErrorInfoAnswerInto(Response(), errorInfo, ErrorInfoText::Always, kFailed, text, xml);
}

constexpr XmlFrame listFrame(const char* tag, int (*answer)(long, const std::string&, std::string&),
                             const char* encodeLine) {
    return XmlFrame::ownResponse(tag, answer)
        .sets(EVGui::RegisterSubsystem)
        .lines(
            kDefaultLines.withInitialize("Error [%d] return from FkMessageBase::Initialize.").withEncode(encodeLine));
}

void setStatus(FkMessageBase& response, const FkField& errorInfo, long status, const std::string& text) {
    EVGui::ErrorInfo error;
    error.setint64(EVGui::ErrorInfoFields::errorCode, status);
    if (status == kFailed) error.setstring(EVGui::ErrorInfoFields::errorString, text);
    response.setObjectAccessor(errorInfo, error);
}

// An entry of `id` and `name` made at the end of `list`, with room for them.
void addIdName(std::vector<EVGui::IdName>& list, long long id, std::string_view text) {
    EVGui::IdName& entry = list.emplace_back();
    entry.reserveFields(2, text.size() + 1);
    entry.setint64(EVGui::IdNameFields::id, id);
    entry.setstring(EVGui::IdNameFields::name, text);
}

namespace E = EVGui::GetSnapShotEngineRespFields;
constexpr auto kEngines =
    listFrame("onMsgGetSnapShotEngine", encodeFailedStatus<EVGui::GetSnapShotEngineResp, E::errorInfo>,
              "Error [%d] return from EVGui::GetSnapShotEngineResp::serialize.");

// The vendor lists: each vendor once, from its first row not hidden, in
// the order of the vendors' names.
struct VendorList {
    XmlFrame frame;
    const FkField& errorInfo;
    const char* readFailureLine;
    // Adds one vendor to the response; clears its lists.
    void (*add)(FkMessageBase& response, const SMSnapShotEngine_t& row);
    void (*clear)(FkMessageBase& response);
};

constexpr VendorList vendorList(const char* tag, int (*answer)(long, const std::string&, std::string&),
                                const char* encodeLine, const FkField& errorInfo, const char* readFailureLine,
                                void (*add)(FkMessageBase&, const SMSnapShotEngine_t&), void (*clear)(FkMessageBase&)) {
    return {listFrame(tag, answer, encodeLine), errorInfo, readFailureLine, add, clear};
}

namespace N = EVGui::GetSnapShotVendorRespFields;
namespace C = EVGui::GetSnapVendorsRespFields;

constexpr VendorList kVendorNames = vendorList(
    "onMsgGetSnapShotVendor", encodeFailedStatus<EVGui::GetSnapShotVendorResp, N::errorInfo>,
    "Error [%d] return from EVGui::GetSnapShotVendorResp::serialize.", N::errorInfo,
    "Error [%d] return from onMsgGetSnapShotVendor",
    [](FkMessageBase& response, const SMSnapShotEngine_t& row) {
        response.getliststring(N::vendors, true)->push_back(row.SnapVendorName);
    },
    [](FkMessageBase& response) { response.getliststring(N::vendors, true)->clear(); });

constexpr VendorList kVendorCapabilities = vendorList(
    "onMsgGetSnapVendors", encodeFailedStatus<EVGui::GetSnapVendorsResp, C::errorInfo>,
    "Error [%d] return from EVGui::GetSnapVendorsResp::serialize.", C::errorInfo,
    "Error [%d] return from onMsgGetSnapVendors",
    [](FkMessageBase& response, const SMSnapShotEngine_t& row) {
        const auto low = static_cast<uint32_t>(row.Capabilities);
        EVGui::SnapVendorEntry& vendor =
            response.getlistobject<EVGui::SnapVendorEntry>(C::vendors, true)->emplace_back();
        vendor.reserveFields(2, std::strlen(row.SnapVendorName) + 1);
        vendor.setstring(EVGui::SnapVendorEntryFields::vendorName, row.SnapVendorName);
        vendor.setint64(EVGui::SnapVendorEntryFields::capabilities, static_cast<int32_t>(low));
        addIdName(*response.getlistobject<EVGui::IdName>(C::vendorIds, true), low, row.SnapVendorName);
    },
    [](FkMessageBase& response) {
        response.getlistobject<EVGui::SnapVendorEntry>(C::vendors, true)->clear();
        response.getlistobject<EVGui::IdName>(C::vendorIds, true)->clear();
    });

template <class Response>
void serveVendors(const VendorList& list, MessageInfo* info, std::string& xml) {
    runXmlFrame(list.frame, info, xml, nullptr, [&](XmlCall& call) -> long {
        Response response;
        SMSnapShotEngine engines(nullptr);
        engines.setOrderBy("SnapVendorName");
        std::string lastAdded;
        int status = 0;
        while ((status = getNextRow(&engines, nullptr, 0, 0)) == 0) {
            const SMSnapShotEngine_t& row = *engines.getDataPtr();
            if ((row.SnapShotEngineFlags & kHiddenFromVendors) != 0 || lastAdded == row.SnapVendorName) continue;
            list.add(response, row);
            lastAdded = row.SnapVendorName;
        }
        if (status == 100) {
            setStatus(response, list.errorInfo, kSucceeded, "");
        } else {
            EvDebug::Error(list.frame.tag, list.readFailureLine, status);
            setStatus(response, list.errorInfo, kFailed, engines.getErrorStr(status));
            list.clear(response);
        }
        return call.respond(response);
    });
}

}  // namespace

long TopologySnapshotsHandlers::onMsgGetSnapShotEngine(MessageInfo* info, std::string& xml) {
    runXmlFrame(kEngines, info, xml, nullptr, [&](XmlCall& call) -> long {
        EVGui::GetSnapShotEngineResp response;
        int native = 0;
        if (KZGlobalParam().get("EnableNativeSnapEngine", native) != 0) {
            EvDebug::DebugLvl(call.frame.tag, 5, "Global Param not found [EnableNativeSnapEngine]");
            native = 0;
        }
        EvDebug::DebugLvl(call.frame.tag, 8, "Stored proc MM_SMXMLGetSnapEngines input :[%s]", call.xml.c_str());
        MM_SMXMLGetSnapEngines engines(nullptr);
        engines.setValues(call.xml.c_str(), native);
        auto* list = response.getlistobject<EVGui::IdName>(E::engines, true);
        // Each engine made from its row where the cursor holds it, its name cut as the record would.
        const DbResult* row = nullptr;
        int status = 0;
        while ((status = getNextResult(&engines, &row)) == 0) {
            const char* name = row->textAt(kEngineName);
            addIdName(*list, static_cast<uint32_t>(static_cast<int>(row->int64At(kEngineId))),
                      utf8PrefixWithin(name ? name : "", kEngineNameBytes));
        }
        if (status == 100) {
            setStatus(response, E::errorInfo, kSucceeded, "");
        } else {
            EvDebug::Error(call.frame.tag, "Error [%d] return from onMsgGetSnapShotEngine", status);
            setStatus(response, E::errorInfo, kFailed, engines.getErrorStr(status));
            list->clear();
        }
        return call.respond(response);
    });
    return 0;
}

long TopologySnapshotsHandlers::onMsgGetSnapShotVendor(MessageInfo* info, std::string& xml) {
    serveVendors<EVGui::GetSnapShotVendorResp>(kVendorNames, info, xml);
    return 0;
}

long TopologySnapshotsHandlers::onMsgGetSnapVendors(MessageInfo* info, std::string& xml) {
    serveVendors<EVGui::GetSnapVendorsResp>(kVendorCapabilities, info, xml);
    return 0;
}
