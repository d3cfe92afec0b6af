// The clients that may act as proxy for a client and application type: one
// candidate query on the client table whose condition the request chooses
// from the tables below, narrowed by the candidates' operating system where
// the client's is a filer's, and by what the caller may see.

#include "Db/Tbl/APP_AdvanceSettings.h"
#include "Db/Tbl/APP_Client.h"
#include "catalogue/AppType.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/db/DBtable.h"
#include "platform/db/SqlFormat.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/AgentTypeRows.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "virtualization/VirtualizationHandlers.h"

#include <strings.h>

#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr auto kGetProxyHost =
    XmlFrame::console("EvAppMgr::onMsgGetProxyHost")
        .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kErrorLines.withEncode("Error [%d] return from EVGui::GetProxyHostResp::serialize."));

// kReleaseFloor is the lowest releaseId accepted unless a type row replaces it. kSqlProxyRelease
// is a fixed floor that ignores the client's own release.
constexpr unsigned long long kReleaseFloor = 13, kSqlProxyRelease = 15;
// Compared with the operating system id that getSimOSType gives for the client, not with its
// family. A match sends the request down the filer branch before group mode or the type rows are
// looked at.
constexpr unsigned long kFilerOs = 16;
constexpr unsigned int kReadUncommitted = 4;
// Request kinds: at or above the client's release; the SQL Server proxies; the
// backup proxies, Unix ones included from release 16; the same at any release.
constexpr int kAtClientRelease = 1, kSqlProxies = 3, kBackupProxies = 5, kUnixBackupProxies = 6;
// A family value from getSimOSType that stands for a client group rather than an operating system.
// It shares a switch with the ClientApplicationList families, so it must stay distinct from them.
constexpr int kGroupFamily = 1;

// These strings are also bound as values against simOperatingSystem.type and compared exactly in
// osMatches, so the spelling and case of the three real names matter. "Any" is a marker that
// switches the operating system test off.
const char* const kAnyOs = "Any";
const char* const kWindows = "Windows";
const char* const kUnix = "Unix";
const char* const kNetware = "Netware";

// The tests a candidate row of APP_Client passes; each is a where-clause
// fragment on the row, with at most one value of the selection.
enum class Test {
    // Must stay first, with value 0: a Condition that lists fewer than four tests has its
    // remaining array elements zero-initialised, and whereOf stops at the first End.
    End,
    Platform2,
    Package713,
    Package713Or1136,
    UnixCapable,
    ReleaseSet15,
    ReleaseSet16,
    ReleaseFloor,
    AtClientRelease,
    ClientRelease,
    OsType,
    GroupOfType,
    HasType,
};

// The argument must be a string literal, because it is joined to its neighbours at compile time:
// "713, 1136" becomes IN (713, 1136), which accepts a client with either package. The subquery is
// tied to the outer row through APP_Client.id, so the fragment works only in a query on that
// table.
#define KZ_PACKAGE(list) \
    "EXISTS (SELECT 1 FROM simInstalledPackages S WHERE S.ClientId = APP_Client.id AND S.simPackageID IN (" list "))"

// Returns static text, so the pointer stays valid. A fragment that gains or loses a placeholder
// needs the matching change in the switch of whereOf, or later values would bind to the wrong
// tests.
const char* fragment(Test test) {
    switch (test) {
    case Test::Platform2:
        return "EXISTS (SELECT 1 FROM APP_Platform P WHERE P.clientId = APP_Client.id AND P.platformType = 2)";
    case Test::Package713: return KZ_PACKAGE("713");
    case Test::Package713Or1136: return KZ_PACKAGE("713, 1136");
    // Package 713 is enough alone; 1136 counts only with the Mono property set to '1' on its
    // unmodified row, or with an appliance type above 0. A client with just 1136 and neither
    // property fails here but passes Package713Or1136. The outer brackets keep the OR from
    // escaping into the surrounding AND chain.
    case Test::UnixCapable:
        return "(" KZ_PACKAGE("713") " OR (" KZ_PACKAGE("1136") " AND (EXISTS (SELECT 1 FROM APP_ClientProp CP "
               "WHERE CP.componentNameId = APP_Client.id AND CP.attrName = 'Mono Framework Installed' "
               "AND CP.modified = 0 AND CP.attrVal = '1') OR EXISTS (SELECT 1 FROM MMEntityProp M "
               "WHERE M.EntityId = APP_Client.id AND M.propertyName = 'BrankelApplianceType' AND M.intVal > 0))))";
    // Unlike ReleaseFloor, this goes through simAllOmbrelRel, so a client whose releaseId is not
    // listed in that table is left out even when the number is high enough.
    case Test::ReleaseSet15: return "APP_Client.releaseId IN (SELECT R.id FROM simAllOmbrelRel R WHERE R.id >= 15)";
    case Test::ReleaseSet16: return "APP_Client.releaseId IN (SELECT R.id FROM simAllOmbrelRel R WHERE R.id >= 16)";
    case Test::ReleaseFloor: return "APP_Client.releaseId >= %llu";
    // The database looks up the client's release itself, so this test needs no earlier
    // readClientRelease. If the client row does not exist the subquery yields NULL, the comparison
    // is not true, and no candidate passes.
    case Test::AtClientRelease:
        return "APP_Client.releaseId >= (SELECT C.releaseId FROM APP_Client C WHERE C.id = %llu)";
    case Test::ClientRelease: return "APP_Client.releaseId = %llu";
    // COLLATE BINARY makes the match case-sensitive, so 'unix' in the table would not satisfy
    // 'Unix'.
    case Test::OsType:
        return "APP_Client.simOperatingSystemId IN (SELECT O.id FROM simOperatingSystem O "
               "WHERE O.type = '%s' COLLATE BINARY)";
    // The bound value is an application type, not a group. The inner query finds the groups
    // holding that type, the next one the types in those groups, and a candidate passes if it has
    // an application of one of them. A type that belongs to no group therefore yields no
    // candidates.
    case Test::GroupOfType:
        return "EXISTS (SELECT 1 FROM App_Application A WHERE A.clientId = APP_Client.id AND A.appTypeId IN "
               "(SELECT G.appTypeId FROM APP_AppTypeGroupAssoc G WHERE G.appGroupId IN "
               "(SELECT T.appGroupId FROM APP_AppTypeGroupAssoc T WHERE T.appTypeId = %llu)))";
    case Test::HasType:
        return "EXISTS (SELECT 1 FROM App_Application A WHERE A.clientId = APP_Client.id AND A.appTypeId = %llu)";
    case Test::End: break;
    }
    return "";
}
#undef KZ_PACKAGE

struct Condition {
    // Tests are joined with AND in this order. Four is the limit; a full array has no End and the
    // loop in whereOf simply runs out.
    std::array<Test, 4> tests;
    // Read only by Test::HasType. It is kept apart from the requested type because the two can
    // differ: a request for OracleRac looks for clients that have Oracle.
    unsigned long hasType = 0;
};

constexpr Condition kFloorOsPlatform{{Test::ReleaseFloor, Test::OsType, Test::Platform2}};
constexpr Condition kFloorPlatform{{Test::ReleaseFloor, Test::Platform2}};
constexpr Condition kFloorGroupPlatform{{Test::ReleaseFloor, Test::GroupOfType, Test::Platform2}};
// Both Unix conditions ask for release 16 or later and platform type 2. They differ in how a
// client with package 1136 qualifies: here it must also pass the UnixCapable properties, while
// kAllUnixBackup takes the package alone.
constexpr Condition kUnixBackup{{Test::ReleaseSet16, Test::Platform2, Test::UnixCapable}};
constexpr Condition kAllUnixBackup{{Test::ReleaseSet16, Test::Package713Or1136, Test::Platform2}};

// What one request has worked out so far.
struct Selection {
    // 0 means the request names no client. Candidates are then chosen by application group alone,
    // and no operating system or release is looked up.
    unsigned long clientId = 0;
    unsigned long appType = 0;
    int kind = 0;
    // Points at one of the constants above, so it can be handed on without ownership concerns. It
    // stays "Any" when the client's family is a group, is unknown or could not be read.
    const char* osType = kAnyOs;
    // Used only by Test::ReleaseFloor. It keeps the fixed floor for filers, groups, requests
    // without a client and types that have no row in kTypeRows.
    unsigned long long releaseFloor = kReleaseFloor;
    unsigned long clientRelease = 0;
    // Set only for filers. It turns on the check in osMatches, which repeats the operating system
    // test candidate by candidate outside the SQL.
    bool osCheck = false;
    // The client's release that could not be read: the entity's status and text.
    int releaseStatus = 0;
    std::string releaseError;
};

// The virtual-server rows: the kind (0 any), the client's release, the
// console setting, the condition and its log line.
enum class Release { Any, AtMost14, AtLeast15, AtLeast16 };
// On and Off compare with unixProxySettingOn. Any leaves the setting out of the match.
enum class Setting { Any, Off, On };

struct VirtualServerRow {
    int kind;
    Release release;
    Setting setting;
    Condition condition;
    const char* line;
};

constexpr const char* kUnixProxies = "Including Unix proxies for VSA backup";
constexpr const char* kAllUnixProxies =
    "Console setting [bEnableUnixProxyForVMWare] is set. Including all Unix proxies for VSA backup";

// The first matching row wins, so specific kinds stand before the kind 0 rows. With the setting
// off, kind 5 and release 17 give kUnixBackup; kind 5 and release 15 fail both AtLeast16 rows and
// end at the last one; kind 5 and release 12 stop at AtMost14, which wants candidates of exactly
// release 12.
constexpr VirtualServerRow kVirtualServerRows[] = {
    {kAtClientRelease,
     Release::Any,
     Setting::Any,
     {{Test::AtClientRelease, Test::Package713, Test::Platform2}},
     nullptr},
    {kUnixBackupProxies, Release::Any, Setting::Off, kUnixBackup, kUnixProxies},
    {kUnixBackupProxies, Release::Any, Setting::On, kAllUnixBackup, kAllUnixProxies},
    {0, Release::AtMost14, Setting::Any, {{Test::ClientRelease, Test::Package713, Test::Platform2}}, nullptr},
    {kBackupProxies, Release::AtLeast16, Setting::Off, kUnixBackup, kUnixProxies},
    {kBackupProxies, Release::AtLeast16, Setting::On, kAllUnixBackup, kAllUnixProxies},
    {0, Release::AtLeast15, Setting::Any, {{Test::ReleaseSet15, Test::Package713, Test::Platform2}}, nullptr},
};

// The rows by application type of a client that is no filer and no group:
// the types, the kind (0 any), where the release floor comes from, the condition.
enum class Floor { Fixed, ClientRelease, SqlRelease };

struct TypeRow {
    // When set, this predicate decides the match and `type` is ignored; when null, `type` must
    // equal the requested type.
    bool (*types)(unsigned long type);
    unsigned long type;
    int kind;
    Floor floor;
    Condition condition;
};

// Order matters for SqlServerCurrent: the kSqlProxies row must come before the row for any kind,
// which would otherwise catch those requests too. The SQL proxy row has no OsType test, so its
// candidates may run a different operating system from the client.
constexpr TypeRow kTypeRows[] = {
    {AppTypeSet::proxyAtClientReleaseAgents, 0, 0, Floor::ClientRelease, kFloorOsPlatform},
    {nullptr,
     AppType::OracleRac,
     0,
     Floor::ClientRelease,
     {{Test::ReleaseFloor, Test::HasType, Test::Platform2, Test::OsType}, AppType::Oracle}},
    {nullptr,
     AppType::SqlServerCurrent,
     kSqlProxies,
     Floor::SqlRelease,
     {{Test::ReleaseFloor, Test::HasType, Test::Platform2}, AppType::SqlServerCurrent}},
    {nullptr, AppType::SqlServerCurrent, 0, Floor::ClientRelease, kFloorOsPlatform},
};

// The where clause of `condition`, its values bound.
struct WhereClause {
    std::string format;
    std::vector<SqlArg> args;
};

// Builds the format and its values in step, so the nth placeholder belongs to the nth value. For
// kFloorOsPlatform with floor 16 and "Windows" it gives three fragments and the values 16 and
// "Windows"; with "Any" it gives two fragments and just 16.
WhereClause whereOf(const Condition& condition, const Selection& selection) {
    WhereClause where;
    for (Test test : condition.tests) {
        if (test == Test::End) break;
        // "Any" asks nothing of the candidates' operating system.
        if (test == Test::OsType && strcasecmp(selection.osType, kAnyOs) == 0) continue;
        // Comes after the "Any" skip, so a dropped test leaves no stray AND, wherever it stood in
        // the list.
        if (!where.format.empty()) where.format += " AND ";
        where.format += fragment(test);
        switch (test) {
        case Test::ReleaseFloor: where.args.emplace_back(selection.releaseFloor); break;
        // The widening casts here and below make each number match the %llu in its fragment.
        case Test::AtClientRelease: where.args.emplace_back(static_cast<unsigned long long>(selection.clientId)); break;
        case Test::ClientRelease:
            where.args.emplace_back(static_cast<unsigned long long>(selection.clientRelease));
            break;
        case Test::OsType: where.args.emplace_back(selection.osType); break;
        case Test::GroupOfType: where.args.emplace_back(static_cast<unsigned long long>(selection.appType)); break;
        case Test::HasType: where.args.emplace_back(static_cast<unsigned long long>(condition.hasType)); break;
        // The remaining tests have no placeholder, so they must add no value.
        default: break;
        }
    }
    return where;
}

// A client that does not exist has release 0; one that cannot be read fails the request.
void readClientRelease(Selection& selection) {
    KZClient client(selection.clientId);
    // The release is written straight into the selection. Any other status is only recorded here;
    // the callers go on to pick a condition, and selectProxies checks releaseStatus before it uses
    // that choice.
    const int status = client.getReleaseId(selection.clientRelease);
    if (status == kEntityOk || status == kEntityNotFound) return;
    selection.releaseStatus = status;
    selection.releaseError = client.getErrorString(status);
}

// The console setting that lets every Unix client with the agent package serve VMware.
bool unixProxySettingOn() {
    APP_AdvanceSettings settings(nullptr);
    settings.setWhere("keyName = '%s' AND enabled = 1 AND relativePath = '%s'", "bEnableUnixProxyForVMWare",
                      "OstrandDB.Console");
    settings.setTop(1);
    // No enabled row and a failed read both count as the setting being off, so a failure here
    // narrows the choice of proxies rather than failing the request.
    if (getNextRow(&settings, nullptr, 0, 0) != 0) return false;
    const char* value = settings.getDataPtr()->value;
    // Only the word "true", in any case, turns the setting on; a null value or "1" leaves it off.
    return value && strcasecmp(value, "true") == 0;
}

bool releaseMatches(Release wanted, unsigned long release) {
    switch (wanted) {
    case Release::AtMost14: return release <= 14;
    case Release::AtLeast15: return release >= 15;
    case Release::AtLeast16: return release >= 16;
    case Release::Any: break;
    }
    return true;
}

// Walks kVirtualServerRows and returns a reference into that static table, so the result outlives
// the call. Neither osType nor osCheck is touched on this path, so virtual-server candidates are
// not filtered by operating system.
const Condition& virtualServerCondition(XmlCall& call, Selection& selection) {
    call.event.DebugLvl(call.frame.tag, 10, "Selecting Proxy for VS JOV based on version appType [%lu]",
                        selection.appType);
    const bool settingOn = unixProxySettingOn();
    bool releaseRead = false;
    for (const VirtualServerRow& row : kVirtualServerRows) {
        if (row.kind != 0 && row.kind != selection.kind) continue;
        if (row.setting != Setting::Any && (row.setting == Setting::On) != settingOn) continue;
        if (row.release != Release::Any) {
            // The release is read only once a row that depends on it is reached, and then once for
            // the whole walk. Kinds 1 and 6 match earlier rows, so for them an unreadable release
            // cannot fail the request.
            if (!releaseRead) readClientRelease(selection);
            releaseRead = true;
            if (!releaseMatches(row.release, selection.clientRelease)) continue;
        }
        if (row.line) call.event.DebugLvl(call.frame.tag, 10, "%s", row.line);
        return row.condition;
    }
    // The two kind 0 rows cover releases up to 14 and from 15 on, so one of them matches whatever
    // the others do. Keep that pair complete when changing the table, or requests would fall
    // through to the last condition here without its release check.
    return kVirtualServerRows[std::size(kVirtualServerRows) - 1].condition;
}

// Logged only: the group of the file-system agent of the client's family.
void logFileSystemGroup(XmlCall& call, unsigned long fileSystemType) {
    std::optional<unsigned long> stored;
    AgentTypeRows::groupOf(fileSystemType, stored, nullptr);
    // A type with no stored group is logged as group 0.
    const unsigned long group = stored.value_or(0);
    call.event.DebugLvl(call.frame.tag, 3, "Using application group [%lu] for finding the eligible proxies", group);
}

// Works out the client's operating system first, then picks a condition in the order filer, group,
// type row, default. The condition and the selection go together: osType, osCheck and releaseFloor
// set here are what whereOf and osMatches read later.
const Condition& clientCondition(XmlCall& call, Selection& selection) {
    unsigned long osId = 0;
    std::string name, release, type;
    int family = 0;
    bool groupMode = false;
    // A failed lookup is logged but does not end the request. osType stays "Any" and group mode
    // stays off, so an OsType test in the chosen condition is dropped.
    if (int rc = ClientApplicationList::getSimOSType(selection.clientId, osId, name, release, type, family, nullptr)) {
        call.event.Error(call.frame.tag, "Error [%d] returned from getSimOSType for client [%lu].", rc,
                         selection.clientId);
    } else {
        call.event.DebugLvl(call.frame.tag, 3, "Got OS Type[%d] for client[%lu].", family, selection.clientId);
        // Replaces the family before the switch, so such a client gets Unix proxies whatever
        // family was reported, and a group is not treated as one.
        if (selection.appType == AppType::SapHana) {
            family = ClientApplicationList::kUnixFamily;
            call.event.DebugLvl(call.frame.tag, 3, "Using OS Type[%d] for SAP HANA client[%lu].", family,
                                selection.clientId);
        }
        switch (family) {
        case ClientApplicationList::kWindowsFamily:
            selection.osType = kWindows;
            logFileSystemGroup(call, AppType::WindowsXpFileSystem32);
            break;
        case ClientApplicationList::kUnixFamily:
            selection.osType = kUnix;
            logFileSystemGroup(call, AppType::LinuxFileSystem);
            break;
        case ClientApplicationList::kNetwareFamily:
            selection.osType = kNetware;
            logFileSystemGroup(call, AppType::NetwareFileSystem);
            break;
        case kGroupFamily: groupMode = true; break;
        default:
            call.event.Error(call.frame.tag, "Unknown OS family[%d] returned for client[%lu].", family,
                             selection.clientId);
        }
        call.event.DebugLvl(call.frame.tag, 3, "Using OS type [%s] group mode [%d] for client [%lu].", selection.osType,
                            groupMode ? 1 : 0, selection.clientId);
    }
    // The filer test precedes the group test and the type rows, so a filer keeps the fixed floor
    // of 13 and its release is not read.
    if (osId == kFilerOs) {
        selection.osCheck = true;
        call.event.DebugLvl(call.frame.tag, 3, "Using appType [%lu]", selection.appType);
        // The agent type overrides the osType derived from the filer's family, since it is the
        // agent that decides where a proxy can run. The Unix list is asked first and wins if a
        // type is in both.
        if (AppTypeSet::proxyOnUnixAgents(selection.appType)) {
            selection.osType = kUnix;
            return kFloorOsPlatform;
        }
        if (AppTypeSet::proxyOnWindowsAgents(selection.appType)) {
            selection.osType = kWindows;
            return kFloorOsPlatform;
        }
        // This condition has no OsType test, but osCheck is set, so osMatches still filters the
        // rows by the osType found from the family, unless that is "Any".
        return kFloorPlatform;
    }
    if (groupMode) {
        call.event.DebugLvl(call.frame.tag, 3, "Using appType [%lu]", selection.appType);
        return kFloorGroupPlatform;
    }
    for (const TypeRow& row : kTypeRows) {
        if (row.types ? !row.types(selection.appType) : row.type != selection.appType) continue;
        if (row.kind != 0 && row.kind != selection.kind) continue;
        // Read even for the SqlRelease floor, so an unreadable release fails those requests too.
        // For a client that does not exist the ClientRelease floor becomes 0, which sets no real
        // lower bound.
        readClientRelease(selection);
        selection.releaseFloor = row.floor == Floor::SqlRelease ? kSqlProxyRelease : selection.clientRelease;
        return row.condition;
    }
    // Types without a row use the fixed floor of 13 together with the client's operating system.
    return kFloorOsPlatform;
}

const Condition& chooseCondition(XmlCall& call, Selection& selection) {
    if (selection.clientId == 0) {
        call.event.DebugLvl(call.frame.tag, 3, "Using appType [%lu]", selection.appType);
        return kFloorGroupPlatform;
    }
    // Tested before clientCondition, so a virtual-server request skips the filer and group
    // handling altogether.
    if (selection.appType == AppType::VirtualServer) return virtualServerCondition(call, selection);
    return clientCondition(call, selection);
}

// Whether the candidate runs the operating system the selection asks for.
bool osMatches(XmlCall& call, const Selection& selection, unsigned long candidate) {
    if (selection.clientId == 0 || !selection.osCheck || strcasecmp(selection.osType, kAnyOs) == 0) return true;
    call.event.DebugLvl(call.frame.tag, 6, "Checking OS type for BZ [%d]", static_cast<int>(candidate));
    // type starts as "Any" so that a lookup that leaves it unchanged rejects the candidate: a
    // selection of "Any" has already returned above, so the final comparison cannot succeed.
    std::string type = kAnyOs, subType = kAnyOs, release, processor;
    unsigned long osId = 0;
    KZSimOperatingSystem(nullptr).GetSIMOperatingSystemInfoByClientId(candidate, type, subType, release, processor,
                                                                      osId);
    call.event.DebugLvl(call.frame.tag, 3, "Got OS Id [%d] OS type [%s] OS sub type [%s] for client [%d]",
                        static_cast<int>(osId), type.c_str(), subType.c_str(), static_cast<int>(candidate));
    return type == selection.osType;
}

// A read that failed: its code and text, and no proxies.
long databaseFailed(XmlCall& call, EVGui::GetProxyHostResp& response, int rc, const std::string& text) {
    call.event.Error(call.frame.tag, "Error [%d] return from onMsgGetProxyHost", rc);
    auto* error = response.getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::GetProxyHostRespFields::error);
    error->setint64(EVGui::ErrorInfoFields::errorCode, rc);
    error->setstring(EVGui::ErrorInfoFields::errorString, text);
    return call.respond(response);
}

long selectProxies(XmlCall& call, const EVGui::GetProxyHostReq& request) {
    namespace Q = EVGui::GetProxyHostReqFields;
    Selection selection;
    selection.appType = static_cast<unsigned long>(request.getint64(Q::appTypeId));
    selection.clientId = static_cast<unsigned long>(request.getint64(Q::clientId));
    // The kind is narrowed to 32 bits. A value matching none of the known kinds is not refused; it
    // just uses the rows whose kind is 0.
    selection.kind = static_cast<int32_t>(request.getint64(Q::requestKind));

    const Condition& condition = chooseCondition(call, selection);
    EVGui::GetProxyHostResp response;
    // Must come before the query is built: the condition may have been picked from a release that
    // was never read, and its result would look like a valid list.
    if (selection.releaseStatus != 0)
        return databaseFailed(call, response, selection.releaseStatus, selection.releaseError);
    const WhereClause where = whereOf(condition, selection);
    APP_Client candidates(nullptr);
    candidates.setIsolationType(kReadUncommitted);
    candidates.setWhereArgs(where.format.c_str(), where.args.data(), where.args.size());
    call.event.DebugLvl(call.frame.tag, 10, "Using where clause [%s]", candidates.getWhereClause().c_str());

    EvVisibilityCheck visibility(static_cast<long long>(call.info->requestValue()));
    std::vector<EVGui::IdName> proxies;
    int rc = 0;
    // 0 means a row was fetched; any other code ends the loop and is judged below it.
    while ((rc = getNextRow(&candidates, nullptr, 0, 0)) == 0) {
        const APP_Client_t& row = *candidates.getDataPtr();
        const unsigned long id = static_cast<unsigned long>(row.id);
        call.event.DebugLvl(call.frame.tag, 6, "Got BZ [%d] [%s]", row.id, row.name);
        // The operating system check runs before the visibility check, so a candidate of the wrong
        // system costs no permission lookup.
        if (!osMatches(call, selection, id)) continue;
        if (!visibility.canSeeClient(call.userId, id)) {
            call.event.DebugLvl(call.frame.tag, 8, "User [%ld] Cannot see clientId [%u]",
                                static_cast<long>(call.userId), static_cast<unsigned>(id));
            continue;
        }
        EVGui::IdName& proxy = proxies.emplace_back();
        proxy.setint64(EVGui::IdNameFields::id, row.id);
        proxy.setstring(EVGui::IdNameFields::name, row.name);
    }

    // 100 is the normal end of the rows, including when there were none, so an empty list is a
    // success. Any other code discards the proxies gathered so far, so the caller does not mistake
    // a partial list for a full one.
    if (rc != 100) return databaseFailed(call, response, rc, candidates.getErrorStr(rc));
    // Success also carries an error object, with code 0, so the caller can test errorCode in both
    // cases.
    response.getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::GetProxyHostRespFields::error)
        ->setint64(EVGui::ErrorInfoFields::errorCode, 0);
    response.setlistobject(EVGui::GetProxyHostRespFields::proxies, proxies);
    return call.respond(response);
}

}  // namespace

// The request is declared out here because the frame receives its address and the lambda reads the
// same object. The return value is 0 even when a read failed; that failure is reported through
// errorCode in the response.
long VirtualizationHandlers::onMsgGetProxyHost(MessageInfo* info, std::string& xml) {
    EVGui::GetProxyHostReq request;
    runXmlFrame(kGetProxyHost, info, xml, &request, [&](XmlCall& call) { return selectProxies(call, request); });
    return 0;
}
