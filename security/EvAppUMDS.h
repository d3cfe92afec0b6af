#pragma once
// The front class of the user-management and directory-service requests:
// one object holds one request's caller, locale, envelope and the passwords
// it decrypted. The host and the internal callers build one per request.

#include <functional>
#include <list>
#include <string>
#include <vector>

class BinaryBuffer;
class DBtran;
struct ListedProvider;
struct MessageInfo;
namespace Api {
class InviteUsersRequest;
}  // namespace Api
struct UmdsExternalGroupSet;
namespace App {
class UMDSProvider;
class UserInfo;
}  // namespace App
namespace KzEntities {
class ExternalGroupEntity;
class UserGroupEntity;
}  // namespace KzEntities

class EvAppUMDS {
public:
    EvAppUMDS();
    ~EvAppUMDS();
    EvAppUMDS(const EvAppUMDS&) = delete;
    EvAppUMDS& operator=(const EvAppUMDS&) = delete;

#include "security/EvAppUMDSMethods.inc"
#include "security/UmdsCompanyMarkingMethods.inc"
#include "security/UmdsDirectoryLookupsMethods.inc"
#include "security/UmdsDirectoryQueriesMethods.inc"
#include "security/UmdsGroupAuditMethods.inc"
#include "security/UmdsGroupOperationsMethods.inc"
#include "security/UmdsIdentityServersMethods.inc"
#include "security/UmdsProviderFollowUpMethods.inc"
#include "security/UmdsProviderListMethods.inc"
#include "security/UmdsProviderOperationsMethods.inc"
#include "security/UmdsUserMigrationMethods.inc"

    // Routes the request in `xml` to the worker of its message type; its
    // result, 0 for a type no worker serves.
    int vectorRequests(unsigned long messageType, std::string& xml, std::string& errorText);
    // Writes a KZGui::GenericResp of the code, the text on one line, the
    // detail code and the detail text into `out`; always 0.
    long returnGenericResp(std::string& out, long code, const char* text, long detailCode, std::string& detailText);
    // Reads the generic response in `xml` (left as it is): its text goes to
    // `errorText` and the result is 0, or kXmlUnserializeFailed when `xml`
    // holds none.
    long handle_UMDSGenericResp(const char* tag, std::string& xml, std::string& errorText);

    // A stored password in plain form, or "Bad Password" when it does not
    // decrypt; the text lives in the object until the next decryption.
    const wchar_t* kzDecryptString(std::wstring& stored);
    const wchar_t* kzDecryptString(wchar_t* stored);

    // The last password decrypted (or its failure marker) and the last one
    // prepared for storage.
    const std::wstring& lastDecryptedPassword() const { return decryptedPassword; }
    const std::wstring& lastStoragePassword() const { return storagePassword; }

    void setMinfo(MessageInfo* info) { minfo = info; }
    void setlocaleId(long long locale) { localeId = locale; }
    long long getlocaleId() const { return localeId; }

    static constexpr size_t kErrorTextSize = 4104;

#include "security/UmdsInvitationRightsMethods.inc"
#include "security/UmdsInvitationsMethods.inc"
#include "security/UmdsPlanUserInvitationMethods.inc"

private:
    long long localeId = 0;
    unsigned long long userId = 0;
    unsigned long long adminScopeId = 0;
    int inviteMailValue = 0;
    char errorText[kErrorTextSize] = {};
    MessageInfo* minfo = nullptr;
    std::wstring decryptedPassword;
    std::wstring storagePassword;
};
