#include "platform/entity/stores/KZCertificate.h"

#include "platform/db/DbSql.h"

namespace {

constexpr const char* kColumns = "id, caId, clientId, validFrom, validTo, status, kind, certificate";

_AppCertificateInfo recordOf(const DbRow& row) {
    _AppCertificateInfo info;
    for (int i = 0; i < 6; ++i) info.values[i] = row[i].asInt64();
    info.kind = static_cast<int32_t>(row[6].asInt64());
    info.certificate = row[7].asText();
    return info;
}

}  // namespace

int KZCertificate::findCertificate(int64_t number, _AppCertificateInfo& info, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(tran, std::string("SELECT ") + kColumns + " FROM APP_Certificate WHERE id = ?1", {number},
                          &rows, &error))
        return static_cast<int>(rc);
    if (rows.empty()) return kNotFound;
    info = recordOf(rows[0]);
    return 0;
}

int KZCertificate::revokeCertificate(int64_t number, DBtran* tran) {
    std::string error;
    return static_cast<int>(dbExecute(tran, "UPDATE APP_Certificate SET status = ?2 WHERE id = ?1",
                                      {number, static_cast<long long>(CertificateStatus::Revoked)}, &error));
}

int KZCertificate::getClientCertificates(int64_t clientId, std::vector<_AppCertificateInfo>& list, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc =
            dbQuery(tran, std::string("SELECT ") + kColumns + " FROM APP_Certificate WHERE clientId = ?1 ORDER BY id",
                    {clientId}, &rows, &error))
        return static_cast<int>(rc);
    list.clear();
    for (const DbRow& row : rows) list.push_back(recordOf(row));
    return 0;
}

int KZCertificate::addCertificate(_AppCertificateInfo& info, DBtran* tran, const std::string& sealedKey) {
    namespace V = CertificateValue;
    std::string error;
    if (long rc = dbExecute(tran,
                            "INSERT INTO APP_Certificate (caId, clientId, validFrom, validTo, status, kind, "
                            "certificate, sealedKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                            {info.values[V::Authority], info.values[V::Client], info.values[V::ValidFrom],
                             info.values[V::ValidTo], info.values[V::Status], info.kind, info.certificate, sealedKey},
                            &error))
        return static_cast<int>(rc);
    info.values[V::Number] = dbLastInsertId(tran);
    return 0;
}

int KZCertificate::uninstallClientCertificates(unsigned long clientId, DBtran* tran) {
    std::string error;
    return static_cast<int>(dbExecute(tran,
                                      "UPDATE APP_Certificate SET status = ?2 WHERE clientId = ?1 AND clientId <> 0",
                                      {clientId, static_cast<long long>(CertificateStatus::Revoked)}, &error));
}

bool KZCertificate::isValid(const _AppCertificateInfo& info, int64_t now) {
    const int64_t status = info.values[CertificateValue::Status];
    return status != CertificateStatus::Revoked && status != CertificateStatus::NoLongerValid &&
           info.values[CertificateValue::ValidTo] > now;
}

int KZCACertificate::getCACertificateInfoList(const _AppCACertificateInfo&, std::vector<_AppCACertificateInfo>& list,
                                              DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(tran,
                          "SELECT id, name, certificate FROM APP_Certificate WHERE clientId = 0 AND sealedKey <> '' "
                          "ORDER BY id",
                          {}, &rows, &error))
        return static_cast<int>(rc);
    list.clear();
    for (const DbRow& row : rows) {
        _AppCACertificateInfo info;
        info.values[1] = row[0].asInt64();
        info.name = row[1].asText();
        info.certificate = row[2].asText();
        list.push_back(info);
    }
    return 0;
}

int KZCACertificate::getSigningKey(int64_t number, std::string& sealedKey, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(tran, "SELECT sealedKey FROM APP_Certificate WHERE id = ?1 AND clientId = 0", {number}, &rows,
                          &error))
        return static_cast<int>(rc);
    if (rows.empty()) return KZCertificate::kNotFound;
    sealedKey = rows[0][0].asText();
    return 0;
}
