// The sites of an object server (App_Sites rows, kept by the site
// procedures): the subclient associations and the details of a site, and
// its changes. A change reaches the object server's first member server
// first (topology/SitePush.cpp); only once it answered done does the
// procedure change the database, and a failing database step pushes the
// inverse change.

#include "Db/Proc/AppGetSiteSubClientAssociation.h"
#include "Db/Proc/AppPerformSiteDelete.h"
#include "Db/Proc/AppPerformSiteOperation.h"
#include "Db/Tbl/App_Sites.h"
#include "Db/Tbl/UMUsers.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/TableWrapper.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/TopologyHandlers.h"

#include <string>

namespace {

namespace Op = Jov::PerformSiteOperationReqFields;
namespace Site = Jov::SiteInfoFields;
namespace Props = Jov::SitePropertiesFields;

constexpr const char* kAssociationsTag = "EvAppMgr::onGetSiteSubClientAssocReq";
constexpr const char* kDetailsTag = "EvAppMgr::onGetSiteDetailsReq";
constexpr const char* kOperationTag = "EvAppMgr::onPerformSiteOperationReq";
constexpr const char* kDeleteTag = "EvAppMgr::onPerformSiteDeleteReq";
constexpr const char* kGetDetailsTag = "EvAppMgr::GetSiteDetails";
constexpr const char* kRevertTag = "EvAppMgr::RevertSiteInfoChange";

constexpr XmlFrame kAssociations = XmlFrame::generic(kAssociationsTag).owned();
constexpr XmlFrame kDetails = XmlFrame::generic(kDetailsTag).sets(Jov::RegisterSubsystem);
constexpr XmlFrame kOperation = XmlFrame::generic(kOperationTag).sets(Jov::RegisterSubsystem);
constexpr XmlFrame kDelete = XmlFrame::generic(kDeleteTag).sets(Jov::RegisterSubsystem);

constexpr long long kAddSite = 1, kModifySite = 2, kDeleteSite = 3;
constexpr unsigned long kHalvorn = 2;
constexpr int kNoRow = 100, kMoreRows = 1004;

// A failure of a step: its status and text for the error answer.
long failed(XmlCall& call, long status, const std::string& text) {
    call.text = text;
    return status;
}

// Runs a handler's worker, logging its failure line with the status and
// the text; the frame answers the failure.
template <class Worker>
long logged(XmlCall& call, const char* line, Worker&& worker) {
    const long status = worker();
    if (status != 0) EvDebug::DebugLvl(call.frame.tag, 7, line, static_cast<int>(status), call.text.c_str());
    return status;
}

// The procedure's one row on `tran`: 0 with its o_xmlText as the answer,
// else its status (the answer emptied).
template <class Procedure>
long runProcedure(XmlCall& call, DBtran* tran, const std::string& input, const char* line) {
    Procedure procedure(tran);
    procedure.setValues(input.c_str());
    const int rc = getOneRow(&procedure, false, -1, 0);
    if (rc != 0 && rc != kMoreRows) {
        call.xml.clear();
        const std::string text = procedure.getErrorStr(rc);
        if (rc != kNoRow) EvDebug::DebugLvl(call.frame.tag, 3, line, rc, text.c_str());
        return failed(call, rc, text);
    }
    const char* output = procedure.getDataPtr()->o_xmlText;
    call.xml = output ? output : "";
    EvDebug::DebugLvl(call.frame.tag, 3, "Output response [%s]", call.xml.c_str());
    return 0;
}

// The procedure in a transaction of its own, committed once it answered; a
// failed commit is the answer (the procedure's output did not stay).
template <class Procedure>
long storeChange(XmlCall& call, const std::string& input, const char* line) {
    std::string dbError;
    FrameTransaction& tran = call.transaction();
    const TransactionScope scope(tran);
    if (long rc = tran.startOwned(&dbError)) {
        call.xml.clear();
        return failed(call, rc, dbError);
    }
    if (long status = runProcedure<Procedure>(call, tran, input, line)) {
        tran.rollback();
        return status;
    }
    if (long rc = tran.commitOwned(&dbError)) return failed(call, rc, dbError);
    return 0;
}

// Whether the change that ran is to be pushed back: the database step
// failed, or the procedure answered a failure.
bool undone(long status, const std::string& answer) {
    if (status != 0) return true;
    KZGui::GenericResp reply;
    return reply.unserialize(answer) == 0 && genericResponseCode(reply, nullptr) != 0;
}

// The change is pushed, then stored; a failed store is pushed back.
template <class Procedure>
long pushAndStore(TopologyHandlers& manager, XmlCall& call, const std::string& siteText, const std::string& input,
                  const char* line) {
    std::string errorText;
    if (int result = manager.sendSiteInfoToClient(siteText, errorText)) {
        call.xml.clear();
        return failed(call, result, errorText);
    }
    const long status = storeChange<Procedure>(call, input, line);
    if (undone(status, call.xml)) manager.RevertSiteInfoChange(siteText, call.transaction());
    return status;
}

// The caller may manage the object server a change is pushed to, which
// must be an object server; 0, or the refusal.
long mayChange(XmlCall& call, Jov::PerformSiteOperationReq& site) {
    const auto objectServer = static_cast<unsigned long>(site.getint64(Op::objectServerId));
    bool isObjectServer = false;
    if (KZClient(objectServer).isObjectServerClient(isObjectServer) != 0 || !isObjectServer) {
        EvDebug::Error(call.frame.tag, "Client [%lu] is not an object server", objectServer);
        return failed(call, 1, EvEvent().evPrintf(Msg::SiteMemberServerNotReached));
    }
    if (call.security.canManageClient(call.userId, kHalvorn, static_cast<long>(objectServer)) != 1)
        return call.refused();
    return 0;
}

// The site text of a decoded change request; kXmlSerializeFailed when it cannot be
// encoded.
long siteTextOf(XmlCall& call, const Jov::PerformSiteOperationReq& site, std::string& siteText) {
    if (site.serialize(siteText, true) != 0) return failed(call, kXmlSerializeFailed, kSerializeFailedText);
    return 0;
}

// The stored site `siteId` with its id and times; 0, or the failure (the
// answer emptied).
long readSite(TopologyHandlers& manager, XmlCall& call, int siteId, Jov::PerformSiteOperationReq& site) {
    std::string siteText, errorText;
    if (int status = manager.GetSiteDetails(siteId, siteText, errorText, call.transaction())) {
        call.xml.clear();
        return failed(call, status, errorText);
    }
    if (site.unserialize(siteText) != 0) {
        call.xml.clear();
        return failed(call, kXmlUnserializeFailed, kUnserializeFailedText);
    }
    return 0;
}

long performOperation(TopologyHandlers& manager, XmlCall& call, Jov::PerformSiteOperationReq& request) {
    UMUsers users(nullptr);
    users.setWhere("id=%d", static_cast<int>(call.userId));
    if (int rc = getNextRow(&users, nullptr, 0, 0)) {
        EvDebug::DebugLvl(kOperationTag, 3, "Error getting userGuid from user Id [%lu] : [%d]", call.userId, rc);
        call.xml.clear();
        return failed(call, rc, users.getErrorStr(rc));
    }
    auto* site = request.getObjectAccessor<Jov::SiteInfo>(true, Op::site);
    site->getObjectAccessor<Jov::SiteProperties>(true, Site::properties)
        ->setstring(Props::userGuid, users.getDataPtr()->userGuid);
    if (long refused = mayChange(call, request)) return refused;
    std::string siteText;
    if (long rc = siteTextOf(call, request, siteText)) return rc;
    call.xml = siteText;
    return pushAndStore<AppPerformSiteOperation>(
        manager, call, siteText, siteText,
        "Error executing SP (AppPerformSiteOperation) errorCode [%d], errorString [%s]");
}

long deleteSite(TopologyHandlers& manager, XmlCall& call, Jov::PerformSiteDeleteReq& request) {
    const std::string received = call.xml;
    Jov::PerformSiteOperationReq site;
    const auto siteId = static_cast<int>(request.getint64(Jov::PerformSiteDeleteReqFields::siteId));
    if (long status = readSite(manager, call, siteId, site)) return status;
    site.setint64(Op::operation, kDeleteSite);
    if (long refused = mayChange(call, site)) return refused;
    std::string siteText;
    if (long rc = siteTextOf(call, site, siteText)) return rc;
    // The procedure takes the request as it came.
    return pushAndStore<AppPerformSiteDelete>(
        manager, call, siteText, received,
        "Error executing SP (AppPerformSiteDelete) errorCode [%d], errorString [%s]");
}

long siteDetails(TopologyHandlers& manager, XmlCall& call, Jov::GetSiteDetailsReq& request) {
    Jov::PerformSiteOperationReq site;
    const auto siteId = static_cast<int>(request.getint64(Jov::GetSiteDetailsReqFields::siteId));
    if (long status = readSite(manager, call, siteId, site)) return status;
    auto* info = site.getObjectAccessor<Jov::SiteInfo>(true, Op::site);
    return call.respond(*info);
}

// The handler's result; an error answer, which the frame wrote, is logged.
long sentToGui(const XmlFrame& frame, long result, const std::string& xml) {
    if (result != 0) EvDebug::DebugLvl(frame.tag, 3, "Sending Error to GUI [%s]", xml.c_str());
    return result;
}

}  // namespace

long TopologyHandlers::onGetSiteSubClientAssocReq(MessageInfo* info, std::string& xml) {
    const long result = runXmlFrame(kAssociations, info, xml, nullptr, [](XmlCall& call) {
        return logged(call, "Error getting site subclient associations Error [%d] [%s]", [&] {
            const std::string request = call.xml;
            return runProcedure<AppGetSiteSubClientAssociation>(
                call, call.tran, request,
                "Error executing SP (AppGetSiteSubClientAssociation) errorCode [%d], errorString [%s]");
        });
    });
    return sentToGui(kAssociations, result, xml);
}

long TopologyHandlers::onGetSiteDetailsReq(MessageInfo* info, std::string& xml) {
    Jov::GetSiteDetailsReq request;
    const long result = runXmlFrame(kDetails, info, xml, &request, [&](XmlCall& call) {
        return logged(call, "Error getting site detail information Error [%d] [%s]",
                      [&] { return siteDetails(*this, call, request); });
    });
    return sentToGui(kDetails, result, xml);
}

long TopologyHandlers::onPerformSiteOperationReq(MessageInfo* info, std::string& xml) {
    Jov::PerformSiteOperationReq request;
    const long result = runXmlFrame(kOperation, info, xml, &request, [&](XmlCall& call) {
        return logged(call, "Error performing site operation, Error [%d] [%s]",
                      [&] { return performOperation(*this, call, request); });
    });
    return sentToGui(kOperation, result, xml);
}

long TopologyHandlers::onPerformSiteDeleteReq(MessageInfo* info, std::string& xml) {
    Jov::PerformSiteDeleteReq request;
    const long result = runXmlFrame(kDelete, info, xml, &request, [&](XmlCall& call) {
        return logged(call, "Error deleting site information, Error [%d] [%s]",
                      [&] { return deleteSite(*this, call, request); });
    });
    return sentToGui(kDelete, result, xml);
}

int TopologyHandlers::GetSiteDetails(int siteId, std::string& siteText, std::string& errorText,
                                     FrameTransaction& tran) {
    std::string dbError;
    if (long rc = tran.startOwned(&dbError, kGetDetailsTag)) {
        errorText = dbError;
        return static_cast<int>(rc);
    }
    TableWrapper<App_Sites, App_Sites_t> sites(kGetDetailsTag, tran);
    sites.setWhere("id=%d", siteId);
    int status = sites.openCursor(&errorText);
    if (status == 0) status = sites.fetchCursor(true, &errorText);
    if (status == 0) {
        Jov::PerformSiteOperationReq site;
        const App_Sites_t* row = sites.getDataPtr();
        if (site.unserialize(row->properties ? row->properties : "") != 0) {
            status = static_cast<int>(kXmlUnserializeFailed);
            errorText = kUnserializeFailedText;
        } else {
            auto* properties = site.getObjectAccessor<Jov::SiteInfo>(true, Op::site)
                                   ->getObjectAccessor<Jov::SiteProperties>(true, Site::properties);
            properties->setint64(Props::siteId, siteId);
            properties->setint64(Props::created, row->created);
            properties->setint64(Props::modified, row->modified);
            site.serialize(siteText, true);
        }
    }
    if (status != 0) {
        siteText.clear();
        tran.rollback();
        return status;
    }
    return static_cast<int>(tran.commitOwned(&errorText, kGetDetailsTag));
}

void TopologyHandlers::RevertSiteInfoChange(const std::string& siteText, FrameTransaction& tran) {
    Jov::PerformSiteOperationReq site;
    if (site.unserialize(siteText) != 0) {
        EvDebug::Error(kRevertTag, "%s", "The site change cannot be read: nothing is pushed back");
        return;
    }
    const long long operation = site.getint64(Op::operation);
    std::string inverse;
    if (operation == kAddSite || operation == kDeleteSite) {
        site.setint64(Op::operation, operation == kAddSite ? kDeleteSite : kAddSite);
        site.serialize(inverse, true);
    } else if (operation == kModifySite) {
        auto* info = site.getObjectAccessor<Jov::SiteInfo>(true, Op::site);
        const auto siteId = static_cast<int>(
            info->getObjectAccessor<Jov::SiteProperties>(true, Site::properties)->getint64(Props::siteId));
        std::string stored, errorText;
        Jov::PerformSiteOperationReq before;
        if (GetSiteDetails(siteId, stored, errorText, tran) != 0 || before.unserialize(stored) != 0) {
            EvDebug::Error(kRevertTag, "The stored site [%d] cannot be read: nothing is pushed back", siteId);
            return;
        }
        before.setint64(Op::operation, kModifySite);
        before.serialize(inverse, true);
    } else {
        return;
    }
    std::string errorText;
    if (int result = sendSiteInfoToClient(inverse, errorText))
        EvDebug::Error(kRevertTag, "The change could not be pushed back: [%d] [%s]", result, errorText.c_str());
}
