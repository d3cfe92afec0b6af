#include "platform/entity/rows/CertificateRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace CertificateRows {

using namespace RowQueries;

namespace {

constexpr const char* kColumns = "id, caId, clientId, validFrom, validTo, status, kind, certificate";

}  // namespace

long certificate(DBtran* tran, int64_t number, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, std::string("SELECT ") + kColumns + " FROM APP_Certificate WHERE id = ?1", {number}, found,
                &error);
}

long clientCertificates(DBtran* tran, int64_t clientId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, std::string("SELECT ") + kColumns + " FROM APP_Certificate WHERE clientId = ?1 ORDER BY id",
                {clientId}, found, &error);
}

long addCertificate(DBtran* tran, const _AppCertificateInfo& info, const std::string& sealedKey, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_Certificate (caId, clientId, validFrom, validTo, status, kind, "
                   "certificate, sealedKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                   {info.values[1], info.values[2], info.values[3], info.values[4], info.values[5], info.kind,
                    info.certificate, sealedKey},
                   &error);
}

long setStatus(DBtran* tran, int64_t number, long long status, std::string& error) {
    return execute(tran, "UPDATE APP_Certificate SET status = ?2 WHERE id = ?1", {number, status}, &error);
}

long setClientStatus(DBtran* tran, unsigned long clientId, long long status, std::string& error) {
    return execute(tran, "UPDATE APP_Certificate SET status = ?2 WHERE clientId = ?1 AND clientId <> 0",
                   {clientId, status}, &error);
}

long setCertificate(DBtran* tran, int64_t number, const std::string& name, const std::string& certificate,
                    std::string& error) {
    return execute(tran, "UPDATE APP_Certificate SET name = ?2, certificate = ?3 WHERE id = ?1",
                   {number, name, certificate}, &error);
}

long setAuthority(DBtran* tran, int64_t number, const std::string& name, const std::string& certificate,
                  const std::string& sealedKey, const std::string& owner, std::string& error) {
    return execute(tran,
                   "UPDATE APP_Certificate SET name = ?2, certificate = ?3, sealedKey = ?4, owner = ?5 WHERE id = ?1",
                   {number, name, certificate, sealedKey, owner}, &error);
}

long authorities(DBtran* tran, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT id, name, certificate FROM APP_Certificate WHERE clientId = 0 AND sealedKey <> '' "
                "ORDER BY id",
                {}, found, &error);
}

long validAuthorities(long long revoked, long long noLongerValid, long long now, std::vector<DbRow>& found,
                      std::string& error) {
    return rows(nullptr,
                "SELECT id, certificate, owner FROM APP_Certificate WHERE clientId = 0 AND sealedKey <> '' "
                "AND status NOT IN (?1, ?2) AND validTo > ?3 ORDER BY id",
                {revoked, noLongerValid, now}, found, &error);
}

long signingKey(DBtran* tran, int64_t number, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, "SELECT sealedKey FROM APP_Certificate WHERE id = ?1 AND clientId = 0", {number}, found, &error);
}

}  // namespace CertificateRows
