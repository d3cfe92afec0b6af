#pragma once
// Request values and entity names for the handlers: turns the names and
// passwords a console sealed for its connection into clear text and stored
// form, compares passwords, and names entities by their ids for alerts, audit
// records and log lines.
//
// Sealed values: the item value is what the request's secure connection
// sealed (CBaseSecureSocket::EncryptData); its clear bytes are
//   kPassword, kAgentPassword, kText   the text (up to a NUL, if any)
//   kUserName                          a 32-bit number (host order), then the name
// An envelope without a secure connection carries nothing that can be
// deciphered. Stored forms are KZPassword's standard form.
//
// Name look-ups write the name (cut to fit, always NUL-terminated) into the
// caller's buffer and return it; `error` receives 0 when found, 100 when the
// id names nothing (the buffer is then empty), else the database's code.

#include "platform/net/EvReturnData.h"

#include <array>
#include <cstddef>
#include <string>

class DBtran;
class FkMessageBase;
struct FkProtectedText;
struct MessageInfo;
namespace Jov {
class GetOffice365OneDriveV2MemberServerResp;
}

class EvExternal : public EvReturnData {
public:
    enum ValueKind { kPassword = 1, kText = 2, kUserName = 3, kAgentPassword = 4 };
    static constexpr int kNameNotFound = 100;

    // A caller's name buffer and its size; an array converts with its size.
    struct NameBuffer {
        template <std::size_t N>
        NameBuffer(char (&array)[N]) : text(array), capacity(N) {}
        template <std::size_t N>
        NameBuffer(std::array<char, N>& array) : text(array.data()), capacity(N) {}
        NameBuffer(char* buffer, std::size_t size) : text(buffer), capacity(size) {}
        char* text;
        std::size_t capacity;
    };

    explicit EvExternal(int unused);
    ~EvExternal() override;

    // 1 when the value was deciphered. kPassword and kAgentPassword put the
    // clear password in `text` and its stored form in `storedForm`, whose
    // size `*capacity` passes in and whose length it receives; kUserName
    // gives the number carried with the name through `number` when asked.
    int decryptAndPrepForStorage(const MessageInfo* request, const char* value, unsigned long length, int kind,
                                 std::string& text, unsigned long* number = nullptr, unsigned long* capacity = nullptr,
                                 char* storedForm = nullptr);
    // False when no comparison was made (the stored text is no stored form);
    // else `same` tells whether `newClear` is the stored password. An empty
    // stored text is the empty password.
    bool compareToOldPassword(const std::string& stored, const std::string& newClear, bool& same);
    // Decodes `xml` into `message` and turns every password field of it, nested
    // ones too, into its stored form, `xml` then holding the message again.
    // False when the text does not decode or a password cannot be sealed.
    bool preProcessXMLStringForPassword(MessageInfo* request, FkMessageBase& message, std::string& xml);
    // The plain text of a password field (a plain one as it is, a stored
    // form opened); false when a stored form does not open.
    static bool plainTextOf(const FkProtectedText& password, std::string& plain);

    // The locale id (LCID) the database takes for a locale: the top 16 bits
    // of a request value, or the locale number itself when the value holds
    // nothing above them; an unknown locale is English (1033).
    long getLCID(long long localeValue) const;
    // Whether the directory provider is a company (service type 5), which
    // has no directory behind it; false when there is no such provider or
    // it cannot be read.
    bool isProviderOrganization(long long providerId, DBtran* tran = nullptr);

    char* getHalvornName(int halvornId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    char* getClientName(int clientId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    // The user group's name (UMGroups).
    char* getGroupName(int groupId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    // 1 with the client group's name (APP_ClientGroup), else 0 with an empty name.
    int getServerGroupName(unsigned long clientGroupId, NameBuffer name, DBtran* tran = nullptr);
    // 1 with the user's name (UMUsers), else 0 with an empty name.
    int getUserName(unsigned long userId, NameBuffer name, DBtran* tran = nullptr);
    // The service name of the client's event manager: the network host name
    // that the client directory reaches it by.
    char* getEvMgrcMangledName(int clientId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr) {
        return getClientNetHostName(clientId, name, error, tran);
    }
    char* getClientNetHostName(int clientId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    // Tells the client's event manager its network-retry settings (message
    // kNetworkRetryMessage: four int32, the client, on/off, interval, count).
    // True when the message was sent.
    static constexpr unsigned long kNetworkRetryMessage = 15915;
    bool notifyEvMgrcSetNetworkRetryInterval(int clientId, bool on, int interval, int count);
    // The network host name of the client's agent of `appType` (a filer's
    // NAS agent): null, with an empty name, when the client has no such agent.
    char* getClientNetHostname(int clientId, int halvornId, int appType, NameBuffer name, DBtran* tran = nullptr);
    // The client's name into `name`, with its network host name and display
    // name.
    // The client's display name and network host name: 0, or the status of the
    // name lookup with both texts empty.
    int getClientDisplayAndNetHostName(int clientId, std::string& displayName, std::string& netHostName, void*, void*);
    char* getClientNameNetHostName(int clientId, NameBuffer name, std::string& netHostName, std::string& displayName,
                                   int& error, DBtran* tran = nullptr);
    // The id and name of the client with network host name `netHostName`
    // (compared without case); 0, kNameNotFound or the database's status, with
    // id 0 and an empty name on failure.
    int getClientNameAndIdFromNetHostname(const std::string& netHostName, int& clientId, NameBuffer name,
                                          DBtran* tran = nullptr);
    char* getApplicationTypeName(int appType, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    char* getInstanceName(int instanceId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    char* getBackupSetName(int backupSetId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    char* getSubclientNameOQ(int subclientId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    // The subclient's name as stored, letters in their case.
    char* getSubclientNameCS(int subclientId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    // The names of the entities the non-zero ids name, from the client down,
    // joined by "/" ("alpha/File System/default/set one/sub"); 0, or the
    // status of the first name that cannot be read.
    int getNames(NameBuffer names, int halvornId, int clientId, int appType, int instanceId, int backupSetId,
                 int subclientId, DBtran* tran = nullptr);
    // The subclient's name when it lies under the client, agent type,
    // instance and backup set given (the Halvorn is the local one).
    char* getSubClientName(int halvornId, int clientId, int appType, int instanceId, int backupSetId, int subclientId,
                           NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    // A schedule policy is a task (TM_Task) of the task manager.
    char* getSchedulePolicyName(int schedulePolicyId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);
    char* getArchiveGroupName(int archiveGroupId, NameBuffer name, int* error = nullptr, DBtran* tran = nullptr);

    // The id of the backup set of that name under the client's agent and
    // instance; 0 when there is none (`error` 100) or the read failed.
    unsigned long getBackupSetIdFromName(unsigned long* backupSetId, const char* name, unsigned long clientId,
                                         unsigned long appType, unsigned long instanceId, int* error = nullptr,
                                         DBtran* tran = nullptr);

    // 0 on success, else the database's code (`supported` then false).
    // Whether the client has an agent of that type.
    int isAppTypeSupported(unsigned long clientId, unsigned long appType, bool& supported, DBtran* tran = nullptr);
    // Whether agents of that type keep their subclients under instances of
    // their own, and under backup sets. The type must be known.
    int isInstanceSupported(unsigned long appType, bool& supported, DBtran* tran = nullptr);
    int isBackupSetSupported(unsigned long appType, bool& supported, DBtran* tran = nullptr);

    // A cloud client's discovery handed to one of its access nodes: the
    // Office 365 discovery of an instance, or the OneDrive discovery of the
    // client. 0 when a node ran it, else the reason's code.
    struct CloudDiscovery {
        unsigned long clientId = 0;
        unsigned long instanceId = 0;  // 0: the OneDrive discovery of the client
        int discoveryType = 0;
        bool incremental = false;
    };
    int LaunchOffice365Discovery(unsigned long clientId, unsigned long instanceId, int discoveryType, bool incremental);
    int LaunchOneDriveV2Discovery(unsigned long clientId, int discoveryType);
    // The entity library reaches the access nodes; it registers how.
    using CloudDiscoveryRunner = int (*)(const CloudDiscovery& discovery);
    static void setCloudDiscoveryRunner(CloudDiscoveryRunner runner);

    // The member servers of a OneDrive pseudo client, in stored order, as the
    // reply's list; false when they cannot be read. The entity library reads
    // them and registers its reader when the library loads.
    bool GetOffice365OneDriveV2MemberServer(Jov::GetOffice365OneDriveV2MemberServerResp& reply, int clientId,
                                            int flags);
    using MemberServerReader = bool (*)(Jov::GetOffice365OneDriveV2MemberServerResp& reply, unsigned long clientId);
    static void setOneDriveMemberServerReader(MemberServerReader reader);
};
