#include "entity/setting/AppTypeItemSupport.h"

#include "entity/setting/InstallCompletion.h"

#include <algorithm>
#include <vector>

namespace app_type_items {

std::string clientName(unsigned long clientId) {
    char name[256] = {};
    EvExternal(0).getClientName(static_cast<int>(clientId), name);
    return name;
}

bool decrypted(R& r, int kind, std::string& plain, std::string* storedForm) {
    std::vector<char> buffer(AppTypeRequest::kStoredFormSize);
    unsigned long capacity = buffer.size();
    const bool sealedPassword = kind == EvExternal::kPassword || kind == EvExternal::kAgentPassword;
    if (EvExternal(0).decryptAndPrepForStorage(r.request, r.value, r.itemLength, kind, plain, nullptr,
                                               storedForm ? &capacity : nullptr,
                                               storedForm ? buffer.data() : nullptr) != 1) {
        r.event.Error(kTag, sealedPassword ? "failed to decrypt password" : "failed to decrypt user name");
        return false;
    }
    if (storedForm) storedForm->assign(buffer.data(), std::min<size_t>(capacity, buffer.size()));
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return true;
}

ItemEnd notStored(R& r, const char* line, int rc) {
    if (line)
        r.event.Error(kTag, line, rc);
    else
        r.event.Error(kTag, "Unable to set [%d] [%s], error [%d]", static_cast<int>(r.itemId),
                      getMessageName(static_cast<int>(r.itemId)), rc);
    return ItemEnd::Fail;
}

bool frameAgentNamed(R& r, KZApplicationType& agent, const char* agentName) {
    unsigned long client = 0;
    agent.getClientId(client, nullptr);
    if (client != 0) return true;
    r.event.Error(kTag, "Item [%d-%s] is skipped: it comes before the %s agent is named", static_cast<int>(r.itemId),
                  getMessageName(static_cast<int>(r.itemId)), agentName);
    return false;
}

void checkInstall(R& r) {
    constexpr int kInstallCheck = 2;
    verifyCompletionOfInstallation(kInstallCheck, static_cast<int>(r.clientId), static_cast<int>(r.appType),
                                   static_cast<int>(r.exchangeInstance));
}

}  // namespace app_type_items
