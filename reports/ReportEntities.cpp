// The console's report read: the reports the calling user may see, as report
// entities.

#include "Db/Proc/AppReportsGetListing.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "reports/ReportsHandlers.h"

#include <string>
#include <vector>

namespace {

constexpr auto kGetReportEntities =
    XmlFrame::appGeneric("getReportEntities")
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .fromHeader()
        .lines(kDefaultLines.withDecode("App::GetReportEntitiesRequest::unserialize() failed."))
        .onDecodeFailure({static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR});

constexpr int kReportEntity = 131;
constexpr int kNoMoreRows = 100;

// A failure answered with its code and the catalogue text of that number.
long failWithCatalogueText(XmlCall& call, long code) {
    return call.answerFailure(code, call.event.evPrintf(static_cast<unsigned long>(code)));
}

}  // namespace

int ReportsHandlers::getReportEntities(std::string& xml) {
    App::GetReportEntitiesRequest request;
    const long result = runXmlFrame(kGetReportEntities, nullptr, xml, &request, [&](XmlCall& call) -> long {
        AppReportsGetListing listing(nullptr);
        listing.setValues(static_cast<int>(call.userId), "", 0, 0, "", 0, 0, 0, 0, "", "", 0);
        namespace E = KzEntities::GenericEntityFields;
        std::vector<KzEntities::GenericEntity> reports;
        KzEntities::GenericEntity report;
        int rc = 0;
        while ((rc = getNextRow(&listing, nullptr, -1, 0)) == 0) {
            report.setstring(E::reportName, listing.getDataPtr()->name);
            report.setint64(E::reportId, listing.getDataPtr()->reportId);
            report.setint64(E::entityType, kReportEntity);
            reports.push_back(report);
        }
        if (rc != kNoMoreRows) {
            EvDebug::Error(call.frame.tag, "Error returned from AppReportsGetListing [%d].", rc);
            return failWithCatalogueText(call, rc);
        }
        App::GetReportEntitiesResponse response;
        response.setlistobject(App::GetReportEntitiesResponseFields::reports, reports);
        if (call.respond(response) != 0) return failWithCatalogueText(call, Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
        return 0;
    });
    // Every outcome is an answer in `xml`; only one that could not be written is a failure.
    return xml.empty() ? static_cast<int>(result) : 0;
}
