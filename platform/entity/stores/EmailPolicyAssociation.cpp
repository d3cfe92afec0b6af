// A subclient's e-mail associations, kept by the server database's bodies
// AppEmailConfigPolicyAssocGetInfo and AppEmailConfigPolicyAssocSetInfo.

#include "Db/Proc/AppEmailConfigPolicyAssocGetInfo.h"
#include "Db/Proc/AppEmailConfigPolicyAssocSetInfo.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/msg/GenericResponse.h"

#include <string>
#include <vector>

namespace {

// The procedure's one text answer for `request`; 0, or its status with `error` set.
template <class Procedure>
int runDocument(DBtran* tran, const FkMessageBase& request, std::string& answer, std::string& error) {
    std::string input;
    if (request.serialize(input, true) != 0) {
        error = "the association request cannot be written";
        return -1;
    }
    Procedure procedure(tran);
    procedure.setValues(input.c_str());
    int status = procedure.openCursor();
    if (status == 0) status = procedure.fetchColumnBlobW(answer);
    if (status != 0) {
        error = procedure.getErrorStr(status);
        procedure.closeCursor();
        return status;
    }
    return procedure.closeCursor();
}

}  // namespace

int EmailPolicyAssociation::getEmailPolicyAssociation(Jov::EmailPolicyAssociation* policy,
                                                      Jov::EmailDiscoverByType discoverBy,
                                                      std::vector<Jov::EmailAssociation>* associations,
                                                      std::string& error, void* tran) {
    Jov::GetEmailPolicyAssociationReq request;
    if (policy) request.setObjectAccessor(Jov::GetEmailPolicyAssociationReqFields::association, *policy);
    request.setint64(Jov::GetEmailPolicyAssociationReqFields::discoverType, discoverBy);
    std::string answer;
    if (int rc = runDocument<AppEmailConfigPolicyAssocGetInfo>(static_cast<DBtran*>(tran), request, answer, error))
        return fail(rc, error);
    Jov::GetEmailAssociationsResp response;
    if (response.unserialize(answer) != 0) return fail(-1, error = "the stored associations cannot be read");
    if (associations) {
        const auto* list =
            response.getlistobject<Jov::EmailAssociation>(Jov::GetEmailAssociationsRespFields::associations, false);
        *associations = list ? *list : std::vector<Jov::EmailAssociation>();
    }
    return 0;
}

int EmailPolicyAssociation::setEmailPolicyAssociation(Jov::EmailPolicyAssociation* policy, std::string& error, bool,
                                                      void* tran) {
    Jov::SetEmailPolicyAssociationReq request;
    if (policy) request.setObjectAccessor(Jov::SetEmailPolicyAssociationReqFields::association, *policy);
    std::string answer;
    if (int rc = runDocument<AppEmailConfigPolicyAssocSetInfo>(static_cast<DBtran*>(tran), request, answer, error))
        return fail(rc, error);
    Jov::EmailAssociationsResp response;
    if (response.unserialize(answer) != 0) return fail(-1, error = "the association store's answer cannot be read");
    const auto* status =
        response.getObjectAccessor<Jov::GenericResp>(false, Jov::EmailAssociationsRespFields::response);
    const long code = status ? genericResponseCode(*status, &error) : 0;
    return code == 0 ? 0 : fail(static_cast<int>(code), error);
}
