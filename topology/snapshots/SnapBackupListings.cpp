// The listings of one snap backup: the volumes it covered, its snapshots and
// the snapshots created while it ran. Each hands the request text and the
// caller's user number to its procedure and answers the document the
// procedure produces, checked against the response class; the procedures
// list only what that user may see.

#include "Db/Proc/MM_SMGetSnapShotsForBackupSet.h"
#include "Db/Proc/MM_SMGetSnapsOfSnapBackup.h"
#include "Db/Proc/MM_SMGetVolumesOfSnapBackup.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"
#include "topology/snapshots/SnapshotProcedureFrames.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <string>

namespace {

// Runs the listing's procedure for the user; its document (with the 1.0
// declaration, empty when it gave none) into `xml`: 0, or the wrapper's -1.
using ListingRun = int (*)(const char* tag, const std::string& request, unsigned long userId, std::string& xml);

template <class P, class Row, class... More>
int runListing(const char* tag, const std::string& request, unsigned long userId, std::string& xml, More... more) {
    SprocWrapper<P, Row> procedure(tag, nullptr);
    procedure.getCursor()->setValues(request.c_str(), static_cast<int>(userId), more...);
    return procedure.getXMLFromCursor(xml, nullptr, false, true);
}

struct SnapBackupListing {
    XmlFrame frame;
    ListingRun run;
    bool (*parses)(const std::string& document);
    const char* failureLine;
    const char* emptyLine;
};

constexpr SnapBackupListing snapBackupListing(const char* tag, ListingRun run, bool (*parses)(const std::string&),
                                              const char* failureLine, const char* emptyLine) {
    return {snapshotProcedureFrame(tag), run, parses, failureLine, emptyLine};
}

constexpr SnapBackupListing kVolumes = snapBackupListing(
    "onMsgGetVolumesOfSnapBackupReq",
    [](const char* tag, const std::string& request, unsigned long user, std::string& xml) {
        return runListing<MM_SMGetVolumesOfSnapBackup, MM_SMGetVolumesOfSnapBackup_t>(tag, request, user, xml);
    },
    parsesAs<EVGui::GetVolumesOfSnapBackupResponse>, "Error in processing the GetVolumesOfSnapBackup",
    "Possible error calling GetVolumesOfSnapBackupReq. Return string is empty");

constexpr SnapBackupListing kSnaps = snapBackupListing(
    "onMsgGetSnapsOfSnapBackupReq",
    [](const char* tag, const std::string& request, unsigned long user, std::string& xml) {
        return runListing<MM_SMGetSnapsOfSnapBackup, MM_SMGetSnapsOfSnapBackup_t>(tag, request, user, xml);
    },
    parsesAs<EVGui::GetSnapsOfSnapBackupResponse>, "Error in processing the GetSnapsOfSnapBackup",
    "Possible error calling GetSnapsOfSnapBackupReq. Return string is empty");

constexpr SnapBackupListing kSnapsCreated = snapBackupListing(
    "long int EvAppMgr::onMsgGetSnapsCreatedDuringSnapBackupReq(MessageInfo*, std::string&)",
    [](const char* tag, const std::string& request, unsigned long user, std::string& xml) {
        return runListing<MM_SMGetSnapShotsForBackupSet, MM_SMGetSnapShotsForBackupSet_t>(tag, request, user, xml, 0);
    },
    parsesAs<EVGui::GetSnapsCreatedDuringSnapBackupResponse>, "Error in processing the GetSnapShotsForBackupSet",
    "Possible error calling GetSnapShotsForBackupSet. Return string is empty");

long serveListing(const SnapBackupListing& listing, MessageInfo* info, std::string& xml) {
    return runXmlFrame(listing.frame, info, xml, nullptr, [&](XmlCall& call) -> long {
        const std::string request = std::move(call.xml);
        call.xml.clear();
        if (int rc = listing.run(listing.frame.tag, request, call.userId, call.xml)) {
            EvDebug::DebugLvl(listing.frame.tag, 5, "%s", listing.failureLine);
            call.xml.clear();
            call.text = kDatabaseErrorText;
            return rc;
        }
        if (call.xml.empty()) {
            EvDebug::DebugLvl(listing.frame.tag, 5, "%s", listing.emptyLine);
            return 0;
        }
        return listing.parses(call.xml) ? 0 : kXmlUnserializeFailed;
    });
}

}  // namespace

long TopologySnapshotsHandlers::onMsgGetVolumesOfSnapBackupReq(MessageInfo* info, std::string& xml) {
    return serveListing(kVolumes, info, xml);
}

long TopologySnapshotsHandlers::onMsgGetSnapsOfSnapBackupReq(MessageInfo* info, std::string& xml) {
    return serveListing(kSnaps, info, xml);
}

long TopologySnapshotsHandlers::onMsgGetSnapsCreatedDuringSnapBackupReq(MessageInfo* info, std::string& xml) {
    return serveListing(kSnapsCreated, info, xml);
}
