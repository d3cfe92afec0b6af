#pragma once
// The compliance console's requests as the dispatcher routes them: by request
// class to one member, each route naming the rights rule its work applies.

#include <cstddef>
#include <string>

class DBtran;
class ReportsComplianceHandlers;
struct ComplianceRoute;
struct XmlCall;

// What every member of a route receives: the dispatcher's numbers, the
// request text (the answer on return), the failure text and the transaction.
struct ComplianceRequest {
    const ComplianceRoute& route;
    unsigned long messageType, halvornId, localeId, userId;
    std::string& xml;
    std::string& error;
    DBtran* tran;
    XmlCall& call;                   // the dispatcher's frame
    ReportsComplianceHandlers& app;  // the handler object the dispatcher runs on
};

// Who may do what a route does. The dispatcher checks nothing: the member, or
// the procedure it runs with the caller, applies the rule.
enum class ComplianceRights {
    // Lists answer the caller's own objects (the administrator's: all); an
    // object changes only for its owner or the administrator. A caller who
    // is no enabled user, the administrator too, owns nothing and is refused.
    OwnObjects,
    // The users and groups the caller sees, as the rights model shows them.
    RightsModel,
    // A read that answers every caller the same: the catalogue's tokens, a
    // subclient's reference copy.
    AnyCaller,
    // canManageApplication on the subclient the request names: a change of its reference copy.
    ManagesSubclient,
    // The right to create pseudo clients.
    CreatesPseudoClients,
};

const char* complianceRightsName(ComplianceRights rights);

struct ComplianceRoute {
    int set, cls;  // the request class
    const char* member;
    int (*run)(const ComplianceRequest& request);
    ComplianceRights rights;
};

// The route of a request's message type (the class key of its request
// class); null for a type of no route.
const ComplianceRoute* complianceRouteOf(unsigned long messageType);

// The members, as the dispatcher calls them.
using ComplianceMember = int (*)(unsigned long halvornId, unsigned long localeId, unsigned long userId,
                                 std::string& xml, std::string& error, DBtran* tran);
// A handler member that takes the message type first.
using TypedComplianceMember = int (ReportsComplianceHandlers::*)(unsigned long messageType, unsigned long halvornId,
                                                                 unsigned long localeId, unsigned long userId,
                                                                 std::string& xml, std::string& error, DBtran* tran);

template <ComplianceMember Member>
int complianceMember(const ComplianceRequest& r) {
    return Member(r.halvornId, r.localeId, r.userId, r.xml, r.error, r.tran);
}

template <TypedComplianceMember Member>
int typedComplianceMember(const ComplianceRequest& r) {
    return (r.app.*Member)(r.messageType, r.halvornId, r.localeId, r.userId, r.xml, r.error, r.tran);
}

// The own-objects rule, which the members of its routes apply before their
// procedure runs: 0 for an enabled user of the rights model, who owns what
// it makes; else the refusal's code with its text in `request.error`, as a
// procedure refuses, or -1 when the caller cannot be read.
int complianceOwnerRefusal(const char* tag, const ComplianceRequest& request);

// The members that run one procedure on the request: the row of the route's member.
int runProcedureMember(const ComplianceRequest& request);
int InsertComplianceOptions(const ComplianceRequest& request);
int onMsgGetEntityTokenList(unsigned long halvornId, unsigned long localeId, unsigned long userId, std::string& xml,
                            std::string& error, DBtran* tran);
