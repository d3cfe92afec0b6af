// Native body of the key-pair store: a region's key pair of an entity,
// its content kept sealed (the password stand-in's stored form), replacing
// the pair stored before for the same region and entity.

#include "msg/Jov.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// ?1 region, ?2 entity, ?3 the content.
int setKeyPair(ProcedureCall& call, std::string* error) {
    if (call.args().size() < 3) {
        *error = "AppSetVMKeyPair takes a region, an entity and the content";
        return -1;
    }
    const std::string content = call.args()[2].asText();
    std::string sealed(content.size() * 2 + 256, '\0');
    unsigned long capacity = sealed.size();
    if (!KZPassword().encrypt(content.c_str(), sealed.data(), &capacity)) {
        *error = "AppSetVMKeyPair: the content cannot be sealed";
        return -1;
    }
    sealed.resize(capacity);
    const std::vector<DbValue> key{call.args()[0], call.args()[1]};
    const int stored = call.allOrNothing([&] {
        if (int status = call.execute("DELETE FROM App_VMKeyPair WHERE regionId = ?1 AND entityId = ?2", key))
            return status;
        return call.execute(
            "INSERT INTO App_VMKeyPair (regionId, entityId, name, sealedContent) "
            "VALUES (?1, ?2, 'keypair-' || ?2, ?3)",
            {key[0], key[1], DbValue(sealed)});
    });
    if (stored != 0) return *error = call.error(), stored;
    return call.answerXml(Jov::SaveKeyPairResp(), "AppSetVMKeyPair", error);
}

ServerProcedureRegistration keyPairRegistration("AppSetVMKeyPair", setKeyPair);

}  // namespace
