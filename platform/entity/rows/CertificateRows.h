#pragma once
// The certificates of this server's authorities and of its clients
// (APP_Certificate; an authority's row has client 0 and its sealed signing
// key). Each call runs on `tran` (null: the thread's connection) and answers
// 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"
#include "platform/services/CertificateRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class DBtran;

namespace CertificateRows {

// The certificate `number` (no row when none): id, caId, clientId,
// validFrom, validTo, status, kind, certificate.
long certificate(DBtran* tran, int64_t number, std::vector<DbRow>& found, std::string& error);
// The client's certificates in id order, in the same columns.
long clientCertificates(DBtran* tran, int64_t clientId, std::vector<DbRow>& found, std::string& error);
// A new certificate row of the record (its number aside) and the sealed key.
long addCertificate(DBtran* tran, const _AppCertificateInfo& info, const std::string& sealedKey, std::string& error);
long setStatus(DBtran* tran, int64_t number, long long status, std::string& error);
// Sets the status of every certificate of the client (none for client 0).
long setClientStatus(DBtran* tran, unsigned long clientId, long long status, std::string& error);
// Names the certificate and stores its text.
long setCertificate(DBtran* tran, int64_t number, const std::string& name, const std::string& certificate,
                    std::string& error);
// Names the authority's certificate and stores its text, its sealed key and its owner.
long setAuthority(DBtran* tran, int64_t number, const std::string& name, const std::string& certificate,
                  const std::string& sealedKey, const std::string& owner, std::string& error);

// The authorities in id order: id, name, certificate.
long authorities(DBtran* tran, std::vector<DbRow>& found, std::string& error);
// The authorities whose status is neither `revoked` nor `noLongerValid` and
// that are valid after `now`, in id order: id, certificate, owner.
long validAuthorities(long long revoked, long long noLongerValid, long long now, std::vector<DbRow>& found,
                      std::string& error);
// The sealed signing key of the authority `number` (no row when none).
long signingKey(DBtran* tran, int64_t number, std::vector<DbRow>& found, std::string& error);

}  // namespace CertificateRows
