#pragma once
// The volume service of a client machine: its fixed local volumes with their
// mount points. One request message on a session to the client, answered by
// one status message:
//   request   client id (32 bits, big-endian); from release 12 on also the
//             client's name (NUL-terminated) and a flags word (32 bits)
//   answer    response type of the request + 1, XDR message whose body is the
//             client's status (32 bits, 0 done), the number of volumes, and
//             for each its GUID (NUL-terminated), the number of its mount
//             points and each mount path (NUL-terminated); numbers big-endian

#include <cstdint>
#include <string>
#include <vector>

struct KZSVCClientMountPointInfo {
    std::string mountPath;
};

class KZSVCClientVolumeInfo {
public:
    std::string guid;
    std::vector<KZSVCClientMountPointInfo> mountPoints;
    const std::vector<KZSVCClientMountPointInfo>& getMountPoints() const { return mountPoints; }
};

class KZSVCClientSession {
public:
    static constexpr unsigned long kFixedVolumes = 0x0900A011;
    static constexpr unsigned long kFixedVolumesByName = 0x0900A013;
    static constexpr unsigned long kDeleteShare = 0x0900A015;
    static constexpr unsigned long kAddShare = 0x0900A017;
    static constexpr int kTimeoutSeconds = 30;

    KZSVCClientSession(std::string hostName, unsigned long clientId, void* = nullptr, void* = nullptr);

    // The client's fixed local volumes; false when the client did not answer,
    // refused or answered a broken list (the reason in lastError()).
    bool getVolumeListLocalFixedOnly(std::vector<KZSVCClientVolumeInfo>& volumes);
    // The release-12 form, which names the client.
    bool getVolumeListLocalFixedOnly(std::vector<KZSVCClientVolumeInfo>& volumes, const std::string& clientName,
                                     uint32_t flags);
    // Removes the network share `share`; false when the client did not, the
    // reason in getLastErrorString().
    bool DelCIFSShare(const std::string& share);
    // Shares `path` as `share` with `permissions` (-1 the client's default).
    bool AddCIFSShare(const std::string& share, const std::string& path, int permissions, void* = nullptr);
    const std::string& getLastErrorString() const { return m_error; }
    const std::string& lastError() const { return m_error; }
    int lastErrorCode() const { return m_errorCode; }

private:
    bool ask(unsigned long type, std::string message, std::vector<KZSVCClientVolumeInfo>& volumes);
    bool askShare(unsigned long type, std::string message, const char* what);
    bool exchange(unsigned long type, std::string message, std::string& rest, const char* what);

    std::string m_hostName;
    unsigned long m_clientId;
    std::string m_error;
    int m_errorCode = 0;
};
