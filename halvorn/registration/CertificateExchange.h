#pragma once
// The certificate exchange of a pushing registration: a temporary
// certificate for the remote central server's client, offered with
// operation 25 of the generic message, and the one the remote side made
// for this server, applied here.

#include <string>

class RemoteHandshake;

struct CertificateOffer {
    int remoteClientId = 0;
    bool metrics = false;
    long long defaultProxyPort = 0;
    // The GUID of this server's own client (2).
    std::string localGuid;
};

// 0 once both sides hold a certificate of the other (and, for a metrics
// registration, the remote side stored its firewall settings); else -1,
// the connection's error number or the remote side's "iRet".
int exchangeCertificates(RemoteHandshake& remote, const CertificateOffer& offer);
