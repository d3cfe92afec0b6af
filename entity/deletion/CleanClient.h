#pragma once
// The forced clean-up of a client, one of its agents, one of its instances or
// its media-server role (an emergency uninstall): the entity is deconfigured
// on the server's records (ForcedDeconfiguration.h). Driven by the server's
// requests (built from ids) or by a command line. Progress goes to the status
// log (KZCslEvMgr); a failure leaves its decimal error number in the caller's
// buffer.

#include "platform/event/EvEvent.h"

#include <cstddef>
#include <string>

class CleanClient {
public:
    static constexpr size_t kNameSize = 1025;
    static const char* const USAGE_MESSAGE[];

    CleanClient();
    CleanClient(char* clientName, char* machineName, unsigned long platformKind, unsigned long applicationType,
                long instanceId, int forced);
    CleanClient(unsigned long clientId, unsigned long halvornId, unsigned long platformKind, EvEvent& event,
                unsigned long applicationType, long instanceId, int forced);
    ~CleanClient() = default;
    CleanClient(const CleanClient&) = delete;
    CleanClient& operator=(const CleanClient&) = delete;

    void setSeqNum(long long seqNum) { m_seqNum = seqNum; }
    void Usage();
    // The command line: "-cn", "-cc", "-da", "-bz", "-vm", "-help" (or "/…").
    // `errorText` points to a buffer of at least kErrorSize bytes.
    bool Clean(int argc, char** argv, char** errorText);
    // The clean-up; `errorText` points to the caller's buffer of kErrorSize bytes.
    bool Clean(char** errorText);

    // The size of the error buffers the callers hand in.
    static constexpr size_t kErrorSize = 64 * 1024;
    // The platform kinds.
    static constexpr unsigned long kClientOrAgent = 4;
    static constexpr unsigned long kMediaServer = 2;

private:
    struct Session;  // the status log and the install session of one clean-up

    bool cleanUp(Session& session, char* errorText);
    bool abort(Session& session, const std::string& text);
    bool commandLineError(char* errorText, const char* text, bool usage);
    std::string textOf(unsigned long messageId);

    char m_clientName[kNameSize] = {};
    char m_machineName[kNameSize] = {};
    unsigned long m_applicationType = 0;
    unsigned long m_platformKind = 0;
    bool m_printUsage = true;
    EvEvent m_event;
    unsigned long m_clientId = 0;
    long m_instanceId = 0;
    // Kept with the object; the clean-up runs the same either way.
    [[maybe_unused]] int m_forced = 1;
    long long m_seqNum = 0;
};
