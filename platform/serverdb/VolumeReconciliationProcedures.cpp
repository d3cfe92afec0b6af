// The native body of MMGetMagLibVolReconResult, the pruning of what a
// volume-reconciliation run left dangling (schema/volume_reconciliation.sql)
// and the read of the run's result.
//   ?1 0, ?2 the reconciliation run (the request's first entry), ?3 the
//   mode: 4 prunes the request's dangling jobs
//   (EVGui::PruneVolReconDangleJobsReq), 3 its dangling volumes
//   (EVGui::PruneVolReconDangleVolsReq); ?4 the request, ?5 0.
//   Without a request (?4 empty) it reads the result of run ?2 for copy ?1
//   (schema/volume_reconciliation_results.sql) as EVGui::GetVolReconResultResp,
//   whatever the mode; a run without one answers the empty text.
// Each entry still dangling is removed, in one savepoint; the answer is the
// response of the kind (its entries the ones pruned, in request order), or
// the empty text when none was. Another mode fails, as does a request that
// is not of the mode's kind (9400).

#include "msg/EVGui.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr int kNotARequest = 9400;
constexpr long long kPruneJobs = 4, kPruneVolumes = 3;

// One mode: its request and response, the entry's fields and its table.
template <class Request, class Response, class Entry>
int prune(ProcedureCall& call, const FkField& requestList, const FkField& responseList, const FkField& adminField,
          const FkField& itemField, const char* deletion, std::string* error) {
    Request request;
    if (call.args().size() < 4 || request.unserialize(call.args()[3].asText()) != 0) {
        *error = "MMGetMagLibVolReconResult: the request cannot be read";
        return kNotARequest;
    }
    std::vector<Entry> asked;
    if (auto* listed = request.template getlistobject<Entry>(requestList, false)) asked = *listed;
    std::vector<Entry> pruned;
    if (int status = call.allOrNothing([&] {
            for (const Entry& entry : asked) {
                if (int rc = call.execute(deletion,
                                          {DbValue(entry.getint64(adminField)), DbValue(entry.getint64(itemField))}))
                    return rc;
                std::vector<DbRow> changed;
                if (int rc = call.query("SELECT changes()", {}, &changed)) return rc;
                if (changed.at(0)[0].asInt64() > 0) pruned.push_back(entry);
            }
            return 0;
        }))
        return *error = call.error(), status;
    if (pruned.empty()) {
        call.result = {{DbValue(std::string())}};
        return 0;
    }
    Response response;
    response.setlistobject(responseList, pruned);
    return call.answerXml(response, "MMGetMagLibVolReconResult", error);
}

int readResult(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT VolumesChecked, DanglingVolumes, DanglingJobs, FinishedTime FROM MMVolReconResult "
                            "WHERE AdminJobId = ?1 AND CopyId = ?2",
                            {call.args()[1], call.args()[0]}, &rows))
        return *error = call.error(), rc;
    if (rows.empty()) {
        call.result = {{DbValue(std::string())}};
        return 0;
    }
    namespace R = EVGui::GetVolReconResultRespFields;
    EVGui::GetVolReconResultResp response;
    response.setint64(R::adminJobId, call.args()[1].asInt64());
    response.setint64(R::copyId, call.args()[0].asInt64());
    response.setint64(R::volumesChecked, rows[0][0].asInt64());
    response.setint64(R::danglingVolumes, rows[0][1].asInt64());
    response.setint64(R::danglingJobs, rows[0][2].asInt64());
    response.setint64(R::finishedTime, rows[0][3].asInt64());
    return call.answerXml(response, "MMGetMagLibVolReconResult", error);
}

const ServerProcedureRegistration reconciliation("MMGetMagLibVolReconResult", [](ProcedureCall& call,
                                                                                 std::string* error) {
    if (call.args().size() < 3) {
        *error = "MMGetMagLibVolReconResult: the run and the copy are not given";
        return -1;
    }
    if (call.args().size() < 4 || call.args()[3].asText().empty()) return readResult(call, error);
    const long long mode = call.args()[2].asInt64();
    if (mode == kPruneJobs) {
        namespace E = EVGui::PruneVolReconDangleJobEntryFields;
        return prune<EVGui::PruneVolReconDangleJobsReq, EVGui::PruneVolReconDangleJobsResp,
                     EVGui::PruneVolReconDangleJobEntry>(
            call, EVGui::PruneVolReconDangleJobsReqFields::jobs, EVGui::PruneVolReconDangleJobsRespFields::jobs,
            E::adminJobId, E::jobId, "DELETE FROM MMVolReconDanglingJob WHERE AdminJobId = ?1 AND JobId = ?2", error);
    }
    if (mode == kPruneVolumes) {
        namespace E = EVGui::PruneVolReconDangleVolEntryFields;
        return prune<EVGui::PruneVolReconDangleVolsReq, EVGui::PruneVolReconDangleVolsResp,
                     EVGui::PruneVolReconDangleVolEntry>(
            call, EVGui::PruneVolReconDangleVolsReqFields::volumes, EVGui::PruneVolReconDangleVolsRespFields::volumes,
            E::adminJobId, E::volumeId, "DELETE FROM MMVolReconDanglingVolume WHERE AdminJobId = ?1 AND VolumeId = ?2",
            error);
    }
    *error = "MMGetMagLibVolReconResult: mode " + std::to_string(mode) + " is not known";
    return -1;
});

}  // namespace
