// A deleted company's plans: each plan's associations deleted and the plan
// scheduled for deletion by its procedures, then the plan deleted by the
// plan library's entry.

#include "Db/Proc/AppGetDeletedCompanyPlans.h"
#include "Db/Proc/AppPlanDeleteAssociationsV2.h"
#include "Db/Proc/AppPlanScheduleDeleteV2.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/Api.h"
#include "platform/base/FXPath.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CYulLibrary.h"
#include "platform/services/PlanDeletion.h"
#include "platform/settings/KZPI_PlatformBase.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

using CompanyCleanup::EntityType;

constexpr const char* kTag = "DeleteCompanyPlans";

bool proceduralPlans(int companyId, std::vector<int>& ids) {
    AppGetDeletedCompanyPlans list(nullptr);
    list.setValues(companyId);
    return CompanyCleanup::listIds(list, &AppGetDeletedCompanyPlans_t::r_PlanId, ids, "deleted plans", companyId);
}

// The XML answer of the plan procedure `P` for the plan; false when it
// cannot be read (logged).
template <class P, class P_t>
bool planProcedure(int planId, int userId, std::string& xml) {
    SprocWrapper<P, P_t> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(planId, userId, 0, "", 1);
    std::string errorText;
    if (const int status = procedure.getXMLFromCursor(xml, &errorText, false, true)) {
        EvDebug::Error(kTag, "getXMLFromCursor() Failed.Ret Code:[%d] ErrStr:[%s].", status, errorText.c_str());
        return false;
    }
    return true;
}

bool decodes(FkMessageBase& message, const std::string& xml) {
    if (message.unserialize(xml) == 0) return true;
    EvDebug::Error(kTag, "Error in unserialize.Return Ptr is [NULL]");
    return false;
}

// True when the list holds exactly one entry whose generic response has a non-zero code.
bool oneFailedEntry(FkMessageBase& message, const FkField& list) {
    auto* entries = message.getlistobject<Api::PlanComponentError>(list, false);
    if (!entries || entries->size() != 1) return false;
    const auto* outcome =
        entries->front().getObjectAccessor<Api::GenericResp>(false, Api::PlanComponentErrorFields::errorInfo);
    return outcome && genericResponseCode(*outcome, nullptr) != 0;
}

// The plan library's entry, loaded once for the process; a load or look-up
// that fails is tried again at the next plan.
PlanDeletion::Entry planEntry() {
    static std::mutex guard;
    static CYulLibrary library(false);
    static PlanDeletion::Entry entry = nullptr;
    std::lock_guard<std::mutex> lock(guard);
    if (entry) return entry;
    std::string path = KZPI_PlatformBase().getBaseHomeDirectory();
    FXPath::Append(path,
                   std::filesystem::path(library.GetLibraryNameForName(PlanDeletion::kLibrary)).filename().string(), 0);
    if (library.LoadFile(path, true).IsError()) {
        EvDebug::Error(kTag, "CRITICAL ERROR: LoadLibrary() Failed to load VoVizULib.Dll.");
        return nullptr;
    }
    void* address = nullptr;
    if (library.GetAddress(PlanDeletion::kEntry, address).IsError()) {
        EvDebug::Error(kTag, "CRITICAL ERROR: GetProcAddress() Failed to import ProcessDeletionPendingPlanMethod().");
        library.Unload();
        return nullptr;
    }
    entry = reinterpret_cast<PlanDeletion::Entry>(address);
    return entry;
}

// An id below 1 names no plan: passed over as done.
bool noPlan(int planId) { return planId < 1; }

bool deletePlan(int companyId, int planId, int userId) {
    EvDebug::DebugLvl(kTag, 6, "Delete company plan Id [%d].", planId);
    if (noPlan(planId)) return true;
    std::string xml;
    if (!planProcedure<AppPlanDeleteAssociationsV2, AppPlanDeleteAssociationsV2_t>(planId, userId, xml)) return false;
    EvDebug::DebugLvl(kTag, 7, "AppPlanDeleteAssicationsV2 output XML:[%s]", xml.c_str());
    Api::GenericResp associations;
    if (!decodes(associations, xml)) return false;
    if (genericResponseCode(associations, nullptr) != 0) {
        EvDebug::Error(kTag, "company [%d] plan [%d] cannnot be deleted as cannot delete associations of the plan.",
                       companyId, planId);
        return false;
    }
    xml.clear();
    if (!planProcedure<AppPlanScheduleDeleteV2, AppPlanScheduleDeleteV2_t>(planId, userId, xml)) return false;
    EvDebug::DebugLvl(kTag, 7, "AppPlanScheduleDeleteV2 output XML:[%s]", xml.c_str());
    Api::PlanComponentErrorList scheduled;
    if (!decodes(scheduled, xml)) return false;
    if (oneFailedEntry(scheduled, Api::PlanComponentErrorListFields::errList)) {
        EvDebug::Error(kTag, "company [%d] plan [%d] cannnot be deleted as schedule for delete failed.", companyId,
                       planId);
        return false;
    }
    EvDebug::DebugLvl(kTag, 7, "company [%d] plan [%d] scheduled for Delete.", companyId, planId);
    const PlanDeletion::Entry entry = planEntry();
    if (!entry) return false;
    std::string reply;
    entry(planId, userId, reply);
    if (CompanyCleanup::planPruned(reply)) {
        EvDebug::DebugLvl(kTag, 1, "Successfully deleted plan [%d] of company [%d]", planId, companyId);
        return true;
    }
    EvDebug::Error(kTag, "Delete of plan [%d] for company [%d] failed with error [%s]", planId, companyId,
                   reply.c_str());
    return false;
}

}  // namespace

bool CompanyCleanup::planPruned(const std::string& reply) {
    Api::PrunePlanResp pruned;
    if (pruned.unserialize(reply) != 0) return false;
    auto* errors = pruned.getlistobject<Api::PlanComponentError>(Api::PrunePlanRespFields::errList, false);
    return !errors || (errors->size() == 1 && !oneFailedEntry(pruned, Api::PrunePlanRespFields::errList));
}

int DeleteCompanyPlans(int companyId, int userId, std::string companyName, bool fromEntityList) {
    CompanyCleanup::PerEntityStage stage{
        kTag,
        EntityType::Plan,
        "No app plan to delete for company id [%d]",
        nullptr,
        "Successfully deleted all app plans for company id [%d]",
        1,
        CompanyCleanup::Audit::Plans,
        true,
        CompanyCleanup::planNames,
        [&](const CompanyCleanup::StageEntity& plan) { return deletePlan(companyId, plan.id, userId); },
        nullptr,
        noPlan};
    if (!fromEntityList) stage.list = proceduralPlans;
    return CompanyCleanup::runPerEntityStage(stage, companyId, userId, companyName);
}
