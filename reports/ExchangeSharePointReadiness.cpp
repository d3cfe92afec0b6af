// The Exchange and SharePoint tables: the credential and connectivity checks
// of the two agents, a summary row per stored result and a detail table per
// agent.

#include "catalogue/AppType.h"
#include "catalogue/messages/Reports.h"
#include "msg/ExchangeVirtualAgent.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "msg/databrowse.h"
#include "reports/ReadinessBlock.h"
#include "reports/ReportsHandlers.h"

#include <string>
#include <vector>

namespace {

namespace C = ExchangeVirtualAgent::CheckProcessFields;
namespace E = ExchangeVirtualAgent::ExchangeProxiesReadinessFields;
namespace P = ExchangeVirtualAgent::ExchangeProxyReadinessFields;
namespace K = ExchangeVirtualAgent::Record47Fields;
namespace S = Rpt::SharePointCredChkReadinessFields;
namespace A = databrowse::KZSPCompatibilityItemResultFields;
namespace X = Rpt::CheckReadinessXmlRespFields;

// Selects the stored results for both agents. The Exchange and SharePoint readers pass this same
// name and differ only in their app type, so changing it affects all four tables.
constexpr const char* kCredentialCheck = "Cred Check Readiness";

// Indexed by the `kind` number stored with each check, so the order is part of the data format:
// kind 0 reads as connectivity, kind 4 as credentials. A new entry belongs at the end, since one
// put in the middle would rename the checks of results already stored.
constexpr unsigned long kCheckNames[] = {
    Msg::ExchangeCheckConnectivity, Msg::ExchangeCheckMailbox,     Msg::ExchangeCheckPermissions,
    Msg::ExchangeCheckServices,     Msg::ExchangeCheckCredentials, Msg::ExchangeCheckVersion,
};

// The stored results of an agent, decoded; undecodable ones are logged with
// `line` (its %s, when it has one, the stored text) and left out.
template <class Record>
std::vector<Record> decoded(const char* tag, int clientId, unsigned long appType, bool skipWithoutComponent,
                            const char* line) {
    std::vector<Record> records;
    for (const StoredReadiness& row :
         readiness::agentResults(tag, kCredentialCheck, static_cast<unsigned long>(clientId), appType)) {
        // The two summaries pass true and the two details false, so a result with component id 0
        // can appear in a detail table without having a summary row.
        if (skipWithoutComponent && row.componentId == 0) continue;
        Record record;
        // Any nonzero code drops this record alone and the loop goes on, so one damaged row does
        // not hide the others. `line` must take the int code first and the text second, as the
        // arguments are passed in that order whatever the caller's wording.
        if (int rc = record.unserialize(row.text)) {
            EvDebug::Error(tag, line, rc, row.text.c_str());
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string checkName(ReportsHandlers& manager, long long kind) {
    // Zeroed because the lookup leaves the buffer alone for a kind it does not know; the name is
    // then an empty string instead of stray bytes.
    char name[1024] = {};
    manager.ExchangeConnectivityGetCheckName(static_cast<int>(kind), name, sizeof name);
    return name;
}

// A summary row: its label cell, its status cell when the row counts, a
// detail cell when it has details, and its record.
void summaryRow(readiness::Block& block, const char* label, bool counts, bool failed, const std::string& cell,
                const std::string& plain, bool fillXml, Rpt::CheckReadinessXmlResp& response) {
    // Built even when no XML is wanted, which keeps the table cells and the summary fields filled
    // by the same branches. Only the append at the end depends on `fillXml`.
    Rpt::CheckReadinessSummary summary = readiness::summaryOf(readiness::kAgentEntity, label);
    block += std::string("<TR><TD>") + label + "</TD>";
    // A row that does not count gets neither a status cell nor a status in its summary record,
    // just its label.
    if (counts) {
        const std::string word = readiness::statusWord(failed);
        readiness::setStatus(summary, failed, word);
        block += "<TD>" + word + "</TD>";
    }
    // Only `cell` is tested, so callers must fill `cell` and `plain` together. `cell` goes into
    // the page as it stands and must arrive escaped, while `plain` is the unescaped wording for
    // the XML record.
    if (!cell.empty()) {
        block += "<TD>" + cell + "</TD>";
        summary.setstring(Rpt::CheckReadinessSummaryFields::detail, plain);
    }
    block += "</TR>";
    if (fillXml) readiness::append(response, X::summaries, summary);
}

// Null and an empty list mean different things to the callers. Null says the check carries a
// single text instead of a list, which the summary counts as a failure; an empty list adds no
// failure.
std::vector<ExchangeVirtualAgent::CheckProcess>* checksOf(ExchangeVirtualAgent::Record47& check) {
    return check.getlistobject<ExchangeVirtualAgent::CheckProcess>(K::checks, false);
}

}  // namespace

void ReportsHandlers::ExchangeConnectivityGetCheckName(int kind, char* buffer, size_t size) {
    // Valid kinds are 0 to 5, the indexes of the table. For others, such as 6 or -1, the buffer is
    // left untouched, so the caller has to initialise it.
    if (kind < 0 || kind >= static_cast<int>(std::size(kCheckNames))) return;
    EvEvent().evPrintf(kCheckNames[kind], buffer, size, 0);
}

// Writes one row per decoded result, always with a status. Failures of all its proxies are merged
// into that row's single detail cell, where passed checks are not mentioned; the detail table
// lists those.
void ReportsHandlers::ExchangeConnectivityReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                               Rpt::CheckReadinessXmlResp& response) {
    const char* tag = "ExchangeConnectivityReadinessHTMLSummary";
    const auto records = decoded<ExchangeVirtualAgent::ExchangeProxiesReadiness>(
        tag, clientId, AppType::ExchangeTrindle, true,
        "ErrorCode [%d] returned from unserialize of ExchangeConnectivity HTML Summary.");
    // Leaves the page unchanged when nothing could be read, so no empty table appears.
    if (records.empty()) return;
    readiness::Block block;
    for (ExchangeVirtualAgent::ExchangeProxiesReadiness record : records) {
        if (fillXml) response.setObjectAccessor(X::exchangeResult, record);
        bool failed = false;
        std::string cell, plain;
        // Here the not-found mark wins over the proxy list. The detail table asks in the opposite
        // order and shows the not-found text only when there is no list.
        if (record.isSet(E::notFound) && record.getint64(E::notFound) > 0) {
            EvDebug::Error(tag, "Exchange connectivity check response not found");
            failed = true;
            cell += "<LI>" + htmlText(record.getstring(E::notFoundText));
            plain += record.getstring(E::notFoundText);
        } else if (auto* proxies =
                       record.getlistobject<ExchangeVirtualAgent::ExchangeProxyReadiness>(E::proxies, false)) {
            for (ExchangeVirtualAgent::ExchangeProxyReadiness& proxy : *proxies) {
                auto* check = proxy.getObjectAccessor<ExchangeVirtualAgent::Record47>(false, P::check);
                // A proxy without a check is passed over and does not affect the status.
                if (!check) continue;
                if (auto* checks = checksOf(*check)) {
                    for (const ExchangeVirtualAgent::CheckProcess& process : *checks) {
                        // One failed process is enough to fail the whole row. With kind 0 passed
                        // and kind 4 failed with text "denied", the cell gets one item, the
                        // credentials check's name followed by ":denied".
                        if (process.getint64(C::failed) == 0) continue;
                        failed = true;
                        const std::string name = checkName(*this, process.getint64(C::kind));
                        const std::string text = process.getstring(C::failureText);
                        cell += "<LI>" + name + ":" + htmlText(text) + "\n";
                        plain += name + ":" + text;
                    }
                } else {
                    failed = true;
                    cell += "<LI>" + htmlText(check->getstring(K::text));
                    plain += check->getstring(K::text);
                    // Ends the proxy loop, not just this proxy: what was gathered before stays in
                    // the row, and later proxies add nothing to it. The detail table has no such
                    // stop.
                    break;
                }
            }
        }
        summaryRow(block, "Exchange", true, failed, cell, plain, fillXml, response);
    }
    block.spliceInto(page);
}

void ReportsHandlers::SharepointConnectivityReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                                 Rpt::CheckReadinessXmlResp& response) {
    const char* tag = "SharepointConnectivityReadinessHTMLSummary";
    const auto records = decoded<Rpt::SharePointCredChkReadiness>(
        tag, clientId, AppType::SharePoint, true,
        "ErrorCode [%d] returned from unserialize of SharepointConnectivity HTML Summary.");
    // No early return is needed for an empty result list, because `shown` then stays false and the
    // block is never put into the page.
    readiness::Block block;
    bool shown = false;
    const std::string failedWord = readiness::statusWord(true);
    for (Rpt::SharePointCredChkReadiness record : records) {
        if (fillXml) readiness::append(response, X::sharePointResults, record);
        auto* compatibility = record.getObjectAccessor<databrowse::Record193>(false, S::compatibility);
        auto* accounts = compatibility ? compatibility->getlistobject<databrowse::KZSPCompatibilityItemResult>(
                                             databrowse::Record193Fields::accounts, false)
                                       : nullptr;
        // The not-found mark is consulted only when the compatibility record is absent, so a
        // result holding both is judged by its accounts.
        const bool notFound = !compatibility && record.isSet(S::notFound) && record.getint64(S::notFound) != 0;
        const bool counts = compatibility || notFound;
        // Stays true once any row has counted. Rows that do not count are still added to the
        // block, and so appear beside one that does; their summary records reach the response
        // either way.
        shown = shown || counts;
        bool failed = notFound;
        std::string cell, plain;
        if (notFound) {
            // Once for the status and once for the detail.
            EvDebug::Error(tag, "sharepoint connectivity check response not found");
            EvDebug::Error(tag, "sharepoint connectivity check response not found");
            cell += "<LI>" + htmlText(record.getstring(S::notFoundText));
            plain += record.getstring(S::notFoundText);
        } else if (accounts) {
            for (const databrowse::KZSPCompatibilityItemResult& account : *accounts) {
                // Only failed accounts are listed. An account "svc" that failed gives "svc:" plus
                // the failure word in both forms, while a record whose accounts all passed gets a
                // status and no detail cell.
                if (account.getint64(A::failed) == 0) continue;
                failed = true;
                const std::string name = account.getstring(A::accountName);
                cell += "<LI>" + htmlText(name) + ":  " + failedWord;
                plain += name + ":" + failedWord + "\n";
            }
        }
        summaryRow(block, "SharePoint", counts, failed, cell, plain, fillXml, response);
    }
    if (shown) block.spliceInto(page);
}

// Lists passed and failed checks alike, one row per proxy that has a check. The flag and the
// response are unnamed because the detail adds nothing to the XML.
void ReportsHandlers::ExchangeConnectivityReadinessHTMLDetail(int clientId, std::string& page, bool,
                                                              Rpt::CheckReadinessXmlResp&) {
    const char* tag = "ExchangeConnectivityReadinessHTMLDetail";
    auto records = decoded<ExchangeVirtualAgent::ExchangeProxiesReadiness>(
        tag, clientId, AppType::ExchangeTrindle, false,
        "Error [%d] returned from unserialize of Exch Proxy Readiness XML (%s).");
    EvEvent event;
    readiness::Block block;
    // The headings enter the block before it is known whether rows will follow, which is why
    // `shown` decides at the end whether the page gets it. Each row below must supply two cells to
    // match.
    block.headings(
        {readiness::text(event, Msg::ReadinessProxyHeading), readiness::text(event, Msg::ReadinessStatusHeading)});
    bool shown = false;
    for (ExchangeVirtualAgent::ExchangeProxiesReadiness& record : records) {
        if (auto* proxies = record.getlistobject<ExchangeVirtualAgent::ExchangeProxyReadiness>(E::proxies, false)) {
            for (ExchangeVirtualAgent::ExchangeProxyReadiness& proxy : *proxies) {
                auto* check = proxy.getObjectAccessor<ExchangeVirtualAgent::Record47>(false, P::check);
                if (!check) continue;
                shown = true;
                if (auto* checks = checksOf(*check)) {
                    std::string cell;
                    for (const ExchangeVirtualAgent::CheckProcess& process : *checks) {
                        const bool failed = process.getint64(C::failed) != 0;
                        cell += "<B> check: </B>" + checkName(*this, process.getint64(C::kind)) +
                                "    <B>    Result: </B>" + (failed ? "Failed" : "Success");
                        if (failed) cell += "    <B>       Failure: </B>" + htmlText(process.getstring(C::failureText));
                        cell += "<br><br>";
                    }
                    block += "<TR><TD>" + readiness::proxyName(proxy, P::client, P::clientGroup) + "</TD><TD>" + cell +
                             "</TD></TR>";
                } else {
                    // The proxy cell is left blank here, so the text stands under the status
                    // heading without a client name.
                    block += "<TR><TD></TD><TD>" + htmlText(check->getstring(K::text)) + "</TD></TR>";
                }
            }
        } else if (record.isSet(E::notFound) && record.getint64(E::notFound) > 0) {
            shown = true;
            block += "<TR><TD></TD><TD>" + htmlText(record.getstring(E::notFoundText)) + "</TD></TR>";
        }
    }
    if (shown) block.spliceInto(page);
}

void ReportsHandlers::SharepointConnectivityReadinessHTMLDetail(int clientId, std::string& page, bool,
                                                                Rpt::CheckReadinessXmlResp&) {
    const char* tag = "SharepointConnectivityReadinessHTMLDetail";
    auto records = decoded<Rpt::SharePointCredChkReadiness>(
        tag, clientId, AppType::SharePoint, false, "ErrorCode [%d] returned from unserialize of DB HTML Detail.");
    EvEvent event;
    readiness::Block block;
    // Three headings, matched by the three cells written per account below.
    block.headings({"Account", " Action Required", readiness::text(event, Msg::ReadinessStatusHeading)});
    bool shown = false;
    for (Rpt::SharePointCredChkReadiness& record : records) {
        auto* compatibility = record.getObjectAccessor<databrowse::Record193>(false, S::compatibility);
        if (!compatibility) continue;
        // Set before the accounts are looked at, so a compatibility record without any still puts
        // the table on the page, with headings alone. Records without one are skipped, and their
        // not-found text shows up only in the summary.
        shown = true;
        if (auto* accounts = compatibility->getlistobject<databrowse::KZSPCompatibilityItemResult>(
                databrowse::Record193Fields::accounts, false))
            for (const databrowse::KZSPCompatibilityItemResult& account : *accounts)
                block += "<TR><TD>" + htmlText(account.getstring(A::accountName)) + "</TD><TD>" +
                         htmlText(account.getstring(A::actionRequired)) + "</TD><TD>" +
                         (account.getint64(A::failed) != 0 ? "Failed" : "Success") + "</TD></TR>";
    }
    if (shown) block.spliceInto(page);
}
