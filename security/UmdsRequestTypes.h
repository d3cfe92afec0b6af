#pragma once
// The message types the directory-service dispatcher serves: one constant
// descriptor each, its worker a member of EvAppUMDS with the workers' shared
// signature. A type without a descriptor runs nothing.

#include <string>

class DBtran;
class EvAppUMDS;
struct MessageInfo;

struct UmdsRequestType {
    unsigned long messageType;
    const char* tag;
    // The answer in `xml` (the request on entry); 0 on success.
    long (EvAppUMDS::*worker)(std::string& xml, std::string& errorText, DBtran* tran);
};

// The descriptor of `messageType`, or null.
const UmdsRequestType* findUmdsRequestType(unsigned long messageType);

// Whether the browser session of `info` is open; a closed one is logged
// under `tag` ("Browser session id [N] has been closed.").
bool umdsSessionOpen(const MessageInfo& info, const char* tag);
