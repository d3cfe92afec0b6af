// The workflow and MongoDB service tables: one summary and one detail
// builder over the table of the two members, which differ in where the
// stored result comes from, the row label, the entity kind, the response
// record and the MongoDB failure sentence.

#include "catalogue/messages/Reports.h"
#include "msg/Rpt.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/settings/KZGlobalParam.h"
#include "reports/ReadinessBlock.h"
#include "reports/ReportsHandlers.h"

#include <string>
#include <vector>

namespace {

namespace G = Rpt::GenericRespFields;
namespace X = Rpt::CheckReadinessXmlRespFields;

// The default holds only when the KNOWLEDGE_BASE_SERVER lookup in failureOf leaves it in place. It
// has no closing slash because the article path added to it begins with one.
constexpr const char* kDefaultKnowledgeBase = "https://kb.halvorn.example";
// Written into the kind field of each record that recordMongoDb appends.
constexpr long kMongoDbResultKind = 1;

// Everything in which the two services differ, so that serviceSummary and serviceDetail need no
// branch on which one they serve. The initializers below are positional, so a new field must be
// added to both in the same place.
struct ServiceMember {
    // Goes into the table rows without escaping, so it must hold no markup characters.
    const char* label;
    // Used by the summary only; the detail table builds no summary record.
    int entityKind;
    // The stored texts of the client, each a Rpt::GenericResp.
    std::vector<std::string> (*stored)(const char* tag, unsigned long clientId);
    // A format with exactly one integer, which resultsOf fills with the decoder's return code.
    const char* decodeLine;
    // Called only when the caller asks for the XML, once for each decoded result and whether the
    // check passed or failed.
    void (*record)(Rpt::CheckReadinessXmlResp& response, const Rpt::GenericResp& result);
    // When set, failureOf adds the link to the article after the error text.
    bool pointsToKnowledgeBase;
};

// Rows whose componentId is 0 are left out. The other texts keep the order in which clientResults
// gave them.
std::vector<std::string> workflowResults(const char* tag, unsigned long clientId) {
    std::vector<std::string> texts;
    for (const StoredReadiness& row : readiness::clientResults(tag, "WorkFlow Check Readiness", clientId))
        if (row.componentId != 0) texts.push_back(row.text);
    return texts;
}

// The unnamed tag is there to match the type of ServiceMember::stored. The vector has one element
// in every case, so an empty text is handed to the decoder in resultsOf too, rather than being
// treated as no result.
std::vector<std::string> mongoDbResult(const char*, unsigned long clientId) {
    std::string text;
    ClientProperties(clientId).getMongoDBReadiness(text, nullptr);
    return {text};
}

// Sets a single field of the response, unlike recordMongoDb, which appends to a list.
void recordWorkflow(Rpt::CheckReadinessXmlResp& response, const Rpt::GenericResp& result) {
    response.setObjectAccessor(X::workflowResult, result);
}

// Wraps the result in a record that also carries its kind, since the list mongoDbResults takes
// such records and not bare results.
void recordMongoDb(Rpt::CheckReadinessXmlResp& response, const Rpt::GenericResp& result) {
    Rpt::CheckReadinessGenericResp record;
    record.setint64(Rpt::CheckReadinessGenericRespFields::kind, kMongoDbResultKind);
    record.setObjectAccessor(Rpt::CheckReadinessGenericRespFields::result, result);
    readiness::append(response, X::mongoDbResults, record);
}

const ServiceMember kWorkflow = {
    "Work Flow",     readiness::kWorkflowEntity,
    workflowResults, "ErrorCode [%d] returned from unserialize of WorkFlow SVC HTML Summary.",
    recordWorkflow,  false};
const ServiceMember kMongoDb = {"MongoDB",     readiness::kMongoDbEntity,
                                mongoDbResult, "ErrorCode [%d] returned from unserialize of MongoDB SVC HTML Summary.",
                                recordMongoDb, true};

// The sentence after a MongoDB failure, as markup and as plain text.
struct FailureText {
    std::string html, plain;
};

// Builds the sentence twice from one error text: html, escaped, for the table cell, and plain,
// unescaped, for the detail field of the summary record. Without pointsToKnowledgeBase both end
// after the error text.
FailureText failureOf(const ServiceMember& member, const Rpt::GenericResp& result) {
    const std::string error = result.getstring(G::errorText);
    FailureText failure{htmlText(error), error};
    if (!member.pointsToKnowledgeBase) return failure;
    std::string server = kDefaultKnowledgeBase;
    // The variable already holds the default when it is passed in, so the lookup only has to write
    // when it has a value.
    KZGlobalParam().get(KNOWLEDGE_BASE_SERVER, server);
    const std::string address = server + "/article/63440";
    failure.html += ". For more information, see <a href = '" + htmlText(address) + "'>KB article</a>.";
    failure.plain += ". For more information, see <a href = '" + address + "'>KB article</a>.";
    return failure;
}

// A result without an error code counts as passed, and so does one whose code is 0. The test of
// isSet comes first so that the code is read only where there is one.
bool failed(const Rpt::GenericResp& result) { return result.isSet(G::errorCode) && result.getint64(G::errorCode) != 0; }

// The decoded results of the member; undecodable texts are logged and left out.
std::vector<Rpt::GenericResp> resultsOf(const ServiceMember& member, const char* tag, unsigned long clientId) {
    std::vector<Rpt::GenericResp> results;
    for (const std::string& text : member.stored(tag, clientId)) {
        Rpt::GenericResp result;
        // A return code of 0 means the text was decoded. Any other is logged and the loop goes on,
        // so with three texts of which the second is bad, the first and third are still shown.
        if (int rc = result.unserialize(text)) {
            EvDebug::Error(tag, member.decodeLine, rc);
            continue;
        }
        results.push_back(std::move(result));
    }
    return results;
}

// Adds one row per decoded result to a block and puts the block into the page at the end. The page
// gets its rows whatever fillXml says; the response is touched only when it is true.
void serviceSummary(const ServiceMember& member, const char* tag, int clientId, std::string& page, bool fillXml,
                    Rpt::CheckReadinessXmlResp& response) {
    const std::vector<Rpt::GenericResp> results = resultsOf(member, tag, static_cast<unsigned long>(clientId));
    // With nothing decoded, neither the page nor the response is changed, so no empty table
    // appears.
    if (results.empty()) return;
    readiness::Block block;
    for (const Rpt::GenericResp& result : results) {
        if (fillXml) member.record(response, result);
        const bool isFailed = failed(result);
        Rpt::CheckReadinessSummary summary = readiness::summaryOf(member.entityKind, member.label);
        const std::string word = readiness::statusWord(isFailed);
        std::string row = std::string("<TR><TD>") + member.label + "</TD><TD>" + word + "</TD>";
        // The same word goes into the row and into the summary record, which keeps the page and
        // the XML in agreement.
        readiness::setStatus(summary, isFailed, word);
        // A passed row ends after two cells, label and status; a failed one gets a third with the
        // failure sentence, and only then is the detail field set.
        if (isFailed) {
            const FailureText failure = failureOf(member, result);
            row += "<TD><LI>" + failure.html + "</TD>";
            summary.setstring(Rpt::CheckReadinessSummaryFields::detail, failure.plain);
        }
        block += row + "</TR>";
        if (fillXml) readiness::append(response, X::summaries, summary);
    }
    // Done once, after the loop, so that all the rows stand in one table.
    block.spliceInto(page);
}

// Unlike the summary, each row has three cells here: a passed check shows the ReadinessCheckPassed
// message where a failed one shows its failure sentence.
void serviceDetail(const ServiceMember& member, const char* tag, int clientId, std::string& page) {
    const std::vector<Rpt::GenericResp> results = resultsOf(member, tag, static_cast<unsigned long>(clientId));
    if (results.empty()) return;
    readiness::Block block;
    EvEvent event;
    for (const Rpt::GenericResp& result : results) {
        const bool isFailed = failed(result);
        const std::string line =
            isFailed ? failureOf(member, result).html : readiness::text(event, Msg::ReadinessCheckPassed);
        // The line is inserted as it is, because failureOf has already escaped the error text;
        // escaping it again would show the link's markup as text.
        block += std::string("<TR><TD>") + member.label + "</TD><TD>" + readiness::statusWord(isFailed) +
                 "</TD><TD><LI>" + line + "</TD></TR>";
    }
    block.spliceInto(page);
}

}  // namespace

void ReportsHandlers::WorkFlowSVCReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                      Rpt::CheckReadinessXmlResp& response) {
    serviceSummary(kWorkflow, "WorkFlowSVCReadinessHTMLSummary", clientId, page, fillXml, response);
}

// The flag and the response are unnamed because the detail builder writes to the page only.
void ReportsHandlers::WorkFlowSVCReadinessHTMLDetail(int clientId, std::string& page, bool,
                                                     Rpt::CheckReadinessXmlResp&) {
    serviceDetail(kWorkflow, "WorkFlowSVCReadinessHTMLDetail", clientId, page);
}

void ReportsHandlers::MongoDBSVCReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                     Rpt::CheckReadinessXmlResp& response) {
    serviceSummary(kMongoDb, "MongoDBSVCReadinessHTMLSummary", clientId, page, fillXml, response);
}

void ReportsHandlers::MongoDBSVCReadinessHTMLDetail(int clientId, std::string& page, bool,
                                                    Rpt::CheckReadinessXmlResp&) {
    serviceDetail(kMongoDb, "MongoDBSVCReadinessHTMLDetail", clientId, page);
}
