#pragma once
// The relay of console requests about replicated VMs to the replication GUI
// service of the client that the request names (its field 2): the request
// goes to the service unchanged, and the service's answer comes back
// serialised again. A failure is answered in the request's answer class
// with -1 and a localized text.

#include "platform/base/CYulError.h"
#include "platform/msg/FkMessageBase.h"

#include <string>

class CKzNetwork;
struct XmlFrame;
struct MessageInfo;

class BlrXMLMsgHandlerBase {
public:
    bool ConnectToBlrGuiSvc(CKzNetwork& connection, unsigned int clientId);
    bool SendBlrGuiMsg(CKzNetwork& connection, FkMessageBase& request);
    // On success `answer` is a new message that the caller deletes.
    bool RecieveBlrGuiMsg(CKzNetwork& connection, FkMessageBase** answer);

protected:
    // The relay of a request decoded into `request` on `frame`, whose
    // ownAnswer writes the answer class's failure; its client id is field
    // `clientIdField`. 0, or -1 on failure.
    int relay(const XmlFrame& frame, MessageInfo* caller, std::string& text, FkMessageBase& request,
              const FkField& clientIdField);
};

// One relay per pair of request and answer class (the two of the service).
template <class ReqMsg, class RespMsg>
class BlrXMLMsgHandler : public BlrXMLMsgHandlerBase {
public:
    // `caller` must manage the client the request names; null or user 0: not asked.
    explicit BlrXMLMsgHandler(MessageInfo* caller) : m_caller(caller) {}
    // The text holds the request on entry and the answer on return; 0 or -1.
    int ProcessMsg(std::string& text);

private:
    MessageInfo* m_caller;
};
