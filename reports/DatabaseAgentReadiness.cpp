// The database agents' tables: a summary row per agent and a detail row per
// instance, from the agents' stored readiness results (Oracle, Oracle for
// SAP, DB2). An Oracle RAC client shows the results of its nodes under one
// row group. The instance check lines of the detail rows are here too.

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_OracleRacInstance.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Reports.h"
#include "msg/Jov.h"
#include "msg/Rpt.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/KzInstallManagerDBReader.h"
#include "reports/ReadinessBlock.h"
#include "reports/ReportsHandlers.h"

#include <optional>
#include <string>
#include <vector>

namespace {

namespace D = Jov::CheckDBAgentReadinessRespFields;
namespace B = Jov::DBBaseInstanceStatusFields;
namespace O = Jov::OracleInstanceStatusFields;
namespace S = Jov::SAPOracleInstanceStatusFields;
namespace X = Rpt::CheckReadinessXmlRespFields;

constexpr const char* kStoredAttribute = "DB Agent Readiness";
constexpr const char* kRacLabel = "Oracle RAC Agent";
// Clients at this service pack level or above have their permission lines written from the names
// in the result, or replaced by one message; below it a catalogue line is filled with arguments.
constexpr int kNewPermissionLevel = 10;

// One instance of a part as the summary lists it.
struct InstanceLine {
    // Kept unescaped, since the summary writes it escaped to the page and plain to the response.
    std::string name;
    bool failed;
};

// A database kind: its part of the stored result, its row label, its debug
// line and how the summary reads its instances.
struct DatabaseKind {
    const FkField& part;
    const char* label;
    const char* foundLine;
    // Lets the summary treat three unlike instance types the same way; the function knows the type
    // and fields of its own kind.
    std::vector<InstanceLine> (*instances)(FkMessageBase& part);
};

template <class Instance>
std::vector<Instance>* instancesOf(FkMessageBase& part) {
    // The three parts keep their instances at the same place.
    return part.getlistobject<Instance>(Jov::Record213Fields::instances, false);
}

// The name and status fields are passed in because they differ between the instance types. A
// non-zero status means failed, and a missing list gives no lines.
template <class Instance>
std::vector<InstanceLine> linesOf(FkMessageBase& part, const FkField& name, const FkField& status) {
    std::vector<InstanceLine> lines;
    if (auto* list = instancesOf<Instance>(part))
        for (const Instance& instance : *list)
            lines.push_back({instance.getstring(name), instance.getint64(status) != 0});
    return lines;
}

std::vector<InstanceLine> oracleLines(FkMessageBase& part) {
    return linesOf<Jov::OracleInstanceStatus>(part, O::instanceName, O::status);
}
std::vector<InstanceLine> sapLines(FkMessageBase& part) {
    return linesOf<Jov::SAPOracleInstanceStatus>(part, S::instanceName, S::status);
}
std::vector<InstanceLine> db2Lines(FkMessageBase& part) {
    return linesOf<Jov::DBBaseInstanceStatus>(part, B::instanceName, B::status);
}

// The values index kKinds, and the builders compare a kind's address with an entry picked this
// way, so both must keep the same order.
enum KindIndex { kOracle, kSapOracle, kDb2 };
const DatabaseKind kKinds[] = {
    {D::oracle, "Oracle Agent", "Found Oracle Agent readiness response", oracleLines},
    {D::sapOracle, "Oracle SAP Agent", "Found SAPOracle Agent readiness response", sapLines},
    {D::db2, "DB2 Agent", "Found DB2 Agent readiness response", db2Lines},
};

// The stored results to show: the client's agents', or for an Oracle RAC
// client those of its nodes, with the nodes' count.
struct StoredResults {
    bool rac = false;
    // Counts the node rows found in the database, whether or not a result is stored for them, so
    // it can exceed the number of rows below.
    size_t nodes = 0;
    std::vector<StoredReadiness> rows;
};

// The first row of a look-up: more than one row (1004) still reads the first.
bool readFirstRow(DBtable& table) {
    const int rc = getOneRow(&table, false, -1, 0);
    return rc == 0 || rc == 1004;
}

// An application row of the RAC type is what makes a client a RAC client here; without a value the
// client is treated as an ordinary one.
std::optional<int> racInstanceOf(int clientId) {
    APP_Application rac(nullptr);
    rac.setWhere("clientId =%d and appTypeId = %d", clientId, static_cast<int>(AppType::OracleRac));
    if (!readFirstRow(rac)) return std::nullopt;
    return rac.getDataPtr()->instance;
}

// For a RAC client the node clients replace the client itself: if its instance has nodes 11 and
// 12, results are read for 11 and 12 and not for the id passed in.
StoredResults storedResults(const char* tag, int clientId) {
    StoredResults results;
    std::vector<unsigned long> clients;
    if (const std::optional<int> instance = racInstanceOf(clientId)) {
        results.rac = true;
        APP_OracleRacInstance nodes(nullptr);
        nodes.setWhere("instaceId=%d", *instance);
        while (getNextRow(&nodes, nullptr, -1, 0) == 0)
            clients.push_back(static_cast<unsigned long>(nodes.getDataPtr()->clientId));
        results.nodes = clients.size();
    } else {
        clients.push_back(static_cast<unsigned long>(clientId));
    }
    std::string error;
    if (long rc = ReadinessResults::ofAgentsOf(kStoredAttribute, clients, results.rows, error)) {
        EvDebug::Error(tag, "Reading the stored readiness results failed [%ld]: %s", rc, error.c_str());
        // Drops whatever was read before the error, so the builders see an empty result and leave
        // the page alone.
        results.rows.clear();
    }
    return results;
}

// The name of the RAC node whose agent stored a result.
std::optional<std::string> nodeOfComponent(long long componentId) {
    // The path goes from the component to its client and from there to the node row; without a row
    // the caller leaves the node out.
    APP_OracleRacInstance node(nullptr);
    node.setWhere("clientId = (select clientId from APP_JOVName where id = %d)", static_cast<int>(componentId));
    if (!readFirstRow(node)) return std::nullopt;
    return std::string(node.getDataPtr()->name);
}

// A message of a stored number with its arguments, for a page and as plain text.
struct MessageLine {
    std::string html, plain;
};

// The message is formatted twice because the arguments must be escaped for the page but not for
// plain text. A null argument list is accepted and formats the message alone.
MessageLine messageLine(long long messageId, const std::vector<std::string>* arguments) {
    EvEvent event;
    const auto formatted = [&](bool forPage) {
        if (arguments)
            for (const std::string& argument : *arguments) event << (forPage ? htmlText(argument) : argument).c_str();
        return readiness::text(event, static_cast<unsigned long>(messageId));
    };
    std::string html = formatted(true);
    return {std::move(html), formatted(false)};
}

// The common and Oracle fields that an Oracle and an Oracle-for-SAP record carry.
Jov::DBBaseInstanceStatus* baseOf(Jov::OracleInstanceStatus& instance) {
    // True creates a missing base, so the callers use the pointer without a test. The nesting is
    // SAP record, Oracle record, base record, and oracleOf below does the same one level up.
    return instance.getObjectAccessor<Jov::DBBaseInstanceStatus>(true, O::base);
}
Jov::OracleInstanceStatus* oracleOf(Jov::SAPOracleInstanceStatus& instance) {
    return instance.getObjectAccessor<Jov::OracleInstanceStatus>(true, S::base);
}

// Returns an entry of kKinds itself and not a copy, which the address comparisons of the builders
// need. If several parts are set, the first in table order wins.
const DatabaseKind* kindOf(Jov::CheckDBAgentReadinessResp& record) {
    for (const DatabaseKind& kind : kKinds)
        if (record.isSet(kind.part)) return &kind;
    return nullptr;
}

// "    [" word "]": the result of a check or permission.
std::string bracketed(bool passed) {
    // The zeroed buffer gives empty brackets if no word is written; with the word Yes the result
    // is four blanks and "[Yes]".
    EvEvent event;
    char word[1024] = {};
    EvGetLocText(passed ? Msg::ReadinessCheckGranted : Msg::ReadinessCheckNotGranted, word, sizeof word,
                 event.getLocaleId());
    return std::string("    [") + word + "]";
}

// A catalogue line with the strings of a list as its arguments, escaped.
std::string withArguments(unsigned long message, FkMessageBase& record, const FkField& arguments) {
    // The arguments come from the stored result and are escaped one by one; the catalogue's own
    // text is not. They must be streamed before the text is formatted.
    EvEvent event;
    if (const auto* list = record.getliststring(arguments, false))
        for (const std::string& argument : *list) event << htmlText(argument).c_str();
    return readiness::text(event, message);
}

}  // namespace

// Ordinary agents' rows are finished and added one at a time. RAC rows are collected in rowText
// instead, because the label and status cells in front of them need the row count and the joint
// status, known after the last node.
void ReportsHandlers::addDBAgentReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                     Rpt::CheckReadinessXmlResp& response) {
    const char* tag = "addDBAgentReadinessHTMLSummary";
    const StoredResults stored = storedResults(tag, clientId);
    readiness::Block block;
    // One Oracle node that did not fail clears allNodesFailed, so a RAC with two failed nodes and
    // one good one is not shown as failed.
    bool found = false, allNodesFailed = true;
    std::string rowText;
    size_t k = 0;
    for (const StoredReadiness& row : stored.rows) {
        ++k;
        Jov::CheckDBAgentReadinessResp record;
        if (int rc = record.unserialize(row.text)) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from unserialize of DB HTML Summary.", rc);
            continue;
        }
        if (fillXml) readiness::append(response, X::dbAgentResults, record);
        const DatabaseKind* kind = kindOf(record);
        if (!kind) {
            EvDebug::Error(tag, "Oracle/SAP/DB2 readiness response not found");
            // An ordinary agent without a known part gets no row, but a RAC node is listed by name
            // with the failed status.
            if (!stored.rac) continue;
            if (const std::optional<std::string> node = nodeOfComponent(row.componentId))
                rowText += std::string(k > 1 ? "<TR>" : "") + "<TD><LI>" + htmlText(*node) + ":  " +
                           readiness::statusWord(true) + "</TD></TR>";
            continue;
        }
        FkMessageBase& part = *record.getObjectAccessor(false, kind->part);
        const bool partFailed = part.getint64(Jov::Record213Fields::status) != 0;
        if (stored.rac && kind == &kKinds[kOracle]) {
            if (!partFailed) allNodesFailed = false;
        } else {
            rowText = std::string("<TR><TD>") + kind->label + "</TD>";
        }
        Rpt::CheckReadinessSummary summary = readiness::summaryOf(readiness::kAgentEntity, kind->label);
        found = true;
        EvDebug::DebugLvl(tag, 3, "%s", kind->foundLine);
        const std::string word = readiness::statusWord(partFailed);
        readiness::setStatus(summary, partFailed, word);
        // The first node's cell continues the row that is opened with the label after the loop;
        // later nodes begin rows of their own.
        std::string cell = stored.rac && k > 1 ? "<TR><TD>" : "<TD>";
        if (!stored.rac) rowText += "<TD>" + word + "</TD>";
        std::string detail;
        // Stays false when there is neither a message nor an instance; then no cell is written and
        // the summary's detail is not set.
        bool lines = false;
        if (record.isSet(D::messageId)) {
            const MessageLine message =
                messageLine(record.getint64(D::messageId), record.getliststring(D::messageArguments, false));
            cell += "<LI>" + message.html;
            detail += message.plain;
            lines = true;
        }
        for (const InstanceLine& instance : kind->instances(part)) {
            const std::string status = readiness::statusWord(instance.failed);
            cell += "<LI>" + htmlText(instance.name) + ":  " + status;
            detail += instance.name + ":  " + status + "\n";
            lines = true;
        }
        if (lines) {
            rowText += cell + "</TD>";
            summary.setstring(Rpt::CheckReadinessSummaryFields::detail, detail);
        }
        if (fillXml) readiness::append(response, X::summaries, summary);
        rowText += "</TR>";
        if (!stored.rac) {
            block += rowText;
            rowText.clear();
        }
    }
    if (stored.rac) {
        // With two nodes shown k is 2: both cells span two rows, the first node's cell completes
        // the opening row and the second node's follows in its own.
        const std::string span = "<TD rowspan=\"" + std::to_string(k) + "\">";
        block += "<TR>" + span + kRacLabel + "</TD>" + span + readiness::statusWord(allNodesFailed) + "</TD>" + rowText;
    }
    // found is set by a record with a known part; without one the block that was built is dropped
    // and the page stays as it was.
    if (found) block.spliceInto(page);
}

// The unnamed parameters are unused: the details go to the page and not to the response.
void ReportsHandlers::addDBAgentReadinessHTMLDetail(int clientId, std::string& page, bool,
                                                    Rpt::CheckReadinessXmlResp&) {
    const char* tag = "addDBAgentReadinessHTMLDetail";
    const StoredResults stored = storedResults(tag, clientId);
    EvEvent event;
    readiness::Block block;
    block.headings({readiness::text(event, Msg::ReadinessAgentHeading),
                    readiness::text(event, Msg::ReadinessInstanceHeading),
                    readiness::text(event, Msg::ReadinessStatusHeading)});
    const std::string racCell = "<TD rowspan=\"" + std::to_string(stored.nodes) + "\">" + kRacLabel + "</TD>";
    bool found = false;
    size_t k = 0;
    for (const StoredReadiness& row : stored.rows) {
        ++k;
        Jov::CheckDBAgentReadinessResp record;
        if (int rc = record.unserialize(row.text)) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from unserialize of DB HTML Detail.", rc);
            continue;
        }
        const DatabaseKind* kind = kindOf(record);
        if (!kind) {
            if (!stored.rac) continue;
            if (const std::optional<std::string> node = nodeOfComponent(row.componentId))
                block += "<TR>" + std::string(k == 1 ? racCell : "") + "<TD>RAC Node: " + htmlText(*node) +
                         "</TD><TD align = \"left\">Not Ready</TD></TR>";
            continue;
        }
        found = true;
        const bool racRows = stored.rac && kind == &kKinds[kOracle];
        // A RAC node after the first gets no label cell, because the cell of the first row spans
        // down to it.
        const std::string label = !racRows ? std::string("<TD>") + kind->label + "</TD>" : k == 1 ? racCell : "";
        // One row per instance: its label, the cells the check lines write, the closing.
        const auto instanceRow = [&](auto&& writeCells) {
            // The closing tags here match what the writers leave open:
            // prepareHtmlForDBConfigChecks opens the last cell and its list, and the others add
            // items to that list.
            std::string cells;
            writeCells(cells);
            block += "<TR>" + label + cells + "</ul></TD></TR>";
        };
        FkMessageBase& part = *record.getObjectAccessor(false, kind->part);
        if (kind == &kKinds[kOracle]) {
            if (auto* list = instancesOf<Jov::OracleInstanceStatus>(part))
                for (Jov::OracleInstanceStatus& instance : *list)
                    instanceRow([&](std::string& cells) {
                        prepareHtmlForDBConfigChecks(clientId, baseOf(instance), cells);
                        prepareHtmlForOracleChecks(&instance, cells);
                    });
        } else if (kind == &kKinds[kSapOracle]) {
            if (auto* list = instancesOf<Jov::SAPOracleInstanceStatus>(part))
                for (Jov::SAPOracleInstanceStatus& instance : *list)
                    instanceRow([&](std::string& cells) {
                        Jov::OracleInstanceStatus* oracle = oracleOf(instance);
                        prepareHtmlForDBConfigChecks(clientId, baseOf(*oracle), cells);
                        prepareHtmlForOracleChecks(oracle, cells);
                        prepareHtmlForSAPChecks(&instance, cells);
                    });
        } else if (auto* list = instancesOf<Jov::DBBaseInstanceStatus>(part)) {
            for (Jov::DBBaseInstanceStatus& instance : *list)
                instanceRow([&](std::string& cells) { prepareHtmlForDBConfigChecks(clientId, &instance, cells); });
        }
    }
    if (found) block.spliceInto(page);
}

// Writes two cells, name with account and status with checks, and leaves the second cell and its
// list open so that callers can add items. The early return below leaves them open too.
void ReportsHandlers::prepareHtmlForDBConfigChecks(int clientId, Jov::DBBaseInstanceStatus* status, std::string& html) {
    const char* tag = "prepareHtmlForDBConfigChecks";
    EvDebug::DebugLvl(tag, 6, "Enter");
    bool rac = false;
    KZClient(static_cast<unsigned long>(clientId)).isRacClient(rac, nullptr);
    const std::string name = status->getstring(B::instanceName);
    html += "<TD>";
    if (rac) {
        html += "RAC Node: ";
        if (const std::optional<int> instance = racInstanceOf(clientId)) {
            APP_OracleRacInstance node(nullptr);
            node.setWhere("name = '%s' AND instaceId = %d", name, *instance);
            // From here the id is that of the node's own client, so the service pack is read for
            // the node and not for the RAC client. If no row is found, the id passed in is kept.
            if (readFirstRow(node)) clientId = node.getDataPtr()->clientId;
        }
    } else {
        html += "Instance Name: ";
    }
    const std::string domain = status->getstring(B::domain);
    const std::string account = status->getstring(B::account);
    // With domain DOM and account ora this shows DOM\ora, and without a domain just ora.
    html += htmlText(name) + "<br><br>User Account: " + htmlText(domain.empty() ? account : domain + "\\" + account);
    const std::string note = status->getstring(B::accountNote);
    if (!note.empty()) html += "<br><br>" + htmlText(note);
    html += "</TD><TD align = \"left\">" + readiness::statusWord(status->getint64(B::status) != 0) + "<br><ul>";
    // A non-zero message id takes the place of the checks that follow, so none of them is written.
    if (const long long message = status->getint64(B::messageId)) {
        html += "<LI>" + withArguments(static_cast<unsigned long>(message), *status, B::messageArguments) + "<br>";
        return;
    }
    if (auto* value = status->getObjectAccessor<Jov::Record222>(false, B::valueCheck)) {
        EvEvent fresh;
        html += "<LI>" + readiness::text(fresh, Msg::InstanceValueCheckTitle) + "=" +
                htmlText(value->getstring(Jov::Record222Fields::value)) +
                bracketed(value->getint64(Jov::Record222Fields::passed) != 0) + "<br>";
    }
    if (status->isSet(B::freeText)) html += "<br><LI>" + htmlText(status->getstring(B::freeText)) + "<br>";
    if (auto* checks = status->getObjectAccessor<Jov::Record223>(false, B::permissions)) {
        namespace R = Jov::Record223Fields;
        namespace U = Jov::DBUserPermissionsFields;
        EvEvent fresh;
        html += "<LI>" + readiness::text(fresh, Msg::InstancePermissionsTitle) +
                bracketed(checks->getint64(R::passed) != 0) + "<br><ul>";
        SPVersion version;
        const int rc =
            KzInstallManagerDBReader().GetClientPackageSPVersion(static_cast<unsigned long>(clientId), 0, version);
        if (rc != 0 && rc != 100) EvDebug::Debug(tag, "Failed to get SP level for client [%d].", clientId);
        // A look-up that fails with a code other than 0 or 100 is taken as level 10, so the client
        // is treated as a newer one. A result of 100 is not logged and uses the version as it
        // stands.
        const int level = rc != 0 && rc != 100 ? kNewPermissionLevel : version.servicePack;
        auto* permissions = checks->getlistobject<Jov::DBUserPermissions>(R::permissions, false);
        const long long replacing = checks->getint64(R::messageId);
        // Level 10 with a message id shows that message in place of the list, and level 10 without
        // one lists the permissions by name. At level 9 the list is shown even if there is a
        // message id.
        if (level >= kNewPermissionLevel && replacing != 0) {
            html +=
                "<LI>" + withArguments(static_cast<unsigned long>(replacing), *checks, R::messageArguments) + "<br>";
        } else if (permissions) {
            for (Jov::DBUserPermissions& permission : *permissions) {
                const std::string line = level < kNewPermissionLevel
                                             ? withArguments(Msg::InstancePermissionLine, permission, U::arguments)
                                             : htmlText(permission.getstring(U::name));
                html += "<LI>" + line + bracketed(permission.getint64(U::granted) != 0) + "<br>";
            }
        }
        html += "</ul>";
    }
}

// Adds items to the list opened by prepareHtmlForDBConfigChecks. With an error number other than 0
// it adds nothing.
void ReportsHandlers::prepareHtmlForOracleChecks(Jov::OracleInstanceStatus* status, std::string& html) {
    EvDebug::DebugLvl("prepareHtmlForOracleChecks", 6, "Enter");
    if (status->getint64(O::errorNumber) != 0) return;
    // isSet keeps a mode that was not reported apart from 0, which is shown as disabled.
    if (status->isSet(O::archiveLogMode))
        html += std::string("<br><LI>") +
                (status->getint64(O::archiveLogMode) != 0 ? "ArchiveLog Mode: Enabled" : "ArchiveLog Mode: Disabled") +
                "<br><br>";
    auto* first = status->getObjectAccessor<Jov::Record225>(false, O::firstCheck);
    // Both blocks show the first block's optional line, as the agent reports it.
    const std::string extra = first ? first->getstring(Jov::Record225Fields::extraText) : "";
    // Takes the base type because the two checks are different records, Record225 and Record226.
    // Both are read through the fields of Record226, so they must keep these fields at the same
    // places.
    const auto checkBlock = [&](FkMessageBase& check, unsigned long title) {
        namespace C = Jov::Record226Fields;
        EvEvent event;
        html += "<LI>" + readiness::text(event, title) + bracketed(check.getint64(C::passed) != 0) + "<br><ul>";
        if (!extra.empty()) html += "<LI>" + htmlText(extra) + "<br>";
        html += "<LI>" + htmlText(check.getstring(C::text)) + "<br>";
        if (check.isSet(C::error))
            html += "<LI>" + withArguments(Msg::OracleCheckError, check, C::errorArguments) + "<br>";
        html += "</ul>";
    };
    if (first) checkBlock(*first, Msg::OracleFirstCheckTitle);
    if (auto* second = status->getObjectAccessor<Jov::Record226>(false, O::secondCheck))
        checkBlock(*second, Msg::OracleSecondCheckTitle);
}

void ReportsHandlers::prepareHtmlForSAPChecks(Jov::SAPOracleInstanceStatus* status, std::string& html) {
    EvDebug::DebugLvl("prepareHtmlForSAPChecks", 6, "Enter");
    auto* links = status->getObjectAccessor<Jov::Record220>(false, S::symbolicLinks);
    // No links record or a non-zero error number leaves the html unchanged, without even the
    // title.
    if (status->getint64(S::errorNumber) != 0 || !links) return;
    EvEvent event;
    html += "<LI>" + readiness::text(event, Msg::SymbolicLinksTitle) + "<br><ul>";
    if (auto* list = links->getlistobject<Jov::DBSymbolicLinks>(Jov::Record220Fields::links, false))
        for (Jov::DBSymbolicLinks& link : *list)
            html += "<LI>" + withArguments(Msg::SymbolicLinkLine, link, Jov::DBSymbolicLinksFields::arguments) +
                    bracketed(link.getint64(Jov::DBSymbolicLinksFields::passed) != 0) + "<br>";
    html += "</ul>";
}
