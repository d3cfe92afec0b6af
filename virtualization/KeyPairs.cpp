// Cloud key pairs: a key-pair file on the server stored for a region and an
// entity, and the key wrap of data under a pass phrase.

#include "Db/Proc/AppSetVMKeyPair.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/PathConfinement.h"
#include "framework/UserImpersonation.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "virtualization/ProvisioningFrames.h"
#include "virtualization/VirtualizationHandlers.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

namespace {

constexpr long kServerHalvorn = 2;
constexpr unsigned long long kDefaultMaxBytes = 64 * 1024, kLargestMaxBytes = 1024 * 1024;
const char* const kSaveFailed = "Error returned while Saving the KeyPair. Please check VoVizu Log for more details";

// Reading files of the server and storing them: the central-server right.
bool mayManageServer(XmlCall& call) { return call.security.canManageRarazize(call.userId, kServerHalvorn) == 1; }

constexpr XmlFrame kSaveKeyPair = cloudFrame("EvAppMgr::onMsgSaveKeyPairReq", mayManageServer);

// The content of the key-pair file at `path`, or the reason it is not read:
// only a regular file in the configured folder (the path resolved first,
// the file then opened through the folder as checked), of at most the
// configured size, holding text.
bool readKeyPair(const std::string& path, std::string& content, std::string& reason) {
    std::string folder;
    unsigned long long maxBytes = kDefaultMaxBytes;
    KZGlobalParam settings;
    struct stat facts {};
    if (settings.get(VM_KEY_PAIR_FOLDER, folder) != 0 || folder.empty() || stat(folder.c_str(), &facts) != 0) {
        reason = "No key-pair folder is configured on the server.";
        return false;
    }
    settings.get(VM_KEY_PAIR_MAX_BYTES, maxBytes);
    const std::string resolved = resolvedPath(path);
    if (resolved.empty() || stat(resolved.c_str(), &facts) != 0) {
        reason = "The key-pair file does not exist.";
        return false;
    }
    ConfinedFile file = openInside(resolved, {folder}, FileUse::read);
    if (!file.isOpen()) {
        reason = "The key-pair file must be a file in the server's key-pair folder.";
        return false;
    }
    if (static_cast<unsigned long long>(file.facts().st_size) > std::min(maxBytes, kLargestMaxBytes)) {
        reason = "The key-pair file is larger than the server accepts.";
        return false;
    }
    if (!file.readAll(content)) {
        reason = "The key-pair file cannot be read.";
        return false;
    }
    // The procedure keeps the content as text: a zero byte would cut it.
    if (content.find('\0') != std::string::npos) {
        content.assign(content.size(), '\0');
        reason = "The key-pair file is not a text key (it holds a zero byte).";
        return false;
    }
    return true;
}

}  // namespace

int VirtualizationHandlers::onMsgSaveKeyPairReq(MessageInfo* info, std::string& xml) {
    Jov::SaveKeyPairReq request;
    return static_cast<int>(runXmlFrame(kSaveKeyPair, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = Jov::SaveKeyPairReqFields;
        std::string user, password;
        if (const auto* account = request.getObjectAccessor<Common::UserPassword>(false, Q::credentials)) {
            user = account->getstring(Common::UserPasswordFields::userName);
            password = account->getpstringobjectByRef(Common::UserPasswordFields::password).value;
        }
        Jov::SaveKeyPairReq shown = request;
        if (auto* account = shown.getObjectAccessor<Common::UserPassword>(false, Q::credentials))
            account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{});
        std::string text;
        shown.serialize(text, true);
        call.event.DebugLvl(call.frame.tag, 3, "Input request [%s]", text.c_str());
        const std::string path = request.getstring(Q::path);
        call.xml.clear();
        const bool credentials = !user.empty() && !password.empty();
        if (credentials && !doImpersonateUser(user.c_str(), password.c_str())) {
            call.event.Debug(call.frame.tag, "Failed to impersonate user [%s] to read [%s]", user.c_str(),
                             path.c_str());
            return call.fail(std::string("The key-pair file cannot be read as the given user."));
        }
        if (!credentials && request.getint64(Q::readWithoutCredentials) == 0)
            return call.fail(std::string("No credentials were given to read the key-pair file."));
        std::string content, reason;
        if (!readKeyPair(path, content, reason)) {
            call.event.Debug(call.frame.tag, "Key-pair file [%s] not read: %s", path.c_str(), reason.c_str());
            return call.fail(reason);
        }
        const auto* region = request.getObjectAccessor<KzEntities::RegionEntity>(false, Q::region);
        const auto* entity = request.getObjectAccessor<KzEntities::Record81>(false, Q::entity);
        SprocWrapper<AppSetVMKeyPair, AppSetVMKeyPair_t> procedure(call.frame.tag, nullptr);
        procedure.getCursor()->setValues(
            region ? static_cast<int>(region->getint64(KzEntities::RegionEntityFields::regionId)) : 0,
            entity ? static_cast<int>(entity->getint64(KzEntities::Record81Fields::entityId)) : 0, content.c_str());
        content.assign(content.size(), '\0');
        if (int status = procedure.getXMLFromCursor(call.xml, nullptr, false, true)) {
            call.event.Error(call.frame.tag, "Error [%d] returned from AppSetVMKeyPair", status);
            return call.fail(std::string(kSaveFailed));
        }
        return 0;
    }));
}

void VirtualizationHandlers::EncryptData(const std::string& data, std::string& passPhrase, std::string& result) {
    if (passPhrase.empty()) KZGlobalParam().get(KEY_WRAP_DEFAULT_PASS_PHRASE, passPhrase);
    result.clear();
    // Never under an empty pass phrase: without one nothing is wrapped.
    if (passPhrase.empty()) {
        EvDebug::Error("EvAppMgr::EncryptData", "%s", "No pass phrase is configured for the key wrap.");
        return;
    }
    const KzcAES aes(Kzc::sha256(passPhrase));
    std::string wrapped;
    result = KzcKeyWrap(aes).wrap(data, wrapped) == 0 ? Kzc::bin2hex(wrapped) : std::string();
}

void EncryptDataForHost(const std::string& data, const std::string& passPhrase, std::string& result) {
    std::string phrase = passPhrase;
    VirtualizationHandlers().EncryptData(data, phrase, result);
}
