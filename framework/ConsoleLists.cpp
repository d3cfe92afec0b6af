// Console list requests.

#include "Db/Proc/RptGetSpareGroupList.h"
#include "framework/EvAppMgr.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"

#include <vector>

namespace {

constexpr unsigned long kMessageLayerFailed = 0x23000451;
constexpr unsigned long kRequestNotDecoded = 0x23000452;
constexpr unsigned long kLookupFailed = 0x23000507;

// The failure answer of a console list: code 1 and a localized text.
class ListFailure {
public:
    explicit ListFailure(EvEvent& event) : m_event(event) {}

    void set(unsigned long messageId) {
        char text[1024] = {};
        m_event.evPrintf(messageId, text, sizeof text, 0);
        m_response.setint64(1, 1, 1);
        m_response.setstring(text, 2, 2);
    }
    bool failed() const { return m_response.getint64(1, 1) != 0; }

    // The common ending: the failure or the response, serialized into `xml`.
    void answer(const char* tag, const char* responseName, const FkMessageBase& response, std::string& xml) {
        const FkMessageBase& chosen = failed() ? static_cast<const FkMessageBase&>(m_response) : response;
        int code = chosen.serialize(xml, false);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] return from %s::serialize.", code, responseName);
            xml.clear();
        }
        if (!failed()) EvDebug::DebugLvl(tag, 7, "Response xml [%s] ", xml.c_str());
    }

private:
    EvEvent& m_event;
    KZGui::GenericResp m_response;
};

// Initializes the message layer and decodes the request; false (failure set) when either fails.
bool decodeListRequest(const char* tag, FkMessageBase& request, const std::string& xml, ListFailure& failure) {
    int code = FkMessageBase::Initialize();
    if (code != 0) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from FkMessageBase::Initialize.", code);
        failure.set(kMessageLayerFailed);
        return false;
    }
    code = request.unserialize(xml);
    if (code != 0) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from unserialize.", code);
        failure.set(kRequestNotDecoded);
        return false;
    }
    return true;
}

const char* text(const char* value) { return value ? value : ""; }

}  // namespace

void EvAppMgr::onMsgGetSpareGroupList(MessageInfo* info, std::string& xml) {
    const char* tag = "onMsgGetSpareGroupList";
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    ListFailure failure(event);
    EVGui::GetSpareGroupListReq request;
    EVGui::GetSpareGroupListResp response;
    if (decodeListRequest(tag, request, xml, failure)) {
        KzEntities::LibraryEntity* library = request.getObjectAccessor<KzEntities::LibraryEntity>(true, 1, 1);
        if (!library->isSet(0)) {
            EvDebug::Error(tag, "%s", "Error in EVGui::GetSpareGroupListReq. Value of LibraryId is not set");
            failure.set(kLookupFailed);
        } else {
            RptGetSpareGroupList procedure(nullptr);
            procedure.setValues(static_cast<int>(library->getint64(0, 0)));
            std::vector<KzEntities::SpareMediaGroupEntity> groups;
            KzEntities::SpareMediaGroupEntity group;
            int rows = 0, status = 0;
            while ((status = getNextRow(&procedure, &rows, -1, 0)) == 0) {
                const RptGetSpareGroupList_t* row = procedure.getDataPtr();
                group.setint64(row->o_spareGrpId, 0, 0);
                group.setstring(text(row->o_spareGrpName), 1, 1);
                group.setint64(row->o_libId, 3, 6);
                group.setstring(text(row->o_libName), 4, 7);
                groups.push_back(group);
            }
            if (status != 100) {
                EvDebug::Error(tag, "Error in Stored Procedure RptGetSpareGroupList [%d]", status);
                failure.set(kLookupFailed);
            }
            if (rows != 0) response.setlistobject(groups, 2, 2);
        }
    }
    failure.answer(tag, "EVGui::GetSpareGroupListResp", response, xml);
}
