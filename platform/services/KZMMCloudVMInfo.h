#pragma once
// The media-management service's operations on the virtual machines of a
// cloud or hypervisor: here the power management of an access node. The
// service is reached through the client directory under its service name
// (`[ClientMachines] MediaManager = 127.0.0.1:PORT`); without an entry the
// operation fails. One request message, answered by one message:
//   request   client id (32 bits), the text's length (32 bits) and bytes,
//             operation and option (32 bits each), big-endian
//   answer    response type kPowerManagement + 1, XDR message whose body is
//             the service's result and the machine's power status (32 bits
//             each, big-endian)

#include "catalogue/messages/Common.h"

#include <cstdint>
#include <string>

// The registry update of a client group's VMs: the hosts whose power
// management is now on, and those where it is now off.
struct MMSRequestHdr {
    uint32_t requestId = 0;
};
struct MMPowerManagementRegReq {
    MMSRequestHdr header;
    uint32_t enableCount = 0;
    uint32_t* enableHostIds = nullptr;
    uint32_t disableCount = 0;
    uint32_t* disableHostIds = nullptr;
};

struct CloudVMPowerManagementParams {
    uint32_t clientId = 0;
    std::string text;
    uint32_t operation = 0;
    uint32_t option = 0;
};

class KZMMCloudVMInfo {
public:
    static constexpr const char* kServiceHost = "MediaManager";
    static constexpr unsigned long kPowerManagement = 0x0900C101;
    static constexpr unsigned long kPowerManagementRegistry = 0x0900C103;
    // Seconds to connect and to wait for the answer.
    static constexpr int kTimeoutSeconds = 30;
    // The service was not reached or did not answer (the reason in lastError()).
    static constexpr int kNotReached = Msg::AgentPropertiesNotSet;

    explicit KZMMCloudVMInfo(int unused = 1) { (void)unused; }

    // 0 with the machine's power status, else the service's result or
    // kNotReached; `status` is left as it was on failure.
    int performCloudVMOperations(const CloudVMPowerManagementParams& params, int& status);
    // Asks the service to set the power-management registry key of each
    // host (message kPowerManagementRegistry: the enable count and ids, the
    // disable count and ids, 32 bits each, big-endian; the answer's body is
    // the result). 0, the service's result, or kNotReached.
    int AddOrRemoveRegistryKeyForPowerManagement(const MMPowerManagementRegReq& request);
    const std::string& lastError() const { return m_error; }

private:
    int fail(const std::string& text);
    // One exchange: the message, then the answer's 32-bit words into `words`.
    int exchange(unsigned long type, const std::string& message, uint32_t* words, size_t count);

    std::string m_error;
};
