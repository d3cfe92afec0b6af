#pragma once
// Records of client and authority certificates as the certificate library
// exchanges them.

#include <cstdint>
#include <string>

// One client certificate.
struct _AppCertificateInfo {
    int64_t values[6] = {};
    int32_t kind = 2;
    std::string certificate;
};

// One authority certificate; also the filter of a list request.
struct _AppCACertificateInfo {
    int64_t values[2] = {};
    std::string name;
    std::string certificate;
};
