/*
 * Maps a request's message type to the member that serves it. A static table pairs each request
 * class, given as a set number and a class number, with a member name, a function to run and a
 * rights rule. The lookup turns each pair into a registered class key and compares that with the
 * message type, so the table holds no message types itself. Rows that run one procedure share a
 * runner, which goes by the route's member name; the others reach their own function directly or
 * through an adapter template.
 */
#include "reports/compliance/ComplianceRoutes.h"

#include "platform/msg/FkMessageRegistry.h"
#include "reports/compliance/ReportsComplianceHandlers.h"

namespace {

// First half of a class pair: the class number beside it in a row is looked up together with this
// set, not alone.
constexpr int kCompliance = 14;
constexpr int kDataBrowse = 100;

// One row per request class; the request's message type is its class key.
const ComplianceRoute kRoutes[] = {
    {kCompliance, 271, "TagOperation", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 272, "GetTagList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 49, "DeleteTagList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 51, "LegalHoldOperation", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 54, "GetLegalHoldList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 53, "DeleteLegalHoldList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 178, "InsertComplianceOptions", InsertComplianceOptions, ComplianceRights::OwnObjects},
    {kCompliance, 180, "ComplinaceDirectorOperation", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 183, "GetComplianceDirectorList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 181, "DeleteComplianceDirectorList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 90, "GetComplianceDirectorDetail", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 97, "RecordCenterOperation", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 93, "GetRecordCenterList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 99, "CreateRecordConnector", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 102, "GetRecordConnectorList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 101, "RecordConnectorOperation", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 112, "GetComplianceUsersList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 193, "GetContainersList", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 187, "PerformContainerOperation", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 191, "ContainerDeleteOperation", runProcedureMember, ComplianceRights::OwnObjects},
    {kCompliance, 215, "GetComplianceUsersAndGroupsList", runProcedureMember, ComplianceRights::RightsModel},
    {kCompliance, 212, "GetQr8UserAndGroupListSharingCap", runProcedureMember, ComplianceRights::RightsModel},
    {kCompliance, 211, "UpdateQr8CapabilitiesAssociations", runProcedureMember, ComplianceRights::RightsModel},
    {kCompliance, 237, "onMsgGetEntityTokenList", complianceMember<onMsgGetEntityTokenList>,
     ComplianceRights::AnyCaller},
    {kCompliance, 390, "CreateCaseManager", typedComplianceMember<&ReportsComplianceHandlers::CreateCaseManager>,
     ComplianceRights::CreatesPseudoClients},
    // The get and the set of each reference-copy family share their member; a get checks nothing.
    {kDataBrowse, 118, "referenceCopySubclientContent",
     typedComplianceMember<&ReportsComplianceHandlers::referenceCopySubclientContent>, ComplianceRights::AnyCaller},
    {kDataBrowse, 119, "referenceCopySubclientContent",
     typedComplianceMember<&ReportsComplianceHandlers::referenceCopySubclientContent>,
     ComplianceRights::ManagesSubclient},
    {kDataBrowse, 121, "referenceCopySubclientAssocation",
     typedComplianceMember<&ReportsComplianceHandlers::referenceCopySubclientAssocation>, ComplianceRights::AnyCaller},
    {kDataBrowse, 122, "referenceCopySubclientAssocation",
     typedComplianceMember<&ReportsComplianceHandlers::referenceCopySubclientAssocation>,
     ComplianceRights::ManagesSubclient},
};

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a rule is added to ComplianceRights.
const char* complianceRightsName(ComplianceRights rights) {
    switch (rights) {
    case ComplianceRights::OwnObjects: return "own objects";
    case ComplianceRights::RightsModel: return "rights model";
    case ComplianceRights::AnyCaller: return "any caller";
    case ComplianceRights::ManagesSubclient: return "manages the subclient";
    case ComplianceRights::CreatesPseudoClients: return "creates pseudo clients";
    }
    // Reached by a value that matches no case, such as an integer cast to the enum; the caller
    // still gets a valid C string, not null.
    return "";
}

// Scans the table from the top and returns the first match, so of two rows with the same class the
// later one would not be reached. The pointer refers to the static table: it stays valid and must
// not be freed.
const ComplianceRoute* complianceRouteOf(unsigned long messageType) {
    for (const ComplianceRoute& route : kRoutes) {
        // A pair for which the registry gives null is skipped. For the row 14, 271 the registry's
        // definition of that pair is fetched and its key, not 271, is compared with messageType.
        const FkClassDef* cls = FkMessageRegistry::byPair(route.set, route.cls);
        if (cls && cls->key == messageType) return &route;
    }
    return nullptr;
}
