// Native bodies of the snap-backup listings, over the snapshot tables
// (SMVolume, SMSnap, SMVolSnapMap). Each takes the console's request (its
// jobId, the snap backup) and the user, and answers its response document
// with what the user may see: a volume whose client is in the user's view
// (a volume of no client is seen where the Halvorn is), a snapshot one of
// whose volumes is seen (one without volumes where the Halvorn is). A
// request naming no job answers the empty text; one that is no request
// fails (9400); rights that cannot be read fail the call.
//   MM_SMGetVolumesOfSnapBackup    ?1 request, ?2 user: the job's volumes
//   MM_SMGetSnapsOfSnapBackup      ?1 request, ?2 user: the snapshots of the
//       job's volumes
//   MM_SMGetSnapShotsForBackupSet  ?1 request, ?2 user, ?3 0: the snapshots
//       the job created

#include "msg/EVGui.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kNotARequest = 9400;

// Whether the user sees client `clientId`, read once per client.
class ClientView {
public:
    explicit ClientView(long long userId) : m_facts(nullptr, userId) {}

    long sees(long long clientId, bool* seen, std::string* error) {
        if (auto known = m_seen.find(clientId); known != m_seen.end()) return *seen = known->second, 0;
        EvCapabilitySet held;
        if (long rc = evCapabilitiesOfNode(m_facts, {0, clientId}, &held, error)) return rc;
        return *seen = m_seen[clientId] = held.visible, 0;
    }

private:
    EvCallerFacts m_facts;
    std::map<long long, bool> m_seen;
};

// The job of the request text, 0 for none; false when it is no request.
template <class Request>
bool jobOf(ProcedureCall& call, const FkField& field, long long* job) {
    Request request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) return false;
    *job = request.getint64(field);
    return true;
}

// Reads `sql` over the job and answers the response of the rows a visible
// client (the last column) has; `add` turns a row into the response's entry.
template <class Request, class Response, class Entry>
int answerListing(ProcedureCall& call, const FkField& jobField, const FkField& listField, const std::string& sql,
                  void (*fill)(Entry& entry, const DbRow& row), const char* procedure, std::string* error) {
    long long job = 0;
    if (!jobOf<Request>(call, jobField, &job)) {
        *error = std::string(procedure) + ": the request cannot be read";
        return kNotARequest;
    }
    if (job == 0) {
        call.result = {{DbValue(std::string())}};
        return 0;
    }
    std::vector<DbRow> rows;
    if (int status = call.query(sql, {DbValue(job)}, &rows)) return *error = call.error(), status;
    ClientView view(call.args().size() > 1 ? call.args()[1].asInt64() : 0);
    std::vector<Entry> entries;
    long long last = -1;
    for (const DbRow& row : rows) {
        bool seen = false;
        if (long rc = view.sees(row.back().asInt64(), &seen, error)) return static_cast<int>(rc);
        if (!seen || row[0].asInt64() == last) continue;
        last = row[0].asInt64();
        Entry entry;
        fill(entry, row);
        entries.push_back(std::move(entry));
    }
    Response response;
    if (!entries.empty()) response.setlistobject(listField, entries);
    return call.answerXml(response, procedure, error);
}

namespace V = EVGui::VolSnapEntityFields;
namespace S = EVGui::SnapEntryFields;

void fillVolume(EVGui::VolSnapEntity& volume, const DbRow& row) {
    volume.setint64(V::volumeId, row[0].asInt64());
    volume.setint64(V::clientId, row[1].asInt64());
}

void fillSnap(EVGui::SnapEntry& snap, const DbRow& row) {
    snap.setint64(S::snapId, row[0].asInt64());
    snap.setint64(S::controlHostId, row[1].asInt64());
    snap.setint64(S::volumeId, row[2].asInt64());
    snap.setstring(S::snapName, row[3].asText());
    snap.setint64(S::jobId, row[4].asInt64());
}

// Snapshots with one row per (snapshot, volume), the volume's client last;
// a snapshot without volumes as volume 0 of client 0.
constexpr const char* kSnapRows =
    "SELECT s.SMSnapId, s.ControlHostId, ifnull(v.SMVolumeId, 0), s.SnapName, s.JobId, ifnull(v.ClientId, 0) "
    "FROM SMSnap s LEFT JOIN SMVolSnapMap m ON m.SMSnapId = s.SMSnapId LEFT JOIN SMVolume v ON v.SMVolumeId = "
    "m.SMVolumeId ";

const ServerProcedureRegistration volumes("MM_SMGetVolumesOfSnapBackup", [](ProcedureCall& call, std::string* error) {
    return answerListing<EVGui::GetVolumesOfSnapBackupReq, EVGui::GetVolumesOfSnapBackupResponse, EVGui::VolSnapEntity>(
        call, EVGui::GetVolumesOfSnapBackupReqFields::jobId, EVGui::GetVolumesOfSnapBackupResponseFields::volumes,
        "SELECT SMVolumeId, ClientId, ClientId FROM SMVolume WHERE JobId = ?1 ORDER BY SMVolumeId", fillVolume,
        "MM_SMGetVolumesOfSnapBackup", error);
});

const ServerProcedureRegistration snaps("MM_SMGetSnapsOfSnapBackup", [](ProcedureCall& call, std::string* error) {
    return answerListing<EVGui::GetSnapsOfSnapBackupReq, EVGui::GetSnapsOfSnapBackupResponse, EVGui::SnapEntry>(
        call, EVGui::GetSnapsOfSnapBackupReqFields::jobId, EVGui::GetSnapsOfSnapBackupResponseFields::snaps,
        std::string(kSnapRows) + "WHERE v.JobId = ?1 ORDER BY s.SMSnapId, v.SMVolumeId", fillSnap,
        "MM_SMGetSnapsOfSnapBackup", error);
});

const ServerProcedureRegistration created("MM_SMGetSnapShotsForBackupSet", [](ProcedureCall& call, std::string* error) {
    return answerListing<EVGui::GetSnapsCreatedDuringSnapBackupReq, EVGui::GetSnapsCreatedDuringSnapBackupResponse,
                         EVGui::SnapEntry>(
        call, EVGui::GetSnapsCreatedDuringSnapBackupReqFields::jobId,
        EVGui::GetSnapsCreatedDuringSnapBackupResponseFields::snaps,
        std::string(kSnapRows) + "WHERE s.JobId = ?1 ORDER BY s.SMSnapId, v.SMVolumeId", fillSnap,
        "MM_SMGetSnapShotsForBackupSet", error);
});

}  // namespace
