#pragma once
// The check of a directory provider's connection before it is saved (and for
// a check-only request): the request's login, provider name and DNS root are
// rewritten as the directory has them, and what the console must choose or
// accept first (alternate hosts, an unreachable DNS root, another NetBIOS
// name) is answered as a prompt.

#include <string>

class EvAppUMDS;
class KzADuserInfo;
namespace App {
class UMDSProvider;
}
namespace EVGui {
class UMDSProviderOpsReq;
}

// The failure code of a provider operation.
inline constexpr long kUmdsOperationFailed = 0xA0001;

struct UmdsValidationSettings {
    int alternateHostsCheck = 0;      // lists alternate hosts and probes the DNS root
    int interDomainRegistration = 0;  // 1 keeps DOMAIN\login as it is
};

// Every request but a company's, before the decision to validate: the
// connection is secure as the provider's secure-LDAP field says.
void setSecureDirectoryConnection(KzADuserInfo& connection, const App::UMDSProvider& provider);

// Connects to the directory with the request's settings and checks them.
// False: the handler stops, with the prompt or the failure in `xml` (nothing
// is saved); true: it goes on with the rewritten request.
bool validateDirectoryConnection(EvAppUMDS& umds, EVGui::UMDSProviderOpsReq& request, long operationType,
                                 const UmdsValidationSettings& settings, KzADuserInfo& connection, std::string& xml);
