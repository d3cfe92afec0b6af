/*
 * Creates a pseudo client named after a policy when a create request asks for a reference copy. It
 * reads the policy and its options from the parsed request, fills a second request with the name,
 * a fixed option value and the calling user, and passes its serialized text to the client service.
 * Requests that do not qualify succeed without doing anything.
 */
#include "reports/compliance/PolicyReferenceCopyClient.h"

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/log/EvDebug.h"
#include "reports/compliance/ComplianceRoutes.h"

#include <string>

namespace {

constexpr long long kCreate = 1;
constexpr long long kReferenceCopyClient = 14;

}  // namespace

int createReferenceCopyClient(const ComplianceRequest& r, FkMessageBase& request) {
    namespace Request = Qr8ContentIndexing::ComplianceDirectorReqFields;
    namespace Policy = Qr8ContentIndexing::Record179Fields;
    FkMessageBase* policy = request.getObjectAccessor(false, Request::policy);
    const FkMessageBase* options = policy ? policy->getObjectAccessor(false, Policy::options) : nullptr;
    // Missing policy or options, a zero referenceCopy and an operation other than 1 all return 0,
    // so a request that needs no client counts as a success. Past this test policy is non-null,
    // which the name lookup below relies on.
    if (!options || options->getint64(Qr8ContentIndexing::Record45Fields::referenceCopy) == 0 ||
        request.getint64(Request::operation) != kCreate)
        return 0;
    EvDebug::Error("EvAppMgr::ComplinaceDirectorOperation", "creating referenceCopyClient");
    App::CreatePseudoClientRequest create;
    namespace Create = App::CreatePseudoClientRequestFields;
    // With true the accessor adds the nested object, so its result is used without a null check;
    // the reads above pass false and do check.
    create.getObjectAccessor<KzEntities::GenericEntity>(true, Create::client)
        ->setstring(KzEntities::GenericEntityFields::clientName, policy->getstring(Policy::policyName));
    create.getObjectAccessor<App::Record161>(true, Create::options)
        ->setint64(App::Record161Fields::value, kReferenceCopyClient);
    create.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Create::header)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(r.userId));
    std::string text;
    create.serialize(text, false);
    // The service nests in the request's transaction: the client goes with a rollback.
    LibConfigAppClientProp service(0, r.tran);
    if (service.createPseudoClient(text, nullptr) != 0) {
        EvDebug::Error("ComplinaceDirectorOperation", "Unable to createPseudoClient");
        return -1;
    }
    return 0;
}
