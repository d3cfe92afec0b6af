#include "platform/entity/stores/KZCertificate.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/CertificateRows.h"

namespace {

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
    if (long rc = CertificateRows::certificate(tran, number, rows, error)) return static_cast<int>(rc);
    if (rows.empty()) return kNotFound;
    info = recordOf(rows[0]);
    return 0;
}

int KZCertificate::revokeCertificate(int64_t number, DBtran* tran) {
    std::string error;
    return static_cast<int>(
        CertificateRows::setStatus(tran, number, static_cast<long long>(CertificateStatus::Revoked), error));
}

int KZCertificate::getClientCertificates(int64_t clientId, std::vector<_AppCertificateInfo>& list, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = CertificateRows::clientCertificates(tran, clientId, rows, error)) return static_cast<int>(rc);
    list.clear();
    for (const DbRow& row : rows) list.push_back(recordOf(row));
    return 0;
}

int KZCertificate::addCertificate(_AppCertificateInfo& info, DBtran* tran, const std::string& sealedKey) {
    namespace V = CertificateValue;
    std::string error;
    if (long rc = CertificateRows::addCertificate(tran, info, sealedKey, error)) return static_cast<int>(rc);
    info.values[V::Number] = dbLastInsertId(tran);
    return 0;
}

int KZCertificate::uninstallClientCertificates(unsigned long clientId, DBtran* tran) {
    std::string error;
    return static_cast<int>(
        CertificateRows::setClientStatus(tran, clientId, static_cast<long long>(CertificateStatus::Revoked), error));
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
    if (long rc = CertificateRows::authorities(tran, rows, error)) return static_cast<int>(rc);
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
    if (long rc = CertificateRows::signingKey(tran, number, rows, error)) return static_cast<int>(rc);
    if (rows.empty()) return KZCertificate::kNotFound;
    sealedKey = rows[0][0].asText();
    return 0;
}
