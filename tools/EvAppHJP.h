#pragma once
// The front class of the console's HJP requests: the host builds one per
// request and calls HandleHJPMsg, which routes by the request's type id.

#include <string>

class DBtran;
struct MessageInfo;

class EvAppHJP {
public:
    EvAppHJP();

    void setMinfo(MessageInfo* info) { m_info = info; }
    void setlocaleId(long long localeId) { m_localeId = localeId; }

#include "tools/EvAppHJPMethods.inc"

private:
    long long m_localeId;             // the envelope's request value (locale in its top 16 bits)
    unsigned long long m_userId;      // the caller
    unsigned long long m_hostNumber;  // as the host gave it; no handler reads it
    char m_message[1024];             // the text of a failed request
    MessageInfo* m_info;              // not owned
};
