#include "entity/commit/CompanyGlobalFilters.h"

#include "Db/Proc/AppGetCompanyGlobalFilter.h"
#include "framework/utilities.h"
#include "msg/Api.h"
#include "platform/event/EvEvent.h"

#include <string>
#include <vector>

namespace {

constexpr int kClientEntity = 3, kCompanyFilterAppType = 33;

}  // namespace

void readCompanyGlobalFilters(EvEvent& event, const char* tag, unsigned long clientId,
                              Api::GetGlobalFiltersResp& response, CompanyFilterText form) {
    if (clientId == 0) return;
    event.Debug(tag, "AppGetCompanyGlobalFilter input: clientid[%lu], entityType[%d], apptype[%d]", clientId,
                kClientEntity, kCompanyFilterAppType);
    AppGetCompanyGlobalFilter procedure(nullptr);
    procedure.setValues(static_cast<int>(clientId), kClientEntity, kCompanyFilterAppType);
    if (procedure.openCursor() != 0) return;
    const int fetched = procedure.fetchCursor();
    const AppGetCompanyGlobalFilter_t* row = procedure.getDataPtr();
    if (fetched == 0 && row) {
        if (!row->o_filterXml || row->o_errorCode != 0) {
            const char* line =
                "AppGetCompanyGlobalFilter did not return filter for clientid[%lu], error code[%d], errorMessage[%s]";
            const char* message = row->o_errorMessage ? row->o_errorMessage : "";
            if (form == CompanyFilterText::Encoded)
                event.DebugLvl(tag, 5, line, clientId, row->o_errorCode, message);
            else
                event.Debug(tag, line, clientId, row->o_errorCode, message);
        } else {
            event.Debug(tag, "AppGetCompanyGlobalFilter output: Filters[%s]", row->o_filterXml);
            std::string text = row->o_filterXml;
            if (form == CompanyFilterText::Encoded) transform_string_decode(text, ' ', '+');
            Api::GetGlobalFiltersResp stored;
            if (stored.unserialize(text) == 0 && stored.isSet(Api::GetGlobalFiltersRespFields::companyFilters))
                response.setlistobject(
                    Api::GetGlobalFiltersRespFields::companyFilters,
                    *stored.getlistobject<FkMessageBase>(Api::GetGlobalFiltersRespFields::companyFilters, false));
        }
    } else if (fetched == 0) {
        event.Debug(tag, "Error in get company global filter");
    } else if (fetched == 100) {
        event.Debug(tag, "Error in AppGetCompanyGlobalFilter, clientid[%lu], error code[%d].", clientId, 100);
    }
    if (const int closed = procedure.closeCursor())
        event.Debug(tag, "Error in close cursor of AppGetCompanyGlobalFilter, error code [%d].", closed);
}
