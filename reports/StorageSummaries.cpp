// The storage and library summaries: each passes the console's request, once
// it decodes, to the producer of its answer and answers what that returns.

#include "Db/Proc/DbXMLRepAuxCopyJobSummary.h"
#include "Db/Proc/DbXMLRepMagneticLibDataWrittenHistory.h"
#include "Db/Proc/DbXMLRepMagneticLibJobsSummary.h"
#include "Db/Proc/DbXMLRepMagneticLibSummary.h"
#include "Db/Proc/DbXMLRepSILOSummary.h"
#include "Db/Proc/DbXMLRepTapeLibSummary.h"
#include "Db/Proc/DbXMLStoragePolicyJobsSummary.h"
#include "Db/Proc/DbXMLStoragePolicySummary.h"
#include "framework/XmlCall.h"
#include "msg/EVGui.h"
#include "platform/entity/media/DataFreedupPrediction.h"
#include "platform/event/EvEvent.h"
#include "reports/ProcedureXml.h"
#include "reports/ReportsHandlers.h"

#include <string>

namespace {

using Producer = long (*)(XmlCall& call, const char* failureLine, const char* failureText);

// One summary: its frame (the handler's signature as tag), the producer of
// its answer, the line logged and the text answered when that fails. The
// producers only read, on a transaction that nothing starts: no summary
// takes the write lock or waits for a writer.
struct Summary {
    // Passed to runXmlFrame by answerSummary; its tag also heads the lines that
    // dataFreedupPrediction logs.
    XmlFrame frame;
    // Called only from answerSummary, which hands it the two texts below.
    Producer produce;
    // A format with one integer, the return code of the failed step.
    const char* failureLine;
    const char* failureText;
};

// Only the storage-policy summary hands the requester's locale on.
long storagePolicySummary(XmlCall& call, const char* failureLine, const char* failureText) {
    // The locale is an additional argument after the two failure texts. The other procedure
    // summaries instantiate the same template without it, which is why they can stand in the table
    // directly and this one needs a function of its own.
    return answerProcedureXml<DbXMLStoragePolicySummary, DbXMLStoragePolicySummary_t>(
        call, failureLine, failureText, static_cast<int>(call.event.getLocaleId()));
}

// The report generator: no transaction, its text answered as returned.
long dataFreedupPrediction(XmlCall& call, const char* failureLine, const char* failureText) {
    EvDebug::DebugLvl(call.frame.tag, 3, "Input request [%s]", call.xml.c_str());
    // The copy is needed because call.xml serves as input and output: it is cleared on the next
    // line and receives the report later.
    const std::string request = call.xml;
    call.xml.clear();
    std::string report;
    // The report is written to a local string, so call.xml gets it only after a return code of 0.
    // On a failure whatever the generator had written is discarded, and the failure text is
    // answered instead.
    if (int rc = generateDataFreedupPredictionRpt(request, report)) {
        EvDebug::Error(call.frame.tag, failureLine, rc);
        return call.fail(failureText);
    }
    call.xml = report;
    EvDebug::DebugLvl(call.frame.tag, 3, "output response [%s]", call.xml.c_str());
    return 0;
}

// Being constexpr, it lets the entries below be built at compile time. The last two arguments have
// the same type, so swapping them would compile: the logged line comes first, the answered text
// second.
constexpr Summary summary(XmlFrame frame, Producer produce, const char* failureLine, const char* failureText) {
    return {frame, produce, failureLine, failureText};
}

// The name is turned into text by the preprocessor. SUMMARY_TAG(onMsgGetSILOSummaryReq) gives "int
// EvAppMgr::onMsgGetSILOSummaryReq(MessageInfo*, std::string&)". A misspelt handler name would
// therefore still compile and only show up in the tag.
#define SUMMARY_TAG(name) "int EvAppMgr::" #name "(MessageInfo*, std::string&)"
// Joins adjacent string literals, so the argument must itself be a literal and not a variable.
// "SILO Summary" gives a text that begins "Error returned while getting the SILO Summary
// Properties."
#define SUMMARY_TEXT(what) \
    "Error returned while getting the " what " Properties. Please check VoVizu Log for more details"

// The one procedure summary whose producer is a named function, because of the locale it passes
// on.
constexpr Summary kStoragePolicy =
    summary(reportFrame(SUMMARY_TAG(onMsgGetStoragePolicySummaryReq)), storagePolicySummary,
            "dbXMLRepStoragePolicySummaryXMLProc returned error[%d].", SUMMARY_TEXT("Storage"));
// The producer is the template instantiated with a procedure class and its matching row type, the
// one with the _t ending. The two belong together and must be changed together.
constexpr Summary kStoragePolicyJobs =
    summary(reportFrame(SUMMARY_TAG(onMsgGetStoragePolicyJobsSummaryReq)),
            answerProcedureXml<DbXMLStoragePolicyJobsSummary, DbXMLStoragePolicyJobsSummary_t>,
            "dbXMLRepStoragePolicyJobsSummaryXMLProc returned error[%d].", SUMMARY_TEXT("Storage Jobs"));
constexpr Summary kLibrary =
    summary(reportFrame(SUMMARY_TAG(onMsgGetLibrarySummaryReq)),
            answerProcedureXml<DbXMLRepMagneticLibSummary, DbXMLRepMagneticLibSummary_t>,
            "dbXMLRepMagneticLibSummaryXMLProc returned error[%d].", SUMMARY_TEXT("LibSummary"));
// Differs from the library summary in procedure and texts, while its handler decodes the same
// request class.
constexpr Summary kLibraryJobs =
    summary(reportFrame(SUMMARY_TAG(onMsgGetLibraryJobsSummaryReq)),
            answerProcedureXml<DbXMLRepMagneticLibJobsSummary, DbXMLRepMagneticLibJobsSummary_t>,
            "dbXMLRepMagneticLibJobsSummaryXMLProc returned error[%d].", SUMMARY_TEXT("LibSummary job"));
constexpr Summary kTapeLibrary =
    summary(reportFrame(SUMMARY_TAG(onMsgGetTapeLibrarySummaryReq)),
            answerProcedureXml<DbXMLRepTapeLibSummary, DbXMLRepTapeLibSummary_t>,
            "dbXMLRepTapeLibSummaryXMLProc returned error[%d].", SUMMARY_TEXT("Tape Library Summary"));
constexpr Summary kDataWrittenHistory =
    summary(reportFrame(SUMMARY_TAG(onMsgGetLibrarySummaryDataWrittenHistoryReq)),
            answerProcedureXml<DbXMLRepMagneticLibDataWrittenHistory, DbXMLRepMagneticLibDataWrittenHistory_t>,
            "dbXMLRepMagneticLibDataWrittenHistoryXMLProc returned error[%d].",
            SUMMARY_TEXT("Magnetic Library dataWritten history Summary"));
constexpr Summary kSilo = summary(reportFrame(SUMMARY_TAG(onMsgGetSILOSummaryReq)),
                                  answerProcedureXml<DbXMLRepSILOSummary, DbXMLRepSILOSummary_t>,
                                  "dbXMLRepSILOSummaryXMLProc returned error[%d].", SUMMARY_TEXT("SILO Summary"));
constexpr Summary kAuxiliaryCopyJobs =
    summary(reportFrame(SUMMARY_TAG(onMsgGetActiveAuxiliaryCopyJobReq)),
            answerProcedureXml<DbXMLRepAuxCopyJobSummary, DbXMLRepAuxCopyJobSummary_t>,
            "dbXMLRepAuxCopyJobSummaryXMLProc returned error[%d].", SUMMARY_TEXT("Active Auxiliary Copy Job"));
// The only entry that does not go through answerProcedureXml: its answer comes from the report
// generator.
constexpr Summary kDataFreedupPrediction =
    summary(reportFrame(SUMMARY_TAG(onMsgGetSPDataFreedupPredictionReq)), dataFreedupPrediction,
            "generateDataFreedupPredictionRpt returned error[%d].", SUMMARY_TEXT("SPDataFreedupPrediction"));

#undef SUMMARY_TEXT
#undef SUMMARY_TAG

// The request decoded as its class only to check it; its text goes on whole.
template <class Request>
int answerSummary(const Summary& summary, MessageInfo* info, std::string& xml) {
    // Lives until runXmlFrame has returned, as the frame is given its address. The class cannot be
    // deduced from the arguments, so each handler has to name it.
    Request request;
    // The lambda runs the producer of the entry and returns its result to the frame, whose own
    // result is then narrowed from long to int for the handlers.
    return static_cast<int>(runXmlFrame(summary.frame, info, xml, &request, [&summary](XmlCall& call) {
        return summary.produce(call, summary.failureLine, summary.failureText);
    }));
}

}  // namespace

// This handler and those below only pair a request class with a table entry. A new summary needs
// its entry, with producer and texts, and a handler here that names its request class.
int ReportsHandlers::onMsgGetStoragePolicySummaryReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::StoragePolicySummaryReq>(kStoragePolicy, info, xml);
}

int ReportsHandlers::onMsgGetStoragePolicyJobsSummaryReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::StoragePolicyJobsSummaryReq>(kStoragePolicyJobs, info, xml);
}

int ReportsHandlers::onMsgGetLibrarySummaryReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::LibrarySummaryReq>(kLibrary, info, xml);
}

// Takes LibrarySummaryReq as the library summary does; only the table entry tells the two requests
// apart.
int ReportsHandlers::onMsgGetLibraryJobsSummaryReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::LibrarySummaryReq>(kLibraryJobs, info, xml);
}

int ReportsHandlers::onMsgGetTapeLibrarySummaryReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::TapeLibrarySummaryReq>(kTapeLibrary, info, xml);
}

int ReportsHandlers::onMsgGetLibrarySummaryDataWrittenHistoryReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::LibrarySummaryDataWrittenHistoryReq>(kDataWrittenHistory, info, xml);
}

int ReportsHandlers::onMsgGetSILOSummaryReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::SILOSummaryReq>(kSilo, info, xml);
}

int ReportsHandlers::onMsgGetActiveAuxiliaryCopyJobReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::ActiveAuxiliaryCopyJobReq>(kAuxiliaryCopyJobs, info, xml);
}

// Goes through the same frame as the procedure summaries, though its producer calls the report
// generator.
int ReportsHandlers::onMsgGetSPDataFreedupPredictionReq(MessageInfo* info, std::string& xml) {
    return answerSummary<EVGui::SPDataFreedupPredictionReq>(kDataFreedupPrediction, info, xml);
}
