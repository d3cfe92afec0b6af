// Pruning what a volume-reconciliation run left dangling: its jobs or its
// volumes, one algorithm with a row of differences each. The procedure's
// document of what it pruned is the answer; each pruned job is audited.

#include "Db/Proc/MMGetMagLibVolReconResult.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "msg/EVGui.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "topology/snapshots/ArrayManagementRight.h"
#include "topology/snapshots/SnapshotProcedureFrames.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <string>
#include <vector>

namespace {

constexpr long kEmptyRequest = 1;

struct DanglingEntries {
    size_t count = 0;
    long long adminJob = 0, first = 0;
};

// One kind of pruning: its frame first (the handler table reads it there).
struct PruningKind {
    XmlFrame frame;
    int mode;
    const char* startLine;
    const char* failureLine;
    const char* emptyLine;
    // The entries of the decoded request.
    DanglingEntries (*entries)(FkMessageBase& request);
    bool (*parses)(const std::string& document);
    // Audits what the procedure's document says was pruned.
    void (*audit)(const std::string& document, unsigned long userId);
};

constexpr PruningKind pruningKind(const char* tag, int mode, const char* startLine, const char* failureLine,
                                  const char* emptyLine, DanglingEntries (*entries)(FkMessageBase&),
                                  bool (*parses)(const std::string&),
                                  void (*audit)(const std::string&, unsigned long)) {
    return {snapshotProcedureFrame(tag), mode, startLine, failureLine, emptyLine, entries, parses, audit};
}

template <class Entry>
DanglingEntries entriesOf(FkMessageBase& request, const FkField& list, const FkField& admin, const FkField& item) {
    DanglingEntries found;
    if (auto* entries = request.getlistobject<Entry>(list, false); entries && !entries->empty()) {
        found = {entries->size(), entries->front().getint64(admin), entries->front().getint64(item)};
    }
    return found;
}

namespace J = EVGui::PruneVolReconDangleJobEntryFields;
namespace V = EVGui::PruneVolReconDangleVolEntryFields;

void auditPrunedJobs(const std::string& document, unsigned long userId) {
    EVGui::PruneVolReconDangleJobsResp response;
    response.unserialize(document);
    auto* jobs = response.getlistobject<EVGui::PruneVolReconDangleJobEntry>(
        EVGui::PruneVolReconDangleJobsRespFields::jobs, false);
    if (!jobs) return;
    for (const EVGui::PruneVolReconDangleJobEntry& job : *jobs) {
        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(static_cast<int>(Msg::DanglingJobsPruned), static_cast<int>(userId));
        for (auto [message, value] : {std::pair{Msg::PrunedJob, job.getint64(J::jobId)},
                                      std::pair{Msg::ReconciliationJob, job.getint64(J::adminJobId)}}) {
            EvMessageContainer parameter;
            parameter.SetMessageID(static_cast<int>(message), true);
            parameter << static_cast<long long>(value);
            audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        }
        audit.guiAudit(0);
    }
}

constexpr PruningKind kJobs = pruningKind(
    "onMsgPruneMagLibVolReconDangledJobsReq", 4,
    "Pruning Dangled Jobs - Jobs Count [%zd] Admin Job [%d] Job [%d] Mode [%d].",
    "Error in pruning Dangled Jobs - Jobs [%zd] Admin Job [%d] Job [%d].",
    "Possible error - pruning jobs - Jobs [%zd] Admin Job [%d] Job [%d].",
    [](FkMessageBase& request) {
        return entriesOf<EVGui::PruneVolReconDangleJobEntry>(request, EVGui::PruneVolReconDangleJobsReqFields::jobs,
                                                             J::adminJobId, J::jobId);
    },
    parsesAs<EVGui::PruneVolReconDangleJobsResp>, auditPrunedJobs);

constexpr PruningKind kVolumes = pruningKind(
    "onMsgPruneMagLibVolReconDangledVolsReq", 3,
    "Pruning Dangled Vols - Vols Count [%zd] Admin Job [%d] volId [%d] Mode [%d].",
    "Error in pruning Dangled Vols - Vols [%zd] Admin Job [%d] Vol [%d].",
    "Possible error - pruning Vols - Vols [%zd] Admin Job [%d] Vol [%d].",
    [](FkMessageBase& request) {
        return entriesOf<EVGui::PruneVolReconDangleVolEntry>(request, EVGui::PruneVolReconDangleVolsReqFields::volumes,
                                                             V::adminJobId, V::volumeId);
    },
    parsesAs<EVGui::PruneVolReconDangleVolsResp>, [](const std::string&, unsigned long) {});

long prune(TopologySnapshotsHandlers& manager, const PruningKind& kind, MessageInfo* info, std::string& xml,
           FkMessageBase& request) {
    return runXmlFrame(kind.frame, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = kind.frame.tag;
        if (!mayManageArraysOfHalvorn(manager, call, tag)) return -1;
        const DanglingEntries entries = kind.entries(request);
        if (entries.count == 0) {
            call.text = "The request names nothing to prune.";
            return kEmptyRequest;
        }
        const int admin = static_cast<int>(entries.adminJob), first = static_cast<int>(entries.first);
        EvDebug::DebugLvl(tag, 5, kind.startLine, entries.count, admin, first, kind.mode);
        SprocWrapper<MMGetMagLibVolReconResult, MMGetMagLibVolReconResult_t> procedure(tag, nullptr);
        procedure.getCursor()->setValues(0, admin, kind.mode, call.xml.c_str(), 0);
        call.xml.clear();
        if (procedure.getXMLFromCursor(call.xml, nullptr, false, true) != 0) {
            EvDebug::Error(tag, kind.failureLine, entries.count, admin, first);
            call.xml.clear();
            call.text = kDatabaseErrorText;
            return -1;
        }
        if (call.xml.empty()) {
            EvDebug::Error(tag, kind.emptyLine, entries.count, admin, first);
            return 0;
        }
        if (!kind.parses(call.xml)) return kXmlUnserializeFailed;
        kind.audit(call.xml, call.userId);
        return 0;
    });
}

}  // namespace

long TopologySnapshotsHandlers::onMsgPruneMagLibVolReconDangledJobsReq(MessageInfo* info, std::string& xml) {
    EVGui::PruneVolReconDangleJobsReq request;
    return prune(*this, kJobs, info, xml, request);
}

long TopologySnapshotsHandlers::onMsgPruneMagLibVolReconDangledVolsReq(MessageInfo* info, std::string& xml) {
    EVGui::PruneVolReconDangleVolsReq request;
    return prune(*this, kVolumes, info, xml, request);
}
