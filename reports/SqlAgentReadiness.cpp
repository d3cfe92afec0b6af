// The SQL Server agent's table: per instance, the proxies whose check
// failed. The report shows it on both pages; an undecodable stored result
// drops the whole table.

#include "catalogue/AppType.h"
#include "catalogue/messages/Reports.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "platform/entity/classes/EntityClasses.h"
#include "reports/ReadinessBlock.h"
#include "reports/ReportsHandlers.h"

#include <string>

// Builds the title and heading rows first, then one row per instance, and puts the block into the
// page only at the end. An early return therefore leaves the page as it was.
void ReportsHandlers::SQLAgentReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                   Rpt::CheckReadinessXmlResp& response) {
    namespace G = Rpt::GenericRespFields;
    namespace S = Rpt::SQLProxiesReadinessFields;
    const char* tag = "SQLAgentReadinessHTMLSummary";
    constexpr size_t kTextSize = 2048;
    EvEvent event;
    const long locale = event.getLocaleId();
    readiness::Block block;
    block.titleCell(2, readiness::text(event, Msg::SqlAgentReadinessTitle, locale, kTextSize));
    block += "<TR><TD>" + readiness::text(event, Msg::ReadinessInstanceHeading, locale, kTextSize) + "</TD><TD>" +
             readiness::text(event, Msg::ReadinessStatusHeading, locale, kTextSize) + "</TD></TR>";
    // Becomes true with the first instance row. The block already holds its headings by then, so
    // its content cannot tell whether there is anything to show.
    bool shown = false;
    for (const StoredReadiness& row : readiness::agentResults(
             tag, "SQL Agent Check Readiness", static_cast<unsigned long>(clientId), AppType::SqlServerCurrent)) {
        if (row.componentId == 0) continue;
        Rpt::SQLAgentReadiness record;
        if (int rc = record.unserialize(row.text)) {
            EvDebug::Error(tag, "Error [%d] returned from unserialize of proxiesresp Readiness XML (%s).", rc,
                           row.text.c_str());
            // Leaves the whole function, not just this row, so rows gathered from earlier records
            // are dropped from the page too. What those records already set in the response stays
            // there.
            return;
        }
        auto* instances =
            record.getlistobject<Rpt::SQLProxiesReadiness>(Rpt::SQLAgentReadinessFields::instances, false);
        // Comes before the null test below, so a record without instances still sets the field, to
        // an empty list.
        if (fillXml)
            response.setlistobject(Rpt::CheckReadinessXmlRespFields::sqlProxies,
                                   instances ? *instances : std::vector<Rpt::SQLProxiesReadiness>{});
        if (!instances) continue;
        for (Rpt::SQLProxiesReadiness& instance : *instances) {
            std::string name;
            if (const auto* entity = instance.getObjectAccessor<KzEntities::InstanceEntity>(false, S::instance)) {
                // A lookup result of 0 means the instance was found, and only then is its name
                // read.
                MsSqlInstance sqlInstance(
                    static_cast<unsigned long>(entity->getint64(KzEntities::InstanceEntityFields::instanceId)));
                // An instance that is not found keeps the empty name.
                if (sqlInstance.lookup() == 0) sqlInstance.getInstanceName(name, nullptr);
            }
            std::string failures;
            if (auto* proxies = instance.getlistobject<Rpt::SQLProxyReadiness>(S::proxies, false))
                for (Rpt::SQLProxyReadiness& proxy : *proxies) {
                    const auto* result =
                        proxy.getObjectAccessor<Rpt::GenericResp>(false, Rpt::SQLProxyReadinessFields::result);
                    // A proxy without a result, without an error code or with code 0 adds nothing.
                    // Of three proxies with codes 0, 5 and 7, the cell lists the texts of the last
                    // two.
                    if (result && result->isSet(G::errorCode) && result->getint64(G::errorCode) != 0)
                        failures += "<LI>" + htmlText(result->getstring(G::errorText));
                }
            // An instance with no failed proxy still gets its row, with an empty status cell.
            block += "<TR><TD>" + htmlText(name) + "</TD><TD>" + failures + "</TD></TR>";
            shown = true;
        }
    }
    if (shown) block.spliceInto(page);
}
