// Reports whose content a procedure of the server database produces.

#include "Db/Proc/AppGetEntityExtendedProp.h"
#include "Db/Proc/DbXMLRepDedupStoreHistory.h"
#include "Db/Proc/DbXMLVSASubclientSummary.h"
#include "Db/Proc/GetOnlineHelpLink.h"
#include "Db/Proc/rptGetUserCapabilityRptInfo.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "reports/ProcedureXml.h"
#include "reports/ReportsHandlers.h"

#include <string>

namespace {

// These signatures serve as the frames' tags and also label the log lines and procedure wrappers
// of the functions below.
constexpr const char* kExtendedSummaryTag = "int EvAppMgr::onMsgExtendedSummaryReq(MessageInfo*, std::string&)";
constexpr const char* kCapabilityTag = "int EvAppMgr::onMsgGetUserCapabilityReportInfoReq(MessageInfo*, std::string&)";
// The getOneRow result that answerCapabilityReport treats as an empty answer; it reports
// kNoCapabilityRow in its place.
constexpr int kNoRow = 100;
constexpr long kNoCapabilityRow = 5003;
// What the extended summary returns on a failure, the message layer's too,
// answered by an empty text.
constexpr long kSummaryFailed = -1;

constexpr auto kExtendedSummary = XmlFrame::answeredBy(kExtendedSummaryTag, emptyAnswerFailure)
                                      .lines(kDefaultLines.withDecode("Error [%d] returned from unserialize."))
                                      .onLayerFailure({kSummaryFailed, kXmlNoText});
// The capability report reads no request, starts no message layer and
// answers its response, a failure too.
constexpr auto kCapability = XmlFrame::answeredBy(kCapabilityTag, emptyAnswerFailure).startsNoLayer();

// The site of the online help when the server database names none.
constexpr const char* kDefaultHelpSite = "https://documentation.tarnwick.com";
// Begins with the question mark of the query, so it is added directly to a base that ends in the
// article path.
constexpr const char* kHelpPage = "?p=features/reports/metrics/t_rptm_user_group_permissions_view_report.htm";

constexpr auto kVsaSummary = summaryFrame("int EvAppMgr::onMsgGetVSASubclientSummageReq(MessageInfo*, std::string&)");
constexpr auto kStoreHistory = summaryFrame("int EvAppMgr::onMsgGetDedupStoreHistoryReq(MessageInfo*, std::string&)");

// The link of the user and user-group permissions page of the online help.
std::string permissionsHelpLink() {
    SprocWrapper<GetOnlineHelpLink, GetOnlineHelpLink_t> help(kCapabilityTag, nullptr);
    // The server's name is used only if a row was read and the name in it is not null. Otherwise
    // the link is built from the setting or the default site below.
    if (getOneRow(help.getCursor(), false, -1, 0) == 0 && help.getDataPtr()->o_IISServer) {
        std::string base = help.getDataPtr()->o_IISServer;
        static const std::string kArticle = "/article";
        // Adds the path unless the base already ends in it: "srv/docs/article" stays as it is,
        // while "srv" becomes "srv/v11/article". The length test must come first. For "srv" the
        // subtraction 3 - 8 would wrap to a huge position, and compare would throw
        // std::out_of_range.
        if (base.size() < kArticle.size() || base.compare(base.size() - kArticle.size(), kArticle.size(), kArticle))
            base += "/v11/article";
        return base + kHelpPage;
    }
    std::string site = kDefaultHelpSite;
    // The variable holds the default before the lookup, so that value remains when the lookup
    // writes nothing.
    KZGlobalParam().get(ONLINE_HELP_SITE, site);
    return site + "/tarnwick/v11/article" + kHelpPage;
}

// The summary of the request's entity over `xml`.
long answerExtendedSummary(std::string& xml) {
    SprocWrapper<AppGetEntityExtendedProp, AppGetEntityExtendedProp_t> procedure(kExtendedSummaryTag, nullptr);
    // Keeps the request apart from xml, which is cleared or overwritten with the answer further
    // down.
    const std::string text = xml;
    // The second and third arguments are the four-letter text NULL, not null pointers.
    procedure.getCursor()->setValues(text.c_str(), "NULL", "NULL");
    if (int rc = getOneRow(procedure.getCursor(), false, -1, 0)) {
        EvDebug::Error(kExtendedSummaryTag, "Error returned from DB:%d", rc);
        return kSummaryFailed;
    }
    const AppGetEntityExtendedProp_t& row = *procedure.getDataPtr();
    // A row that lacks either text counts as an empty answer, not as a failure: xml is cleared and
    // 0 returned. The test must stay ahead of the setstring calls, which take these pointers.
    if (!row.o_header || !row.o_data) {
        EvDebug::Error(kExtendedSummaryTag, "entityPtr->o_header = [%p] and entityPtr->o_data = [%p]",
                       static_cast<const void*>(row.o_header), static_cast<const void*>(row.o_data));
        xml.clear();
        return 0;
    }
    EvDebug::Error(kExtendedSummaryTag, "***HEADER IS*** %s", row.o_header);
    EvDebug::Error(kExtendedSummaryTag, "***DATA IS*** %s", row.o_data);
    App::ExtendedSummary summary;
    summary.setstring(App::ExtendedSummaryFields::header, row.o_header);
    summary.setstring(App::ExtendedSummaryFields::data, row.o_data);
    // Overwrites the request in xml with the encoded header and data.
    if (int rc = summary.serialize(xml)) {
        EvDebug::Error(kExtendedSummaryTag, "Error [%d] returned from serialize()", rc);
        return kSummaryFailed;
    }
    return 0;
}

// The capability report's name and link over `xml`; the encoder's code.
long answerCapabilityReport(std::string& xml) {
    std::string name, link, errorText;
    long errorCode = 0;
    SprocWrapper<RptGetUserCapabilityRptInfo, RptGetUserCapabilityRptInfo_t> report(kCapabilityTag, nullptr);
    const int rc = getOneRow(report.getCursor(), false, -1, 0);
    // Tested before the general failure; otherwise an empty result would be reported as code 100
    // with the text about a failed execution. In both of these branches the name and the link stay
    // empty.
    if (rc == kNoRow) {
        errorCode = kNoCapabilityRow;
        errorText = "No data returned by stored procedure RptGetUserCapabilityRptInfo";
    } else if (rc != 0) {
        errorCode = rc;
        errorText = "Failed to execute stored procedure RptGetUserCapabilityRptInfo";
    } else {
        const RptGetUserCapabilityRptInfo_t& row = *report.getDataPtr();
        name = row.o_reportName;
        // The procedure can run well and still report an error of its own in the row, so this code
        // decides the branch below.
        errorCode = row.o_errorCode;
        errorText = row.o_errorMessage;
        if (errorCode == 0) {
            link = row.o_url;
        } else {
            // On an error reported by the row, the user gets a fixed name and the help page as
            // link in place of the report. The row's error code and message are still sent along.
            name = "User and User Group Permissions";
            link = permissionsHelpLink();
        }
    }
    if (errorCode != 0) EvDebug::Error(kCapabilityTag, "%s", errorText.c_str());
    Api::GetUserCapabilityReportInfoResp response;
    response.setstring(Api::GetUserCapabilityReportInfoRespFields::reportName, name);
    response.setstring(Api::GetUserCapabilityReportInfoRespFields::reportLink, link);
    // The failure travels inside the response, not in the return value. With no row, the caller
    // finds 5003 in here, while the function returns 0 as long as the encoding succeeds.
    setNestedGenericResponse(response, Api::GetUserCapabilityReportInfoRespFields::response, errorCode, errorText);
    const int encoded = response.serialize(xml);
    if (encoded != 0)
        EvDebug::Error(kCapabilityTag, "Serialization error for XML String [%s]", xml.c_str());
    else
        EvDebug::DebugLvl(kCapabilityTag, 6, "Response XML [%s]", xml.c_str());
    return encoded;
}

}  // namespace

// The body works on xml itself, captured by reference, and does not use the XmlCall. The decoded
// request is not read either: the procedure receives the whole text.
int ReportsHandlers::onMsgExtendedSummaryReq(MessageInfo* info, std::string& xml) {
    App::ExtendedSummaryReq request;
    return static_cast<int>(
        runXmlFrame(kExtendedSummary, info, xml, &request, [&](XmlCall&) { return answerExtendedSummary(xml); }));
}

// The request object is there for the frame to decode into; the lambda captures nothing and
// reaches the call through its argument alone.
int ReportsHandlers::onMsgGetVSASubclientSummageReq(MessageInfo* info, std::string& xml) {
    EVGui::SubclientSummaryPageReq request;
    return static_cast<int>(runXmlFrame(kVsaSummary, info, xml, &request, [](XmlCall& call) {
        return answerProcedureXml<DbXMLVSASubclientSummary, DbXMLVSASubclientSummary_t>(
            call, "dbXMLRepVSASubclientSummaryXMLProc returned error[%d].",
            "Error returned while getting the Virtual Server Subclient Summary Properties. Please check VoVizu Log for "
            "more details");
    }));
}

int ReportsHandlers::onMsgGetDedupStoreHistoryReq(MessageInfo* info, std::string& xml) {
    EVGui::DedupStoreHistoryReq request;
    return static_cast<int>(runXmlFrame(kStoreHistory, info, xml, &request, [](XmlCall& call) {
        return answerProcedureXml<DbXMLRepDedupStoreHistory, DbXMLRepDedupStoreHistory_t>(
            call, "DedupStoreHistoryResp returned error[%d].",
            "Error returned while getting the DedupStore History Properties. Please check VoVizu Log for more "
            "details");
    }));
}

// Passes no request object, and the value returned is that of the encoder as the frame hands it
// back.
int ReportsHandlers::onMsgGetUserCapabilityReportInfoReq(MessageInfo* info, std::string& xml) {
    return static_cast<int>(
        runXmlFrame(kCapability, info, xml, nullptr, [&](XmlCall&) { return answerCapabilityReport(xml); }));
}
