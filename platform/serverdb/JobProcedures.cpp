// Native body of JMCheckUserJobVisibilityV2: whether each user of a list may
// see a job, decided by the rights model on the job's subclient.

#include "platform/msg/XmlText.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

// ?1 passed as 2, ?2 the job, ?3 <Users><User Id="N" />...</Users>. One row
// (user, visible) per listed user for a job of the local Halvorn; no row for
// a job that does not exist. A job without a subclient is seen by
// administrators only.
int checkUserJobVisibility(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 3) {
        *error = "JMCheckUserJobVisibilityV2 takes a mode, a job and a list of users";
        return -1;
    }
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT J.appId, A.clientId, A.appTypeId, A.instance, A.backupSet FROM JMJobStats J "
        "LEFT JOIN APP_Application A ON A.id = J.appId WHERE J.jobId = ?1 AND J.halvornId = ?2",
        {args[1], DbValue(static_cast<long long>(EvEntityPath::kLocalHalvornId))}, &rows);
    if (status != 0) return *error = call.error(), status;
    if (rows.empty()) return 0;
    const DbRow& job = rows.front();
    uint32_t subclient = static_cast<uint32_t>(job[0].asInt64());
    bool known = subclient != 0 && !job[1].isNull();
    EvEntityPath path = EvEntityPath::of(
        EvEntityPath::kLocalHalvornId, static_cast<uint32_t>(job[1].asInt64()), static_cast<uint32_t>(job[2].asInt64()),
        static_cast<uint32_t>(job[3].asInt64()), static_cast<uint32_t>(job[4].asInt64()), subclient);
    pugi::xml_document document;
    std::string text = args[2].asText();
    if (!loadedXml(document, text)) {
        *error = "JMCheckUserJobVisibilityV2: the list of users cannot be read";
        return -1;
    }
    for (pugi::xml_node user : document.child("Users").children("User")) {
        const long long id = user.attribute("Id").as_llong(-1);
        uint32_t userId = 0;
        bool visible = false;
        if (evEntityId(id, &userId)) {
            EvCallerFacts facts(nullptr, userId);
            EvCapabilitySet held;
            if (long failed = known ? evCapabilitiesOf(facts, path, &held, error)
                                    : evIsAdministrator(facts, &held.visible, error))
                return static_cast<int>(failed);
            visible = held.visible;
        }
        call.result.push_back({DbValue(id), DbValue(visible ? 1 : 0)});
    }
    return 0;
}

ServerProcedureRegistration jobVisibility("JMCheckUserJobVisibilityV2", checkUserJobVisibility);

}  // namespace
