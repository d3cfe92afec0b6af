#pragma once
// The operations of the console's certificate request: the Halvorn-wide
// settings, the revocation and the forced rotation of listed certificates,
// a temporary certificate for a client. Each runs on the request's
// transaction, answers 0 or a code with a localized text in `errorText`
// (kErrorTextSize bytes), and adds the lines of its changes to the audit
// record, which the request writes once its changes are committed.

#include <string>

class DBtran;
class EvGuiAudit;
class EvSecurityCheck;
namespace GuiServer {
class CertificateReq;
}

class CertificateOperations {
public:
    static constexpr size_t kErrorTextSize = 1024;

    // `locale`: the request's, for the texts of the operations that take none.
    CertificateOperations(EvSecurityCheck& security, EvGuiAudit& audit, long long locale)
        : m_security(security), m_audit(audit), m_locale(locale) {}

    long CertificateOperationSet(GuiServer::CertificateReq& request, int userId, char* errorText, long long locale,
                                 DBtran* tran);
    long CertificateOperationRevoke(GuiServer::CertificateReq& request, int userId, char* errorText, long long locale,
                                    DBtran* tran);
    long CertificateOperationRenew(GuiServer::CertificateReq& request, int userId, char* errorText, long long locale,
                                   DBtran* tran);
    // The bundle: the authority's certificate, the client's and its private
    // key, each followed by a newline. It is never logged.
    long CertificateOperationCreateTemp(GuiServer::CertificateReq& request, int userId, char* errorText,
                                        std::string& bundle, DBtran* tran);

private:
    bool managesServer(int userId);
    // A setting's audit line; the record's operation is set with the first.
    void auditLine(int userId, unsigned long messageId, const std::string& first = std::string(),
                   const std::string& second = std::string());
    // A rotation setting: read, and written when the request changes it.
    long setRotation(int userId, char* errorText, long long locale, DBtran* tran, bool clientRotation, int wanted);
    long setBuiltinAcceptance(int userId, char* errorText, DBtran* tran, bool accepted);

    EvSecurityCheck& m_security;
    EvGuiAudit& m_audit;
    long long m_locale;
};
