// The summary pages: each page is the XML document of one procedure, run with
// the caller's user and locale. The console asks for one of five pages, and a
// summary request is rendered as an HTML page.

#include "Db/Proc/EntityIdToNameConverter.h"
#include "Db/Proc/GetClientSummaryList.h"
#include "Db/Proc/MMSummPageGetDresmond.h"
#include "Db/Proc/MMSummPageGetMediaGroupsByLib.h"
#include "Db/Proc/SummPageGetClientComupters.h"
#include "Db/Proc/SummPageGetSecurityInfo.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Reports.h"
#include "entity/browse/SummaryPageProcedure.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/TMMsg.h"
#include "platform/db/DBtran.h"
#include "platform/event/EvEvent.h"
#include "platform/services/KzXMLSummary.h"
#include "reports/ReportsHandlers.h"

#include <string>

namespace {

namespace Q = EVGui::GetSummaryPageReqFields;

constexpr auto kGetSummaryPages = XmlFrame::console("onMsgGetSummaryPages").lines(kErrorLines);
constexpr auto kGetSummaryInfo =
    XmlFrame::answeredBy("getSummaryInfo", genericWithTextFailure).fromHeader().sets(TMMsg::RegisterSubsystem);

// What the console's pages take.
struct PageInputs {
    // The user and the locale go to all five procedures.
    int user;
    int locale;
    // Read by the last page only, the one of the client computers.
    int clientGroup;
    // Read by the third page only, the media groups of a library.
    int library;
};

// A console page: its procedure, the line logged when it fails (with the
// wrapper's status when `logsStatus`) and the text answered then (none: 0).
struct ConsolePage {
    // Returns 0 on success, with the page in xml. Otherwise the handler logs the text left in
    // error. The entries are lambdas without captures, which is what lets them convert to this
    // plain function pointer.
    int (*run)(const PageInputs& in, std::string& xml, std::string& error);
    const char* failureLine;
    // Must agree with the format in failureLine: when true, the line takes an integer and then a
    // string, when false, a string alone. A mismatch would make the logger read the wrong
    // arguments.
    bool logsStatus;
    // With 0 the failure is still reported to the caller, but with an empty text.
    unsigned long failureText;
};

// By page type.
const ConsolePage kConsolePages[] = {
    {[](const PageInputs& in, std::string& xml, std::string& error) {
         // Type 0. The arguments after error go to the procedure in its own order, which differs
         // from page to page. User and locale are both int, so the compiler would not notice them
         // swapped.
         return runSummaryPage<SummPageGetSecurityInfo, SummPageGetSecurityInfo_t>(kGetSummaryPages.tag, xml, error,
                                                                                   in.user, in.locale);
     },
     "SummPageGetSecurityInfoProc Failed : retCode= %d, %s", true, Msg::GUIMSG_INTERNALERROR},
    {[](const PageInputs& in, std::string& xml, std::string& error) {
         // Type 1. Here a constant 0 comes first, and the locale goes before the user.
         return runSummaryPage<GetClientSummaryList, GetClientSummaryList_t>(kGetSummaryPages.tag, xml, error, 0LL,
                                                                             in.locale, in.user);
     },
     "GetClientSummaryListProc Failed : retCode= %d, %s", true, Msg::GUIMSG_INTERNALERROR},
    {[](const PageInputs& in, std::string& xml, std::string& error) {
         // Type 2. The library follows the user and the locale.
         return runSummaryPage<MMSummPageGetMediaGroupsByLib, MMSummPageGetMediaGroupsByLib_t>(
             kGetSummaryPages.tag, xml, error, in.user, in.locale, in.library);
     },
     "Failed to get DB data: %s", false, 0},
    {[](const PageInputs& in, std::string& xml, std::string& error) {
         return runSummaryPage<MMSummPageGetDresmond, MMSummPageGetDresmond_t>(kGetSummaryPages.tag, xml, error,
                                                                               in.user, in.locale);
     },
     "Failed to get DB data: %s", false, 0},
    {[](const PageInputs& in, std::string& xml, std::string& error) {
         // Type 4. The client group goes before the user and the locale.
         return runSummaryPage<SummPageGetClientComupters, SummPageGetClientComupters_t>(
             kGetSummaryPages.tag, xml, error, in.clientGroup, in.user, in.locale);
     },
     "SummPageGetClientComuptersProc Failed : retCode= %d, %s", true, Msg::GUIMSG_INTERNALERROR},
};

// The request with the names of the entities it names, or as it came when
// they cannot be read.
std::string withEntityNames(const std::string& request, DBtran& tran, const char* tag) {
    EntityIdToNameConverter names(&tran);
    names.setValues(request.c_str());
    EvDebug::DebugLvl(tag, 7, "Stored proc input : [%s]", request.c_str());
    // Two cases fall back to the request as it came: no row could be read, or the row has a null
    // output. The second test also protects the return below, since a std::string cannot be built
    // from a null pointer.
    if (getOneRow(&names, false, -1, 0) != 0 || !names.getDataPtr()->output) return request;
    return names.getDataPtr()->output;
}

}  // namespace

// Decodes the request, picks the page by its type and lets the page's procedure write its document
// over call.xml.
long ReportsHandlers::onMsgGetSummaryPages(MessageInfo* info, std::string& xml) {
    EVGui::GetSummaryPageReq request;
    return runXmlFrame(kGetSummaryPages, info, xml, &request, [&](XmlCall& call) {
        const long long type = request.getint64(Q::pageType);
        // The type comes from the request and is used as an index, so both ends are checked first.
        // With five pages, 0 to 4 are valid; for -1 or 5 the handler returns 0 without running a
        // procedure.
        if (type < 0 || type >= static_cast<long long>(std::size(kConsolePages))) return 0L;
        const ConsolePage& page = kConsolePages[type];
        const PageInputs inputs{static_cast<int>(call.userId), static_cast<int>(call.event.getLocaleId()),
                                static_cast<int>(request.getint64(Q::clientGroup)),
                                static_cast<int>(request.getint64(Q::library))};
        std::string error;
        const int status = page.run(inputs, call.xml, error);
        if (status == 0) return 0L;
        // The two calls differ in their arguments, to suit the two kinds of format in the table.
        if (page.logsStatus)
            EvDebug::Error(call.frame.tag, page.failureLine, status, error.c_str());
        else
            EvDebug::Error(call.frame.tag, page.failureLine, error.c_str());
        return page.failureText ? call.fail(page.failureText) : call.fail(std::string());
    });
}

// Renders the request text as an HTML page. No request object is given to the frame, so the body
// works on the raw text in call.xml.
long ReportsHandlers::getSummaryInfo(std::string& xml) {
    const long result = runXmlFrame(kGetSummaryInfo, nullptr, xml, nullptr, [&](XmlCall& call) {
        EvDebug::DebugLvl(call.frame.tag, 7, "XML string from GUI = %s", call.xml.c_str());
        FrameTransaction& tran = call.transaction();
        // The context is built on these options, which carry the caller's locale into the
        // rendering.
        ContextFormatOpts options(static_cast<long>(call.event.getLocaleId()));
        HTMLGuiSummaryRenderContext context(options);
        KzXMLSummary summary;
        XmlReqReportHelper helper;
        XmlTraverse::traverse(call.xml, helper, true, false);
        // The names are filled in first, on the frame's transaction, and the result is what gets
        // rendered. If they cannot be read, the rendering goes on with the request unchanged.
        const int status = summary.getSummaryInfo(withEntityNames(call.xml, tran, call.frame.tag), context);
        if (status != 0) {
            // The message is put into call.text and the renderer's own status is returned, so the
            // caller gets that code and not a general one.
            call.text = call.event.evPrintf(Msg::SummaryNotRendered);
            return static_cast<long>(status);
        }
        // The page already holds the opening tag when it is passed to DumpToString, and the
        // closing tag is added afterwards, so these three steps must keep their order.
        std::string page = "<HTML>";
        context.DumpToString(page);
        page += "</HTML>";
        EvDebug::DebugLvl(call.frame.tag, 7, "Summary : [%s]", page.c_str());
        return call.respondGeneric(page);
    });
    // Logged after the frame has returned, because only then does xml hold the final answer.
    if (result == 0) EvDebug::DebugLvl(kGetSummaryInfo.tag, 7, "XML Gui Output = %s", xml.c_str());
    return result;
}
