#pragma once
// The frame of every XML handler: open the transaction, decode the request,
// check the caller's rights, run the worker, commit or roll back, and answer
// a failure with a generic response.
//
//   EVGui::SomeReq request;
//   return runXmlFrame("onMsgSome", info, xml, request, {EVGui::RegisterSubsystem},
//       [&](EvSecurityCheck& check, unsigned long userId) { return check.canManageClient(userId, 2, id) == 1; },
//       [&](XmlCall& call) { ...; return 0L; });

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class DBtran;
class EvEvent;
class EvSecurityCheck;
class FkMessageBase;
struct MessageInfo;

// What a worker gets: the envelope, the caller, the response text to fill,
// the error text to set on failure and the request's transaction.
struct XmlCall {
    EvEvent& event;
    const char* tag;
    MessageInfo* info;
    unsigned long userId;
    std::string& xml;
    std::string& text;
    DBtran* tran;
};

// True when the caller may make the request; a refusal's reason is the check's response string.
using XmlRightsCheck = std::function<bool(EvSecurityCheck&, unsigned long userId)>;
using XmlWorker = std::function<long(XmlCall&)>;

// Returns 0 or the error code that the generic response in `xml` carries.
// A transaction that cannot be opened returns its code and leaves `xml` as it was.
long runXmlFrame(const char* tag, MessageInfo* info, std::string& xml, FkMessageBase& request,
                 std::initializer_list<void (*)()> registerSets, const XmlRightsCheck& rights,
                 const XmlWorker& worker);
