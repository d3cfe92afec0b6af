#pragma once
// The media manager's NDMP host records (MMNDMPHostInfo): the login a NAS
// client's file server is reached with, by client.

#include <cstdint>
#include <string>

struct MMNDMPHostInfoMsg {
    char hostName[1024] = {};
    char userName[1024] = {};
    char password[2048] = {};
    int32_t int1 = 0;
    char text4[32] = {};
    int32_t ints[3] = {};  // operating-system type, capability flags
    char text5[32] = {};
    int32_t int5 = 0;
};

// The last error of the media manager's calls on this thread.
class KZMMbase {
public:
    static void GetLastError(int& code, char* text, int size);

protected:
    static int fail(int code, const std::string& text);
};

class KZMMNDMPHostInfo : public KZMMbase {
public:
    explicit KZMMNDMPHostInfo(int unused = 1) { (void)unused; }
    int init() { return 0; }
    // The NDMP host record of the client (of `osType`, any when 0): 0, or an
    // error whose text GetLastError gives.
    int getNDMPHostInfoByClientIdAndOSType(int clientId, int osType, MMNDMPHostInfoMsg& record, void* tran = nullptr);
    // Sets the login and the password (as given) of every NDMP host of the
    // client of that name: 0, or an error whose text GetLastError gives.
    int setLoginAndPasswd(const char* clientName, const char* login, const char* password, void* tran = nullptr);
    // Removes the client's NDMP host rows; 0 on success.
    int deleteNDMPHost(unsigned long clientId, void* tran = nullptr);
};
