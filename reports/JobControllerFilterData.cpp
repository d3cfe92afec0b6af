// The job controller's filter data: AppGetJCFilterData's document (its
// message taken whole, or decoded from its text), its operation types replaced by the event manager's list and the names added
// here, in the request's locale, sorted by name byte by byte, each pair of
// type and name once.

#include "Db/Proc/AppGetJCFilterData.h"
#include "catalogue/messages/Reports.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "platform/event/EvEvent.h"
#include "platform/event/OperationTypes.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "reports/ReportsHandlers.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "void EvAppMgr::getAllJCFilterData(std::string&)";
constexpr int kLocaleShift = 48;  // where a request value carries the locale

// The caller's locale comes from the request's header; the request is decoded
// by its sets alone, and one that does not decode stays as the answer (the
// handler returns no status).
constexpr auto kFilterData =
    XmlFrame::unanswered(kTag)
        .fromHeader()
        .startsNoLayer()
        .lines(kDefaultLines.withDecode("ErrorCode[%d] unserializing [Api::GetJobControllerFilterDataRequest]"))
        .onDecodeFailure({kXmlStepCode, kXmlNoText});

// The names added to the event manager's list, in this order.
struct AddedName {
    unsigned long message;
    unsigned int operationType;
};

const AddedName kAddedNames[] = {
    {Msg::OpTypeArchiver, 4},          {Msg::OpTypePersistentRecovery, 29},
    {Msg::OpTypeRecovery, 5},          {Msg::OpTypePowerRecovery, 54},
    {Msg::OpTypeComplianceArchive, 4}, {Msg::OpTypeRetrieve, 5},
    {Msg::OpTypePowerRetrieve, 54},    {Msg::OpTypeSiloArchive, 4},
    {Msg::OpTypeSiloRetrieval, 5},     {Msg::OpTypeApplicationCommandLineRestore, 5},
    {Msg::OpTypeSyncRestore, 5},       {Msg::OpTypeValidateMountpath, 41},
    {Msg::OpTypeUpgradeSoftware, 35},  {Msg::OpTypeRemoveUpdates, 35},
    {Msg::OpTypeReInstallClient, 35},  {Msg::OpTypeCopySoftware, 36},
    {Msg::OpTypeMoveMountPath, 63},
};

Api::IdName idName(long long id, const std::string& name) {
    Api::IdName entry;
    entry.setint64(Api::IdNameFields::id, id);
    entry.setstring(Api::IdNameFields::name, name);
    return entry;
}

// One entry of `list`: the operation type named by the text of `messageId`
// in the locale of `event`.
void addOptypesToList(long long messageId, unsigned int operationType, std::vector<Api::IdName>& list, EvEvent event) {
    char name[1024] = {};
    event.evPrintf(static_cast<unsigned long>(messageId), name, sizeof name, 0);
    list.push_back(idName(operationType, name));
}

bool compareOpTypeItem(const Api::IdName& first, const Api::IdName& second) {
    return first.getstringByRef(Api::IdNameFields::name) < second.getstringByRef(Api::IdNameFields::name);
}

}  // namespace

void ReportsHandlers::getAllJCFilterData(std::string& xml) {
    Api::GetJobControllerFilterDataRequest request;
    runXmlFrame(kFilterData, nullptr, xml, &request, [&](XmlCall& call) -> long {
        SprocWrapper<AppGetJCFilterData, AppGetJCFilterData_t> procedure(kTag, nullptr);
        xml.clear();
        Api::GetJobControllerFilterDataResponse response;
        bool taken = false;
        if (int rc = procedure.getDocumentFromCursor(response, &taken, xml, nullptr, false, true)) {
            EvDebug::Error(kTag, "ErrorCode[%d] returned from sp [AppGetJCFilterData]", rc);
            return rc;
        }
        if (int rc = taken ? 0 : response.unserialize(xml)) {
            EvDebug::Error(kTag,
                           "ErrorCode[%d] in unserializing [Api::GetJobControllerFilterDataResponse]. InputString[%s]",
                           rc, xml.c_str());
            return rc;
        }
        const auto localeId = static_cast<unsigned long>(call.info->requestValue() >> kLocaleShift);
        std::vector<IdName> known;
        getOpTypesList(known, localeId);
        std::vector<Api::IdName>& list =
            *response.getlistobject<Api::IdName>(Api::GetJobControllerFilterDataResponseFields::operationTypes, true);
        list.clear();
        list.reserve(known.size() + std::size(kAddedNames));
        for (const IdName& type : known) list.push_back(idName(type.id, type.name));
        for (const AddedName& added : kAddedNames)
            addOptypesToList(added.message, added.operationType, list, call.event);
        std::sort(list.begin(), list.end(), compareOpTypeItem);
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return call.respond(response);
    });
}
