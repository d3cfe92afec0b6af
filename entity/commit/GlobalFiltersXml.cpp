#include "catalogue/messages/Common.h"
#include "entity/commit/CompanyGlobalFilters.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/GlobalFilterRecords.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"

#include <string>
#include <vector>

namespace {

constexpr unsigned long kLocalHalvorn = 2;
constexpr long kChangeAlert = 1020, kRefused = 12;

// A read that fails answers a response with no field set.
constexpr auto kGetSpecificGlobalFilters =
    XmlFrame::answeredBy("EvAppMgr::onMsgGetSpecificGlobalFilters", emptyResponseFailure<Api::GetGlobalFiltersResp>)
        .sets(Api::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .fromHeader();
constexpr auto kSetSpecificGlobalFilters =
    XmlFrame::answeredBy("EvAppMgr::onMsgSetSpecificGlobalFilters",
                         nestedGenericFailure<Api::SetGlobalFiltersResp, Api::SetGlobalFiltersRespFields::response>)
        .sets(Api::RegisterSubsystem, App::RegisterSubsystem)
        .fromHeader();

long long localeOf(const XmlCall& call) { return static_cast<long long>(call.info->requestValue() >> 48); }

// False, after the refusal alert, when the caller may not manage Halvorn `halvornId`.
bool mayManage(XmlCall& call, long halvornId) {
    if (call.security.canManageRarazize(call.userId, halvornId) == 1) return true;
    call.text = call.security.getResponseString();
    call.event.Error(call.frame.tag, "%s", call.text.c_str());
    EvAlertEx alert;
    alert.setAlert(kChangeAlert, nullptr);
    alert.setHalvornId(halvornId, nullptr);
    sendRefusalAlert(alert, call.text);
    return false;
}

struct FilterSection {
    const FkField& change;
    int code;
    const char* line;
    const char* invalid;
};
const FilterSection kChangedSections[] = {
    {Api::SetGlobalFiltersReqFields::windowsChange, 21, "Set Windows Filters.",
     "Invalid Operation type specified for Windows filter."},
    {Api::SetGlobalFiltersReqFields::unixChange, 20, "Set Unix Filters.",
     "Invalid Operation type specified for Unix filter."},
    {Api::SetGlobalFiltersReqFields::nasChange, 16, "Set NAS Filters.",
     "Invalid Operation type specified for NAS filter."},
};

}  // namespace

void EntityCommitHandlers::onMsgGetSpecificGlobalFilters(std::string& xml) {
    Api::GetGlobalFiltersReq request;
    runXmlFrame(kGetSpecificGlobalFilters, nullptr, xml, &request, [&](XmlCall& call) -> long {
        call.event.DebugLvl(call.frame.tag, 1, "Input XML:[%s].", call.xml.c_str());
        const auto* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(false, Api::GetGlobalFiltersReqFields::entity);
        const unsigned long clientId =
            entity ? static_cast<unsigned long>(entity->getint64(KzEntities::GenericEntityFields::clientId)) : 0;
        Api::GetGlobalFiltersResp response;
        // The lists read are Halvorn 2's, whatever Halvorn the request names:
        // the right is checked on the Halvorn read.
        if (mayManage(call, kLocalHalvorn)) {
            int forAll = 0;
            KZGlobalParam().getUseGlobalFiltersForAllSC(forAll);
            response.setint64(Api::GetGlobalFiltersRespFields::useForAllSubclients, forAll != 0 ? 1 : 0);
            readCompanyGlobalFilters(call.event, call.frame.tag, clientId, response, CompanyFilterText::Plain);
            KZHalvorn halvorn(kLocalHalvorn);
            struct {
                int (KZHalvorn::*get)(BackupContent&, void*);
                const FkField& field;
                const char* name;
            } const lists[] = {
                {&KZHalvorn::getWindowsFSExcludeFilters, Api::GetGlobalFiltersRespFields::windowsFilters, "Windows"},
                {&KZHalvorn::getUnixFSExcludeFilters, Api::GetGlobalFiltersRespFields::unixFilters, "Unix"},
                {&KZHalvorn::getNASAgentExcludeFilters, Api::GetGlobalFiltersRespFields::nasFilters, "NAS"},
            };
            for (const auto& list : lists) {
                call.event.DebugLvl(call.frame.tag, 5, "Trying to get %s Filters.", list.name);
                BackupContent entries;
                if (int status = (halvorn.*list.get)(entries, nullptr)) {
                    call.event.Error(call.frame.tag, "Error [%d] reading the %s filters: [%s]", status, list.name,
                                     halvorn.getErrorString().c_str());
                    return call.fail(Msg::GUIMSG_DBERROR);
                }
                for (const std::string* entry : entries) response.getliststring(list.field, true)->push_back(*entry);
                call.event.DebugLvl(call.frame.tag, 5, "Completed fetching %s Filters.", list.name);
            }
        }
        const long answered = call.respond(response);
        call.event.DebugLvl(call.frame.tag, 1, "Output XML:[%s].", call.xml.c_str());
        return answered;
    });
}

void EntityCommitHandlers::onMsgSetSpecificGlobalFilters(std::string& xml) {
    Api::SetGlobalFiltersReq request;
    runXmlFrame(kSetSpecificGlobalFilters, nullptr, xml, &request, [&](XmlCall& call) -> long {
        call.event.DebugLvl(call.frame.tag, 1, "Input XML:[%s].", call.xml.c_str());
        if (!mayManage(call, kLocalHalvorn)) return call.answerFailure(kRefused, call.text);
        call.event.DebugLvl(call.frame.tag, 5, "Set Required Filters.");
        long result = 0;
        std::string errorText;
        if (request.isSet(Api::SetGlobalFiltersReqFields::useForAllSubclients)) {
            const int forAll = request.getint64(Api::SetGlobalFiltersReqFields::useForAllSubclients) != 0 ? 1 : 0;
            if (int status = KZGlobalParam().setUseGlobalFiltersForAllSC(forAll)) {
                call.event.Error(call.frame.tag, "Error[%d] in setUseGlobalFiltersForAllSC", status);
                result = status;
            }
        }
        for (const FilterSection& section : kChangedSections) {
            if (result != 0) break;
            auto* change = request.getObjectAccessor<App::GlobalFilterChange>(false, section.change);
            if (!change || !change->isSet(App::GlobalFilterChangeFields::operation)) continue;
            const int operation = static_cast<int>(change->getint64(App::GlobalFilterChangeFields::operation));
            if (operation == 0) continue;
            call.event.DebugLvl(call.frame.tag, 5, "%s", section.line);
            std::vector<std::string>* entries = change->getliststring(App::GlobalFilterChangeFields::entries, false);
            result = static_cast<long>(
                modifyGlobalFilters(entries, section.code, operation, localeOf(call), errorText, call.transaction()));
            if (result != 0) call.event.Error(call.frame.tag, "%s", section.invalid);
        }
        if (result == 0) return call.respondGeneric();
        if (errorText.empty()) {
            errorText = call.event.evPrintf(static_cast<unsigned long>(result));
            if (errorText == "Unknown Event [^1%lu].") errorText = call.event.evPrintf(Msg::GUIMSG_GENERIC_FAILURE);
        }
        return call.answerFailure(result, errorText);
    });
}
