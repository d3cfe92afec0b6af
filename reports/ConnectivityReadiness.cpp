// The connectivity tables of the readiness report: the web server and web
// console, the NFS object store and the index server. The summary and detail
// builders of the first two show the same table.

#include "Db/Proc/AppGetWebSearchServerClientId.h"
#include "Db/Proc/HJRGetWebConnectivityXMLResp.h"
#include "catalogue/messages/Reports.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/KZClient.h"
#include "reports/ReadinessBlock.h"
#include "reports/ReportsHandlers.h"

#include <optional>
#include <string>

namespace {

namespace G = Rpt::GenericRespFields;
namespace W = Rpt::Record73Fields;
namespace X = Rpt::CheckReadinessXmlRespFields;

constexpr size_t kTextSize = 2048;

// One result of a web component: the client it names and its outcome.
struct WebResult {
    // Without a code a result counts as not failed, and the callers leave out a component's own
    // result altogether.
    bool hasCode;
    bool failed;  // code 0
    std::string line;
};

// Returns a line ready for the page, with name and text escaped. Missing parts become empty
// strings: client web01 with the text Ready and the separator ": " gives "web01: Ready", and an
// entry with neither gives the bare separator.
WebResult webResult(Rpt::WebEntityReadiness& entry, const char* separator) {
    const auto* result = entry.getObjectAccessor<Rpt::GenericResp>(false, Rpt::WebEntityReadinessFields::result);
    const auto* client =
        entry.getObjectAccessor<KzEntities::ClientEntity>(false, Rpt::WebEntityReadinessFields::entity);
    const bool hasCode = result && result->isSet(G::errorCode);
    const std::string name = client ? client->getstring(KzEntities::ClientEntityFields::clientName) : "";
    const std::string text = result ? result->getstring(G::errorText) : "";
    // Here code 0 means failure, the reverse of the NFS object store below, where a non-zero code
    // does.
    return {hasCode, hasCode && result->getint64(G::errorCode) == 0, htmlText(name) + separator + htmlText(text)};
}

std::vector<WebResult> listed(Rpt::Record73& component, const char* separator) {
    std::vector<WebResult> results;
    if (auto* entries = component.getlistobject<Rpt::WebEntityReadiness>(W::entities, false))
        for (Rpt::WebEntityReadiness& entry : *entries) results.push_back(webResult(entry, separator));
    return results;
}

// A component without an own result gives hasCode false, which makes the caller skip it.
WebResult ownResult(Rpt::Record73& component, const char* separator) {
    auto* own = component.getObjectAccessor<Rpt::WebEntityReadiness>(false, W::own);
    return own ? webResult(*own, separator) : WebResult{false, false, ""};
}

// Turns the stored records into one block. The block is begun at the first record that parses, so
// a client with no usable record leaves the page untouched.
void webConnectivity(const char* tag, int clientId, std::string& page, bool fillXml,
                     Rpt::CheckReadinessXmlResp& response) {
    EvEvent event;
    HJRGetWebConnectivityXMLResp stored(nullptr);
    stored.setValues(clientId, static_cast<int>(event.getLocaleId()));
    std::optional<readiness::Block> block;
    bool failed = false;
    while (getNextRow(&stored, nullptr, -1, 0) == 0) {
        const char* text = stored.getDataPtr()->o_outPutXML;
        Rpt::WebConnectivityReadiness record;
        // A null text is parsed as an empty string, and a record that fails is logged and passed
        // over so that later rows are still shown.
        if (int rc = record.unserialize(text ? text : "")) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from unserialize of WebConnectivity HTML Summary.", rc);
            continue;
        }
        if (fillXml) response.setObjectAccessor(X::webConnectivity, record);
        if (!block) {
            block.emplace();
            *block += "<TR>";
            block->titleCell(3, "Web Connectivity");
            *block += "</TR>";
        }
        namespace R = Rpt::WebConnectivityReadinessFields;
        if (auto* server = record.getObjectAccessor<Rpt::Record73>(false, R::webServer)) {
            std::string cell = "<TD><LI>";
            // The list item is already open, so the server's own result takes the first one
            // without a tag of its own.
            const WebResult own = ownResult(*server, ": ");
            if (own.hasCode) {
                failed = own.failed;
                cell += own.line;
            }
            for (const WebResult& entry : listed(*server, ": ")) {
                cell += "<LI>" + entry.line;
                failed = failed || entry.failed;
            }
            *block += "<TR><TD>Web Server</TD><TD>" + readiness::statusWord(failed) + "</TD>" + cell + "</TD></TR>";
        }
        if (auto* console = record.getObjectAccessor<Rpt::Record73>(false, R::webConsole)) {
            // Cleared so that a failed web server does not mark the console as failed too; from
            // here one failed entry, listed or own, is enough.
            failed = false;
            std::string cell = "<TD>";
            for (const WebResult& entry : listed(*console, ":")) {
                cell += "<LI>" + entry.line;
                failed = failed || entry.failed;
            }
            const WebResult own = ownResult(*console, ":");
            if (own.hasCode) {
                cell += "<LI>" + own.line;
                failed = failed || own.failed;
            }
            *block += "<TR><TD>Web Console</TD><TD>" + readiness::statusWord(failed) + "</TD>" + cell + "</TD></TR>";
        }
    }
    if (block) block->spliceInto(page);
}

void nfsObjectStore(const char* tag, int clientId, std::string& page, bool fillXml,
                    Rpt::CheckReadinessXmlResp& response) {
    const auto rows = readiness::clientResults(tag, "NFS ObjectStore Client Check Readiness Status",
                                               static_cast<unsigned long>(clientId));
    // No stored result means no section on the page and nothing in the response. Of several rows
    // the first is used.
    if (rows.empty()) return;
    App::GetVornexObjectStoreStatusResp record;
    if (int rc = record.unserialize(rows.front().text)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from unserialize of NFS ObjectStore Summary.", rc);
        return;
    }
    namespace E = App::GenericEntityResponseFields;
    const auto* result = record.getObjectAccessor<App::GenericEntityResponse>(
        false, App::GetVornexObjectStoreStatusRespFields::response);
    const bool hasCode = result && result->isSet(E::errorCode);
    // A result without a code is shown as not failed, like one with code 0.
    const bool failed = hasCode && result->getint64(E::errorCode) != 0;
    const std::string error = result ? result->getstring(E::errorString) : "";
    if (fillXml) {
        Rpt::GenericResp stored;
        // Code and text are copied when the result has them, so a reader of the response can tell
        // a missing code from 0. The text goes in unescaped; the page gets it escaped and on
        // failure alone.
        if (hasCode) stored.setint64(G::errorCode, result->getint64(E::errorCode));
        if (result && result->isSet(E::errorString)) stored.setstring(G::errorText, error);
        response.setObjectAccessor(X::nfsObjectStore, stored);
    }
    readiness::Block block;
    block += "<TR>";
    block.titleCell(2, "NFS ObjectStore Connectivity");
    block += "<TD>" + readiness::statusWord(failed) + "</TD><TD>" + (failed ? htmlText(error) : "") + "</TD></TR>";
    block.spliceInto(page);
}

// The first stored status text of the attribute for the client; empty when none.
std::string firstStatus(const char* tag, const char* attribute, unsigned long clientId) {
    const auto rows = readiness::clientResults(tag, attribute, clientId);
    return rows.empty() ? "" : rows.front().text;
}

// Gives 0 when the look-up does not succeed. The caller then looks for results and a name under
// client 0.
unsigned long webSearchServerOf(int clientId) {
    AppGetWebSearchServerClientId server(nullptr);
    server.setValues(clientId, 0, 0);
    return getOneRow(&server, false, -1, 0) == 0
               ? static_cast<unsigned long>(server.getDataPtr()->o_webSearchServerClientId)
               : 0;
}

}  // namespace

// Summary and details call the same builder with the same arguments; the tag, which goes into the
// log lines, is the difference.
void ReportsHandlers::WebConnectivityReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                          Rpt::CheckReadinessXmlResp& response) {
    webConnectivity("WebConnectivityReadinessHTMLSummary", clientId, page, fillXml, response);
}

void ReportsHandlers::WebConnectivityReadinessHTMLDetails(int clientId, std::string& page, bool fillXml,
                                                          Rpt::CheckReadinessXmlResp& response) {
    webConnectivity("WebConnectivityReadinessHTMLDetails", clientId, page, fillXml, response);
}

void ReportsHandlers::NFSObjectConnectivitySummary(int clientId, std::string& page, bool fillXml,
                                                   Rpt::CheckReadinessXmlResp& response) {
    nfsObjectStore("NFSObjectConnectivitySummary", clientId, page, fillXml, response);
}

void ReportsHandlers::NFSObjectConnectivityDetails(int clientId, std::string& page, bool fillXml,
                                                   Rpt::CheckReadinessXmlResp& response) {
    nfsObjectStore("NFSObjectConnectivityDetails", clientId, page, fillXml, response);
}

void ReportsHandlers::IndexServerConnectivitySummary(int clientId, std::string& page, bool fillXml,
                                                     Rpt::CheckReadinessXmlResp& response) {
    const char* tag = "IndexServerConnectivitySummary";
    const unsigned long webSearch = webSearchServerOf(clientId);
    const std::string webStatus = firstStatus(tag, "Web Server Check Readiness Status", webSearch);
    const auto indexRows =
        readiness::clientResults(tag, "Index Server Check Readiness Status", static_cast<unsigned long>(clientId));
    // The section depends on the index server's own result: without one nothing is shown, even if
    // the web server's status is known to be a failure.
    if (indexRows.empty()) return;
    EvEvent event;
    const long locale = event.getLocaleId();
    std::string webSearchName;
    KZClient(webSearch).getName(webSearchName, nullptr);
    // The two statuses are compared as text and by different rules. The web server has failed when
    // its text is "0", so a missing status, which is empty, does not count; the index server has
    // failed unless its text is "200".
    const bool webSearchFailed = webStatus == "0";
    const bool failed = webSearchFailed || indexRows.front().text != "200";
    // The web server's failure takes precedence. With "0" and "500" the message is about the web
    // server, with "1" and "500" about the index server, and with "1" and "200" there is none.
    const unsigned long detailMessage = webSearchFailed ? Msg::WebSearchServerNotReady : Msg::IndexServerNotReady;
    std::string detail, shown;
    if (failed) {
        // The name is streamed in again before the second formatting, because the page needs it
        // escaped and the response needs it plain.
        event << webSearchName.c_str();
        detail = readiness::text(event, detailMessage, locale, kTextSize);
        event << htmlText(webSearchName).c_str();
        shown = readiness::text(event, detailMessage, locale, kTextSize);
    }
    readiness::Block block;
    block += "<TR>";
    block.titleCell(3, readiness::text(event, Msg::IndexServerReadinessTitle, locale, kTextSize));
    block += "<TD>" + readiness::statusWord(failed) + "</TD><TD>" + shown + "</TD></TR>";
    if (fillXml) {
        Rpt::GenericResp result;
        // In the response 1 stands for failure and 0 for success, so the code is opposite in sense
        // to the stored web results.
        result.setint64(G::errorCode, failed ? 1 : 0);
        result.setstring(G::errorText, detail);
        response.setObjectAccessor(X::indexServer, result);
    }
    block.spliceInto(page);
}
