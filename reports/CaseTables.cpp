// The case tables of a definition: its custodians, the directory groups
// expanded into their users, then its references, each filled by its
// procedure. The request text stays as it came (a failure empties it, so that
// no failure is left holding the request); the result is the status.

#include "Db/Proc/CMPopulateCustodiansByDefinition.h"
#include "Db/Proc/CMPopulateReferencesByDefinition.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/security/CustodianGroups.h"
#include "platform/security/PseudoClientRights.h"
#include "reports/ReportsHandlers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace Definition = Jov::Record617Fields;
namespace Custodian = Jov::CMCustodianEntityFields;

constexpr const char* kTag = "EvAppMgr::populateCaseTablesByDefinition";
constexpr long kNoDefinitionId = 0xA0004;
constexpr long kLocalHalvorn = 2;
constexpr int kNoRow = 100;

// Filling a case's tables is the right of those who may create its pseudo
// clients, as the case manager asks it.
bool mayFillCases(XmlCall& call) {
    const PseudoClientRight right = pseudoClientRight(call.userId, kLocalHalvorn, nullptr);
    if (!right.allowed)
        EvDebug::Error(kTag, "User [%lu] may not fill case tables: %s", call.userId, right.refusal.c_str());
    return right.allowed;
}

constexpr auto kCaseTables =
    XmlFrame::answeredBy(kTag, emptyAnswerFailure)
        .sets(Jov::RegisterSubsystem)
        .rights(mayFillCases)
        .onLayerFailure({kXmlStepCode, kXmlStepText})
        .lines(kDefaultLines.withInitialize("Error [%d] returned from FkMessageBase::Initialize")
                   .withDecode("Error [%d] returned from unserialize"));

// Runs a procedure and fetches its row: 0, or its status (no row is success).
template <class Procedure, class... Inputs>
int populate(Inputs... inputs) {
    Procedure procedure(nullptr);
    procedure.setValues(inputs...);
    const int status = getOneRow(&procedure, false, -1, 0);
    return status == kNoRow ? 0 : status;
}

long fillTables(Jov::CMDefinitionReq& request, const std::string& xml) {
    auto* definition = request.getObjectAccessor<Jov::Record617>(false, Jov::CMDefinitionReqFields::definition);
    if (!definition || !definition->isSet(Definition::definitionId)) {
        EvDebug::Error(kTag, "Invalid definition Id. Input XML[%s]", xml.c_str());
        return kNoDefinitionId;
    }
    const int definitionId = static_cast<int>(definition->getint64(Definition::definitionId));
    std::vector<std::string> groups;
    std::vector<Jov::CMCustodianEntity> custodians;
    auto* block = definition->getObjectAccessor<Jov::Record616>(false, Definition::custodianBlock);
    auto* given =
        block ? block->getlistobject<Jov::CMCustodianEntity>(Jov::Record616Fields::custodians, false) : nullptr;
    for (const Jov::CMCustodianEntity& entry : given ? *given : std::vector<Jov::CMCustodianEntity>{}) {
        if (!entry.isSet(Custodian::name)) continue;
        // A 32-bit field: a group when its low word is not zero.
        if (static_cast<int32_t>(entry.getint64(Custodian::isGroup)) != 0)
            groups.push_back(entry.getstring(Custodian::name));
        else
            custodians.push_back(entry);
    }
    if (!groups.empty()) {
        std::wstring error;
        if (int rc = ExpandADGroupsIntoCustodians(groups, custodians, error)) {
            EvDebug::Error(kTag, "Failed to Expand Groups into Custodians. Error: [%d]", rc);
            EvDebug::Error(kTag, "%s", FXString::ToString(error).c_str());
            return rc;
        }
    }
    Jov::CMCustodians list;
    list.setlistobject(Jov::CMCustodiansFields::custodians, custodians);
    std::string custodiansXml;
    if (int rc = list.serialize(custodiansXml, true)) return rc;
    if (int rc = populate<CMPopulateCustodiansByDefinition>(custodiansXml.c_str(), definitionId)) {
        EvDebug::Error(kTag, "Failed to populate case custodians for definitionId [%d]", definitionId);
        return rc;
    }
    if (int rc = populate<CMPopulateReferencesByDefinition>(definitionId)) {
        EvDebug::Error(kTag, "Failed to populate case references for definitionId [%d]", definitionId);
        return rc;
    }
    return 0;
}

}  // namespace

long ReportsHandlers::populateCaseTablesByDefinition(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kTag, 1, "Input XML:[%s].", xml.c_str());
    Jov::CMDefinitionReq request;
    return runXmlFrame(kCaseTables, info, xml, &request, [&](XmlCall& call) { return fillTables(request, call.xml); });
}
