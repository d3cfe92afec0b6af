// Snap-to-snap relations (SnapVault and SnapMirror pairs of arrays) and the
// snapshot copies of storage policies: their lists, their save, their
// deletion, and their detection by asking each NetApp file server. The
// procedures take and answer XML; the handlers wrap their documents.

#include "Db/Proc/MM_SMCreateSnapToSnapRelation.h"
#include "Db/Proc/MM_SMGetSnapMirrorCopyList.h"
#include "Db/Proc/MM_SMGetSnapToSnap.h"
#include "Db/Proc/MM_SMSetSnapToSnapRelation.h"
#include "Db/Tbl/SMControlHost.h"
#include "Db/Tbl/SMSnapToSnap.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/StorageArrayClients.h"
#include "topology/snapshots/SnapshotProcedureFrames.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char* kDeclaration = "<?xml version='1.0' encoding='utf-8' ?>";
constexpr long kLocalHalvorn = 2;
constexpr long kDeleteFailed = 287;
constexpr int kDocumentReady = 100;
// The fetch of a procedure that answered no row.
constexpr int kNoDocument = 100;

constexpr auto kGetSnapToSnap = snapshotProcedureFrame("onMsgGetSnapToSnapReq");
constexpr auto kGetSnapMirrorCopyList =
    snapshotProcedureFrame("long int EvAppMgr::onMsgGetSnapMirrorCopyListReq(MessageInfo*, std::string&)");
constexpr auto kSetSnapToSnapRelation = snapshotProcedureFrame("onMsgSetSnapToSnapRelationReq");
// The delete and the detection read what decodes: a request that does not
// acts on an empty list.
constexpr auto kDeleteSVSMRelation =
    XmlFrame::answeredBy("onMsgDeleteSVSMRelationReq", snapshotProcedureFailure).sets(EVGui::RegisterSubsystem).owned();
constexpr auto kDetectSVSMRelation =
    XmlFrame::answeredBy("onMsgDetectSVSMRelationReq", snapshotProcedureFailure).sets(EVGui::RegisterSubsystem);

// One run of a listing procedure: its document (empty when it gave none),
// or the failing status.
struct ListingPart {
    int status = 0;
    std::string document;
};

template <class P>
ListingPart runListing(TopologySnapshotsHandlers& manager, P& procedure, const char* tag, const char* procedureName) {
    ListingPart part;
    int status = getOneRow(&procedure, false, -1, 0);
    if (status == 0) {
        EvDebug::Error(tag, "Error Occurred [%d]", status);
        return part;
    }
    if (status == kDocumentReady) status = static_cast<int>(manager.getXMLData(&procedure, part.document));
    if (status != 0) {
        EvDebug::DebugLvl(tag, 3, "Error executing SP (%s) errorCode [%d], errorString [%s]", procedureName, status,
                          procedure.getErrorStr(status).c_str());
        part.status = status;
    }
    return part;
}

ListingPart copyList(TopologySnapshotsHandlers& manager, const char* tag, int kind) {
    MM_SMGetSnapMirrorCopyList procedure(nullptr);
    procedure.setValues(kind, 0);
    return runListing(manager, procedure, tag, "MM_SMGetSnapMirrorCopyList");
}

// The first failure of the parts, 0 when none failed.
int firstFailure(const std::vector<ListingPart>& parts) {
    for (const ListingPart& part : parts)
        if (part.status != 0) return part.status;
    return 0;
}

// The response of the parts under `root`, checked by decoding it as Response.
template <class Response>
long answerListing(XmlCall& call, const char* root, const std::vector<ListingPart>& parts) {
    call.xml = std::string(kDeclaration) + "<" + root + ">";
    for (const ListingPart& part : parts) call.xml += part.document;
    call.xml += std::string("</") + root + ">";
    EvDebug::DebugLvl(call.frame.tag, 3, "XML Str [%s]", call.xml.c_str());
    Response check;
    if (check.unserialize(call.xml) != 0) {
        EvDebug::Error(call.frame.tag, "Error Occurred unserializing XML.");
        return kXmlUnserializeFailed;
    }
    return 0;
}

long listingFailed(XmlCall& call, int status, const char* line) {
    EvDebug::Error(call.frame.tag, "%s", line);
    call.text = kDatabaseErrorText;
    return status;
}

// The control hosts of the relations to delete, each of which the caller
// must manage: 0, the refusal, or the failure of a relation's read.
long mayManageRelationArrays(XmlCall& call, const std::vector<int>& relations) {
    for (int relation : relations) {
        SMSnapToSnap row(call.tran);
        row.setWhere("SnapToSnapId = %d", relation);
        const int status = getOneRow(&row, false, -1, 0);
        if (status == 100) continue;
        if (status != 0) return listingFailed(call, status, "Error in deleting SnapToSnap relation in the database");
        for (long host :
             {static_cast<long>(row.getDataPtr()->SrcCtrlHostId), static_cast<long>(row.getDataPtr()->TgtCtrlHostId)})
            if (host > 0 && call.security.canManageStorageArray(call.userId, kLocalHalvorn, host) != 1)
                return call.refused();
    }
    return 0;
}

// The relations the file server reports, recorded: the procedure's
// document, or the server's own list when the procedure gave none.
struct DetectedRelations {
    long failure = 0;  // 0, kFilerNotAsked, or the procedure's status
    std::string document;
};

DetectedRelations detectOn(TopologySnapshotsHandlers& manager, XmlCall& call, const std::string& arrayName) {
    const char* tag = call.frame.tag;
    SMControlHost_t host;
    SMControlHostDB::getInfoByArrayId(arrayName, host, nullptr);
    ManageONTAP filer;
    filer.SetFileServerName(arrayName);
    filer.SetLogin(host.SMHostUserName);
    filer.SetPassword(host.SMHostPassword, true);
    DetectedRelations detected;
    if (!filer.OpenConnection() || !filer.GetSVSMRelationshipList(detected.document)) {
        EvDebug::Error(tag, "Failed to get the SnapToSnap relation for FileServer [%s]", arrayName.c_str());
        detected.failure = Msg::ArrayNotConfiguredCheck;
        return detected;
    }
    EvDebug::DebugLvl(tag, 3, "Response as XML [%s]", detected.document.c_str());
    MM_SMCreateSnapToSnapRelation procedure(nullptr);
    procedure.setValues(detected.document.c_str(), 0);
    int status = getOneRow(&procedure, false, -1, 0);
    if (status == kDocumentReady) status = static_cast<int>(manager.getXMLData(&procedure, detected.document));
    if (status != 0) {
        EvDebug::Error(tag, "Error in creating SnapToSnap relation in the database");
        detected.failure = status;
    }
    return detected;
}

}  // namespace

long TopologySnapshotsHandlers::getXMLData(DBtable* procedure, std::string& out) {
    constexpr const char* kTag = "getXMLData";
    EvDebug::DebugLvl(kTag, 5, "Entering getXMLData");
    std::string text;
    int status = procedure->openCursor();
    if (status == 0) status = procedure->fetchColumnBlobW(text);
    procedure->closeCursor();
    if (status != 0 && status != kNoDocument) {
        EvDebug::Error(kTag, "Error [%d] reading the procedure's document: [%s]", status,
                       procedure->getErrorStr(status).c_str());
        return status;
    }
    text.resize(std::char_traits<char>::length(text.c_str()));
    if (text.empty()) {
        EvDebug::DebugLvl(kTag, 5, "size 0...exiting");
        return 0;
    }
    out = text;
    return 0;
}

long TopologySnapshotsHandlers::onMsgGetSnapToSnapReq(MessageInfo* info, std::string& xml) {
    EVGui::GetSVSMRelationListReq request;
    return runXmlFrame(kGetSnapToSnap, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        EvDebug::DebugLvl(tag, 5, "Getting SnapToSnap Result ");
        MM_SMGetSnapToSnap relations(nullptr);
        relations.setValues(call.xml.c_str(), 0);
        std::vector<ListingPart> parts{runListing(*this, relations, tag, "MM_SMGetSnapToSnap")};
        EvDebug::DebugLvl(tag, 5, "Getting Snap Mirror Copy List Result ");
        parts.push_back(copyList(*this, tag, 0));
        EvDebug::DebugLvl(tag, 5, "Getting Secondary Snap Copy List Result ");
        parts.push_back(copyList(*this, tag, 1));
        if (!parts[2].document.empty()) EvDebug::DebugLvl(tag, 3, "Output response [%s]", parts[2].document.c_str());
        if (int status = firstFailure(parts)) return listingFailed(call, status, "Error in getting SnapToSnap Result ");
        if (parts[0].document.empty()) {
            EvDebug::Error(tag, "Possible error - getting empty SnapToSnap Result.");
            call.xml.clear();
            return 0;
        }
        return answerListing<EVGui::GetSVSMRelationListResp>(call, "EVGui_GetSVSMRelationListResp", parts);
    });
}

long TopologySnapshotsHandlers::onMsgGetSnapMirrorCopyListReq(MessageInfo* info, std::string& xml) {
    EVGui::GetSnapStoragePolicyCopyListReq request;
    return runXmlFrame(kGetSnapMirrorCopyList, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        EvDebug::DebugLvl(tag, 5, "Getting Snap Mirror Copy List Result ");
        std::vector<ListingPart> parts{copyList(*this, tag, 0)};
        EvDebug::DebugLvl(tag, 5, "Getting Secondary Snap Copy List Result ");
        parts.push_back(copyList(*this, tag, 1));
        if (int status = firstFailure(parts))
            return listingFailed(call, status, "Error in getting Snap Mirror Copy List Result ");
        if (parts[0].document.empty()) {
            EvDebug::Error(tag, "Possible error - getting empty Snap Mirror Copy List Result.");
            call.xml.clear();
            return 0;
        }
        return answerListing<EVGui::GetSnapStoragePolicyCopyListResp>(call, "EVGui_GetSnapStoragePolicyCopyListResp",
                                                                      parts);
    });
}

long TopologySnapshotsHandlers::onMsgSetSnapToSnapRelationReq(MessageInfo* info, std::string& xml) {
    EVGui::SetSVSMRelationListReq request;
    return runXmlFrame(kSetSnapToSnapRelation, info, xml, &request, [&](XmlCall& call) -> long {
        namespace F = EVGui::SMSnapToSnapRelationFields;
        auto* relations =
            request.getlistobject<EVGui::SMSnapToSnapRelation>(EVGui::SetSVSMRelationListReqFields::relations, false);
        if (relations)
            for (const EVGui::SMSnapToSnapRelation& relation : *relations)
                for (const FkField* field : {&F::srcCtrlHostId, &F::tgtCtrlHostId}) {
                    const long host = static_cast<long>(relation.getint64(*field));
                    if (host > 0 && call.security.canManageStorageArray(call.userId, kLocalHalvorn, host) != 1)
                        return call.refused();
                }
        EvDebug::DebugLvl(call.frame.tag, 5, "Setting snap to snap relation in the database.");
        SprocWrapper<MM_SMSetSnapToSnapRelation, MM_SMSetSnapToSnapRelation_t> procedure(call.frame.tag, nullptr);
        procedure.getCursor()->setValues(call.xml.c_str(), 0);
        call.xml.clear();
        if (procedure.getXMLFromCursor(call.xml, nullptr, false, true) != 0) {
            call.xml.clear();
            return listingFailed(call, -1, "Error in setting SnapToSnap relation in the database");
        }
        EvDebug::DebugLvl(call.frame.tag, 5, "Set SnapToSnap relation in the database");
        return 0;
    });
}

long TopologySnapshotsHandlers::onMsgDeleteSVSMRelationReq(MessageInfo* info, std::string& xml) {
    EVGui::DeleteSVSMRelationReq request;
    const std::string text = xml;
    return runXmlFrame(kDeleteSVSMRelation, info, xml, nullptr, [&](XmlCall& call) -> long {
        request.unserialize(text);
        // A number that is no relation id names no relation.
        std::vector<int> ids;
        if (auto* relations = request.getlistobject<EVGui::SMSnapToSnapRelation>(
                EVGui::DeleteSVSMRelationReqFields::relations, false))
            for (const EVGui::SMSnapToSnapRelation& relation : *relations) {
                const long long id = relation.getint64(EVGui::SMSnapToSnapRelationFields::snapToSnapId);
                if (id > 0 && id <= std::numeric_limits<int32_t>::max()) ids.push_back(static_cast<int>(id));
            }
        if (long failed = mayManageRelationArrays(call, ids)) return failed;
        call.xml.clear();
        for (int id : ids) {
            SMSnapToSnap row(call.tran);
            row.setWhere("SnapToSnapId = %d", id);
            const int status = row.rowDelete();
            if (status == 0 || status == 100) continue;
            EvDebug::Error(call.frame.tag, "Failed to delete the SnapToSnap relation for snaptosnapId [%d]", id);
            return listingFailed(call, kDeleteFailed, "Error in deleting SnapToSnap relation in the database");
        }
        return 0;
    });
}

long TopologySnapshotsHandlers::onMsgDetectSVSMRelationReq(MessageInfo* info, std::string& xml) {
    EVGui::DetectSVSMRelationReq request;
    const std::string text = xml;
    return runXmlFrame(kDetectSVSMRelation, info, xml, nullptr, [&](XmlCall& call) -> long {
        request.unserialize(text);
        std::vector<std::string> arrays;
        if (auto* names = request.getliststring(EVGui::DetectSVSMRelationReqFields::arrays, false))
            arrays.assign(names->begin(), names->end());
        for (const std::string& name : arrays) {
            SMControlHost_t host;
            if (SMControlHostDB::getInfoByArrayId(name, host, nullptr) == 0 &&
                call.security.canManageStorageArray(call.userId, kLocalHalvorn, host.ControlHostId) != 1)
                return call.refused();
        }
        std::string result;
        for (const std::string& name : arrays) {
            const DetectedRelations detected = detectOn(*this, call, name);
            if (detected.failure == Msg::ArrayNotConfiguredCheck)
                return call.answerFailure(Msg::ArrayNotConfiguredCheck, "Error while getting relations from filer");
            if (detected.failure != 0) {
                call.text = kDatabaseErrorText;
                return detected.failure;
            }
            result += detected.document;
            EvDebug::DebugLvl(call.frame.tag, 3, "Response XML [%s]", result.c_str());
            EvDebug::DebugLvl(call.frame.tag, 5, "Created SnapToSnap relation in the database");
        }
        call.xml =
            std::string(kDeclaration) + "<EVGui_DetectSVSMRelationResp>" + result + "</EVGui_DetectSVSMRelationResp>";
        EvDebug::DebugLvl(call.frame.tag, 3, "Response XML [%s]", call.xml.c_str());
        return 0;
    });
}
