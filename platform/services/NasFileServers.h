#pragma once
// What the snapshot and media-management libraries know of a NAS client's
// file server: its array-management entry, the Brankel associated with it,
// the data-access nodes of an agent, and the exchange of a NAS configuration
// message with a Brankel.
//
// A Brankel is a client machine of the client directory, reached by its
// network host name (Brankel 0 is the central server, client 2). One request
// message, answered by one message:
//   request   message type kNasClientConfig, payload the request's XML
//   answer    response type kNasClientConfig + 1, XDR message whose body is
//             the response's XML

#include "platform/services/StorageArrayRecords.h"

#include <list>
#include <memory>
#include <string>

class FkMessageBase;
class ManageONTAP;

class NASSnapUtil {
public:
    bool Initialize() { return true; }
    // The array-management entry (SMControlHost) of the client: text 1 the
    // array name (the array id of a NetApp entry, else its host name), 3 the
    // login, 4 the password as stored, 5 the host address, 6 the host name,
    // 7 the vendor, 8 the device group, 9 the description; number 1 the
    // entry's option word (SMHostOption), the array type; text 12 its unique
    // identifier. False when the
    // client has no entry or it cannot be read.
    bool GetArrayNameAndCredentialsByClientId(unsigned long clientId, _NASArrayInfo& info);
    // The entry of a control host, filled as above and further: number 2
    // the entry's own control host, number 3 its parent (cluster) control
    // host (its SourceId, 0 for none) and text 10 the parent's array name.
    // 1 when found, else 0.
    int GetArrayNameAndCredentialsByControlHostId(int controlHostId, _NASArrayInfo& info);
    // Prepares `ontap` for the array of `info`: its name, login and stored
    // password, and the connect type (1: from the Ostrand).
    void SetONTAPObject(const _NASArrayInfo& info, ManageONTAP& ontap, int connectType, bool);
};

// The access node recorded first for control host `controlHostId` (its
// array `arrayName`, for the log), one whose client is not 0: true with its
// client number.
bool GetArrayControllerByControlHostId(const std::string& arrayName, int controlHostId, unsigned long& clientId);

// The Brankel associated with the file server of that client name
// (NASFileServerBrankel); false when none is.
bool GetBZAssociatedWithFileServer(const std::string& clientName, unsigned long& brankel, bool unused);

// The data-access nodes of the client's agent of `appType`, in position
// order (APP_DataAccessNode); false when they cannot be read.
bool getjOVDataAccessNodes(const std::string& clientName, unsigned long appType, std::list<unsigned long>& nodes,
                           bool unused);

inline constexpr unsigned long kNasClientConfig = 0x0900D001;
// Seconds to connect and to wait for the answer.
inline constexpr int kNasClientConfigTimeoutSeconds = 60;

// Sends `request` to the Brankel and reads its answer as a message of class
// `expectedClass` of the request's set. False with `errorText` set when the
// Brankel cannot be reached, does not answer in time or answers anything
// else.
bool SendAndReceiveNASClientConfigMessage(unsigned long brankel, std::string& errorText, int expectedClass,
                                          const FkMessageBase& request, std::unique_ptr<FkMessageBase>& response,
                                          void* tran);
