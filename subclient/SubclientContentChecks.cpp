/*
 * Vets a subclient's new content against the paths that other subclients already hold, and answers
 * a few look-ups around it. The NAS check puts paths into one form and compares them pairwise, and
 * the file server's ability to filter or a registry value decides whether an overlap passes. The
 * policy check looks for equal paths only. Both act on create and update of their own agent type
 * and let any other request through at once. The caller's transaction is handed to each database
 * look-up, and a refusal comes back as an error text or a message id.
 */
#include "subclient/SubclientContentChecks.h"

#include "Db/Tbl/APP_AdvanceSettings.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/TM_Task.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/media/KZMMNDMPHostInfo.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZPlatformInfo.h"
#include "subclient/SubclientLists.h"

#include <strings.h>

namespace {

constexpr uint32_t kOperationCreate = 1, kOperationUpdate = 3;
// A bit to test in host.ints[1], not a value to compare with: 6 has it, 4 does not.
constexpr int kNdmpCanFilter = 2;
constexpr int kWindowsPolicy = 2;
// Result codes of getOneRow. The first two both mean that a row was read, the last that the query
// ran and matched nothing; other codes are handled as database errors.
constexpr int kRowFound = 0, kMoreRows = 1004, kNoRow = 100;

// Only the first letter counts, so "Y" and "yes" are alike. An empty value is neither yes nor no,
// which lets callers tell "not set" from a refusal.
bool startsWithYes(const std::string& value) { return !value.empty() && (value[0] == 'Y' || value[0] == 'y'); }
bool startsWithNo(const std::string& value) { return !value.empty() && (value[0] == 'N' || value[0] == 'n'); }

std::string registryValue(const char* name) {
    std::string value;
    KZPlatformInfo().getString("Rarazize", name, value);
    return value;
}

// A path with a '/' at both ends, so that parents compare as prefixes.
std::string normalised(const std::string& path) {
    std::string out = path;
    // The empty test comes first because front() on an empty string is undefined. After this line
    // there is at least one character, so back() below is valid. "vol/a" becomes "/vol/a/" and ""
    // becomes "/".
    if (out.empty() || out.front() != '/') out.insert(out.begin(), '/');
    if (out.back() != '/') out.push_back('/');
    return out;
}

// Meant for normalised paths: the closing '/' keeps "/vol/a/" from matching "/vol/ab/". Equal
// paths give false, so callers test equality separately.
bool properPrefix(const std::string& shorter, const std::string& longer) {
    return shorter.size() < longer.size() && longer.compare(0, shorter.size(), shorter) == 0;
}

// Whether the Halvorn's advanced setting asks for the check; false also
// when it is not set.
bool advancedSettingOn(EvEvent& event, const char* tag, DBtran* tran) {
    const bool on = consoleAdvancedSetting("bEnableNasMinProps", tran);
    event.Debug(tag, "bEnableNasMinProps set to %s in Halvorn advanced settings.", on ? "true" : "false");
    return on;
}

// What an overlap of a new path with another subclient's stored path ends
// in: allowed (logged) or refused with the reason.
bool overlapAllowed(EvEvent& event, const char* tag, const char* relation, bool canFilter, const std::string& path,
                    const std::string& subclient, const std::string& stored, std::string& errorText) {
    if (canFilter) {
        event.Debug(tag,
                    "New subclient path:[%s] is a %s path of subclient:[%s] content:[%s]. This child path will be "
                    "filtered when backing up the parent to tape.",
                    path.c_str(), relation, subclient.c_str(), stored.c_str());
        return true;
    }
    // Read at each overlap the host cannot filter, and only then; an empty or any other value than
    // a yes refuses.
    if (startsWithYes(registryValue("sAllowNasOverlappingContent"))) {
        event.Debug(tag,
                    "New subclient path:[%s] is a %s path of subclient:[%s] content:[%s]. Overlapping content "
                    "allowed via reg setting sAllowOverlappingContent.",
                    path.c_str(), relation, subclient.c_str(), stored.c_str());
        return true;
    }
    // These are the arguments of the message rendered next, so they must be streamed before
    // evPrintf and in this order.
    event << path.c_str() << subclient.c_str() << stored.c_str();
    errorText = event.evPrintf(Msg::PathOverlapsContentWithoutFiltering);
    event.Error(tag,
                "Unable to add new subclient content. Filtering is not supported and new subclient path:[%s] is a %s "
                "path of subclient:[%s] content:[%s]",
                path.c_str(), relation, subclient.c_str(), stored.c_str());
    return false;
}

}  // namespace

// Compares each stored line of the other subclients with each new line and stops at the first
// refusal, so errorText names one conflict even when there are more.
bool ValidateNasSubclientContent(uint32_t appType, uint32_t operation, uint32_t clientId, uint32_t backupSetId,
                                 uint32_t subclientId, const BackupContent& content, DBtran* tran,
                                 std::string& errorText) {
    constexpr const char* kTag = "ValidateSubclientContent";
    if (appType != AppType::Nas || (operation != kOperationCreate && operation != kOperationUpdate)) return true;
    EvEvent event;
    bool on = advancedSettingOn(event, kTag, tran);
    bool forcedOff = false;
    const std::string validate = registryValue("sValidateNasContent");
    // An empty registry value leaves the advanced setting in charge. A yes turns the check on, and
    // a no wins over both. "true" and "false" are matched as whole words in lower case, so "True"
    // changes nothing.
    if (!validate.empty()) {
        if (startsWithYes(validate) || validate == "true") on = true;
        if (startsWithNo(validate) || validate == "false") forcedOff = true;
        event.Debug(kTag, "sValidateNasContent set to %s in Rarazize registy.", validate.c_str());
    }
    if (forcedOff || !on) return true;
    event.Debug(kTag, "Using NAS overlapping content validation.");

    // Cleared only once the check is known to be on; the earlier returns leave the caller's text
    // as it was.
    errorText.clear();
    // One line of one character, such as "/", is taken as the default subclient's content and
    // passes before any subclient is read. The size test also guards the access to begin().
    if (content.size() == 1 && (*content.begin())->size() == 1) {
        event.Debug(kTag, "NAS overlapping content validation not required for default subclient.");
        return true;
    }
    std::list<unsigned long> ids;
    std::list<std::string> names;
    // An empty list is handled like a failed read: the content is refused rather than passed with
    // nothing compared.
    if (ClientApplicationList::getSubclientList(ids, names, appType, backupSetId, tran, 1) != 0 || ids.empty()) {
        errorText = "Unable to get list of subclients for backupset to validate for overlapping subclient content.";
        event.Error(kTag,
                    "Unable to get list of subclients for backupset:[%lu] to validate for overlapping subclient "
                    "content.",
                    static_cast<unsigned long>(backupSetId));
        return false;
    }
    // A host whose record cannot be read is taken as one that cannot filter:
    // overlapping content would otherwise pass unchecked.
    MMNDMPHostInfoMsg host;
    // The bit is tested only after a successful read. The answer is fetched once and serves all
    // overlaps below.
    const bool canFilter =
        KZMMNDMPHostInfo(1).getNDMPHostInfoByClientIdAndOSType(static_cast<int>(clientId), 0, host, tran) == 0 &&
        (host.ints[1] & kNdmpCanFilter) != 0;

    auto name = names.begin();
    // names runs parallel to ids, the nth name belonging to the nth id. Both advance in the loop
    // header so that the continue below cannot put them out of step.
    for (auto id = ids.begin(); id != ids.end(); ++id, ++name) {
        // On an update the subclient's own stored paths are no conflict.
        if (*id == subclientId) continue;
        NASFsSubclientConfiguration other(*id);
        BackupContent stored;
        // One subclient whose content cannot be read refuses the whole request, since an overlap
        // with it would go unseen.
        if (other.getFiles(stored, tran) != 0) {
            errorText =
                "Unable to add new subclient content. Could not get content from other subclient to validate "
                "for overlapping subclient content.";
            event.Error(kTag, "%s", errorText.c_str());
            return false;
        }
        for (const std::string* storedLine : stored) {
            // A stored "/" would be a proper prefix of every longer path and turn each new line
            // into its child, so such lines take no part.
            if (storedLine->size() <= 1) continue;
            const std::string storedPath = normalised(*storedLine);
            for (const std::string* newLine : content) {
                const std::string newPath = normalised(*newLine);
                // An equal path is refused outright; neither filtering nor the registry value is
                // consulted for it.
                if (newPath == storedPath) {
                    event << newLine->c_str() << name->c_str();
                    errorText = event.evPrintf(Msg::PathIsContentOfSubclient);
                    event.Error(kTag,
                                "Unable to add new subclient content. New content path:[%s] is already in "
                                "subclient:[%s]",
                                newLine->c_str(), name->c_str());
                    return false;
                }
                // The relation is that of the new path to the stored one. New "/vol/a/" against
                // stored "/vol/a/b/" is a parent, the reverse a child, and "/vol/ab/" against
                // "/vol/a/" is neither and passes.
                const char* relation = properPrefix(newPath, storedPath)   ? "parent"
                                       : properPrefix(storedPath, newPath) ? "child"
                                                                           : nullptr;
                // An allowed overlap does not end the search, as a later pair may still be equal
                // or refused.
                if (relation &&
                    !overlapAllowed(event, kTag, relation, canFilter, *newLine, *name, *storedLine, errorText))
                    return false;
            }
        }
    }
    return true;
}

// The pointer returned points into `content` and is valid only while the caller's list lives. Only
// ignoreCase == 1 ignores case; other values compare exactly.
const SubclientContentInfo* FindInAvailableContent(unsigned long subclientId, const std::string& path,
                                                   const std::list<SubclientContentInfo>& content, int ignoreCase) {
    for (const SubclientContentInfo& entry : content) {
        const bool same = ignoreCase == 1 ? strcasecmp(entry.path.c_str(), path.c_str()) == 0 : entry.path == path;
        if (same && static_cast<unsigned long>(entry.subclientId) != subclientId && entry.marker == 0) return &entry;
    }
    return nullptr;
}

// Unlike the NAS check, a parent or child of another subclient's path passes here; only the same
// path collides.
uint32_t validateFSSubclinetContent(uint32_t appType, uint32_t operation, uint32_t policyId, uint32_t subclientId,
                                    const BackupContent* content, DBtran* tran) {
    constexpr const char* kTag = "validateFSSubclinetContent";
    if (appType != AppType::SubclientPolicy || (operation != kOperationCreate && operation != kOperationUpdate))
        return 0;
    EvEvent event;
    int agentKind = 0;
    SubclientPolicy(policyId).getSubclientPolicyjOVType(agentKind, tran);
    // agentKind starts at 0, and a 0 after the call is what counts as a failed read. Without the
    // kind it would be unknown whether case matters in the look-up below.
    if (agentKind == 0) {
        event.Error(kTag, "Unable to get JOV type from subclient policy");
        return Msg::GUIMSG_GENERIC_FAILURE;
    }
    if (!content) {
        event.Error(kTag, "No content provided for validation");
        return Msg::GUIMSG_GENERIC_FAILURE;
    }
    std::list<SubclientContentInfo> available;
    BackupsetContent().getContent(policyId, static_cast<KZ_FILTERS_TYPES>(1), available, tran);
    for (const std::string* line : *content) {
        if (line->empty()) {
            event.DebugLvl(kTag, 10, "[%s] is empty, continuing with next content.", line->c_str());
            continue;
        }
        // The literal is two backslashes. A UNC line is looked up with UNC-NT_ in their place, so
        // \\server\share is compared as UNC-NT_server\share.
        const std::string path = line->compare(0, 2, "\\\\") == 0 ? ReplaceString(*line, "\\\\", "UNC-NT_") : *line;
        if (const SubclientContentInfo* taken =
                FindInAvailableContent(subclientId, path, available, agentKind == kWindowsPolicy ? 1 : 0)) {
            event.Error(kTag, "Error: content [%s] is available in another subClient [%lu].", taken->path.c_str(),
                        static_cast<unsigned long>(taken->subclientId));
            return Msg::ContentOfAnotherPolicySubclient;
        }
    }
    return 0;
}

bool IsSubClientCoveredBySchedule(unsigned long subclientId, bool& covered, DBtran* tran) {
    constexpr const char* kTag = "IsSubClientCoverdBySchedule";
    // Set before the first read, so that a failure cannot leave an old true behind.
    covered = false;
    APP_Application application(tran);
    application.setWhere("id = %lu", subclientId);
    // Here a missing row is a failure, unlike below, because the row's client and backup set feed
    // the second query.
    if (int rc = getOneRow(&application, false, -1, 0); rc != kRowFound && rc != kMoreRows) {
        EvDebug::Error(kTag, "cannot find record for id = [%d] in application table, error[%s]",
                       static_cast<int>(subclientId), application.getErrorStr(rc).c_str());
        return false;
    }
    TM_Task task(tran);
    // Only tasks tied to the whole backup set count (subclientId=0), and default tasks are left
    // out. NOLOCK reads the associations without waiting for locks, so uncommitted rows can be
    // seen.
    task.setWhere(
        " defaultTask <> 1 AND taskId in (SELECT taskId FROM TM_AssocEntity WITH(NOLOCK) WHERE "
        "subclientId=0 AND clientId=%d and backupsetId=%d)",
        static_cast<int>(application.getDataPtr()->clientId), static_cast<int>(application.getDataPtr()->backupSet));
    const int rc = getOneRow(&task, false, -1, 0);
    if (rc == kRowFound || rc == kMoreRows) {
        covered = true;
        return true;
    }
    // No matching task is a valid answer: the call succeeds and covered stays false.
    if (rc == kNoRow) return true;
    EvDebug::Error(kTag, "error reading SchedBackupTask table, error[%s]", task.getErrorStr(rc).c_str());
    return false;
}

void findFilter(const BackupContent& content, const std::string& prefix, std::string& line) {
    line.clear();
    for (const std::string* entry : content)
        if (entry->compare(0, prefix.size(), prefix) == 0) {
            line = *entry;
            return;
        }
}

bool consoleAdvancedSetting(const char* keyName, DBtran* tran) {
    APP_AdvanceSettings setting(tran);
    setting.setWhere(
        "keyName = '%s' AND relativePath = 'OstrandDB.Console' AND type = 'BOOLEAN' AND enabled = 1 AND deleted = 0 "
        "AND entityType = 3 AND entityId = 2",
        keyName);
    // Any other code, a database error included, reads as off; the caller cannot tell it from a
    // setting that is absent.
    if (getOneRow(&setting, false, -1, 0) != kRowFound) return false;
    const char* value = setting.getDataPtr()->value;
    // Only the word "true", in any case, turns it on; "1" or "yes" reads as off. The pointer
    // belongs to `setting` and is used while that lives.
    return value && strcasecmp(value, "true") == 0;
}
