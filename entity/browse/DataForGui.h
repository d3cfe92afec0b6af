#pragma once
// One Oracle connection block on its way to the instance page: the home,
// the sealed account and connect string, the connect machine and the TNS
// directory, and for a RAC node its status and number.

#include <cstdint>
#include <string>

struct DataForGui {
    static constexpr size_t kSealedField = 1024;

    std::string oracleHome;
    unsigned char encryptedUser[kSealedField] = {};
    uint32_t encryptedUserLength = 0;
    unsigned char encryptedConnect[kSealedField] = {};
    uint32_t encryptedConnectLength = 0;
    std::string connectMachine;
    std::string tnsAdmin;
    unsigned long long nodeStatus = 0;
    unsigned long long nodeNumber = 0;
};
