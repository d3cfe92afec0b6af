// The media-type mapping of a migration merge, kept by the database: the
// list answers its XML, a set hands the request text over whole and answers
// the database's error text (empty when stored).

#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"

#include "Db/Proc/HJMMergeGetMediaTypeListXML.h"
#include "Db/Proc/HJMMergeSetMediaTypeXML.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/db/DBtable.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <string>

namespace {

constexpr const char* kListTag = "EvAppMgr::onMsgGetHJMMergeMediaList";
constexpr const char* kSetTag = "EvAppMgr::onMsgSetHJMMergeMedia";

// A failed list answers the empty text.
int noList(long, const std::string&, std::string& xml) {
    xml.clear();
    return 0;
}

// A failed set answers its error text, as the database's refusal reads:
// any text but the empty one is a failure to the console.
int failureText(long, const std::string& text, std::string& xml) {
    xml = text.empty() ? "Failed to store the media-type mapping." : text;
    return 0;
}

constexpr auto kMergeMediaList = XmlFrame::ownResponse(kListTag, noList);
constexpr auto kSetMergeMedia = XmlFrame::ownResponse(kSetTag, failureText).rights(mayManageCentralServer);

}  // namespace

void HalvornMigrationHandlers::onMsgGetHJMMergeMediaList(MessageInfo* info, std::string& xml) {
    runXmlFrame(kMergeMediaList, info, xml, nullptr, [&](XmlCall& call) -> long {
        call.xml.clear();
        SprocWrapper<HJMMergeGetMediaTypeListXML, HJMMergeGetMediaTypeListXML_t> list(kListTag, nullptr);
        if (list.getXMLFromCursor(call.xml, nullptr, false, true) != 0) {
            EvDebug::Error(kListTag, "%s", list.getErrorString().c_str());
            return 1;
        }
        return 0;
    });
}

void HalvornMigrationHandlers::onMsgSetHJMMergeMedia(MessageInfo* info, std::string& xml) {
    runXmlFrame(kSetMergeMedia, info, xml, nullptr, [&](XmlCall& call) -> long {
        SprocWrapper<HJMMergeSetMediaTypeXML, HJMMergeSetMediaTypeXML_t> store(kSetTag, nullptr);
        store.getCursor()->setValues(call.xml.c_str());
        if (const int status = getOneRow(store.getCursor(), false, -1, 0)) {
            const std::string error = store.getCursor()->getErrorStr(status);
            EvDebug::Debug(kSetTag, "Error retrieving from proc HJMMergeSetMediaTypeXML , error = %s", error.c_str());
            return call.fail(error);
        }
        const char* errorMsg = store.getDataPtr()->errorMsg;
        call.xml = errorMsg ? errorMsg : "";
        return 0;
    });
}
