#include "catalogue/messages/Common.h"
#include "catalogue/messages/SecurityCertificates.h"
#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/security/certificates/CertificateFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace certificate_request_test {

namespace Request = GuiServer::CertificateReqFields;
namespace Settings = GuiServer::CertificateFields;
namespace Listed = GuiServer::ClientCertificateFields;

constexpr long long kRightsRefused = Msg::CertificateOperationNotPermitted;

struct SettingsChange {
    int caRotation = -1, clientRotation = -1, builtinRefused = -1;  // -1: not in the request
};

GuiServer::CertificateReq requestOf(int operation, const std::vector<int64_t>& certificates = {},
                                    const SettingsChange& change = {}, int clientId = 0) {
    GuiServer::CertificateReq request;
    request.setint64(Request::operation, operation);
    if (clientId) request.setint64(Request::clientId, clientId);
    GuiServer::Certificate settings;
    if (change.caRotation >= 0) settings.setint64(Settings::caRotation, change.caRotation);
    if (change.clientRotation >= 0) settings.setint64(Settings::clientRotation, change.clientRotation);
    if (change.builtinRefused >= 0) settings.setint64(Settings::builtinRefused, change.builtinRefused);
    std::vector<GuiServer::ClientCertificate> list;
    for (const int64_t number : certificates) {
        GuiServer::ClientCertificate listed;
        listed.setint64(Listed::certificateId, number);
        list.push_back(listed);
    }
    if (!list.empty()) settings.setlistobject(Settings::certificates, list);
    request.setObjectAccessor(Request::certificate, settings);
    return request;
}

uint64_t be64At(const std::string& bytes, size_t at) {
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

class CertificateRequest : public CertificateFixture {
protected:
    XmlAnswer call(const GuiServer::CertificateReq& request, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user, kOpenSession);
        return callXml("onMsgCertificateRequest", request, envelope);
    }
    // The audit lines' message ids, in order, over every audit record.
    static std::vector<long long> auditLines() {
        std::vector<long long> lines;
        const long long count = number("SELECT COUNT(*) FROM EvGuiAuditParams");
        for (long long i = 0; i < count; ++i)
            lines.push_back(number("SELECT messageId FROM EvGuiAuditParams ORDER BY rowid LIMIT 1 OFFSET ?1", {i}));
        return lines;
    }
    static long long setting(const std::string& name) {
        return number("SELECT CAST(value AS INTEGER) FROM QZGlobalParam WHERE name = ?1", {name});
    }
    static long long platformNumber(const char* key, const char* name) {
        int value = -1;
        KZPlatformInfo().getNumber(key, name, &value);
        return value;
    }
    static long long certificateStatus(long long certificate) {
        return number("SELECT status FROM APP_Certificate WHERE id = ?1", {certificate});
    }
    static long long workItems(int token) {
        return number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = ?1", {token});
    }
    // The (client, authority) of each forced rotation the service received.
    std::vector<std::pair<uint64_t, uint64_t>> rotations() const {
        std::vector<std::pair<uint64_t, uint64_t>> sent;
        for (const PeerMessage& message : peer->received())
            if (message.messageType == KzFwCtrlClnt::kForceRotate)
                sent.emplace_back(be64At(message.payload, 0), be64At(message.payload, 8));
        return sent;
    }
    size_t received(unsigned long type) const {
        size_t count = 0;
        for (const PeerMessage& message : peer->received()) count += message.messageType == type;
        return count;
    }
};

// The Halvorn-wide settings: what is stored, what the platform settings
// hold and what the audit says afterwards.
TEST_F(CertificateRequest, SettingsAreWrittenWhenTheyChange) {
    struct Case {
        const char* name;
        std::function<void()> before;
        SettingsChange change;
        uint32_t user;
        long long code;
        long long caRotation, sessionSsl, platformSsl, platformBuiltin;
        std::vector<long long> audit;
    };
    const Case cases[] = {
        {"rotation changed",
         [] { KZGlobalParam().setCACertificateRotation(30); },
         {60, -1, -1},
         kAdmin,
         0,
         60,
         -1,
         -1,
         -1,
         {Msg::CaCertificateRotationChanged}},
        {"rotation unchanged",
         [] { KZGlobalParam().setCACertificateRotation(30); },
         {30, -1, -1},
         kAdmin,
         0,
         30,
         -1,
         -1,
         -1,
         {}},
        {"built-in refused turns on SSL",
         [] {},
         {-1, -1, 1},
         kAdmin,
         0,
         -1,
         1,
         1,
         0,
         {Msg::BuiltinCertificatesRefused}},
        {"built-in accepted as before", [] {}, {-1, -1, 0}, kAdmin, 0, -1, -1, -1, 1, {}},
        {"built-in accepted again leaves SSL",
         [] { KZGlobalParam().setOQAllowBuiltinCertificates(0); },
         {-1, -1, 0},
         kAdmin,
         0,
         -1,
         -1,
         -1,
         1,
         {Msg::BuiltinCertificatesAccepted}},
        {"a user without the right",
         [] { KZGlobalParam().setCACertificateRotation(30); },
         {60, -1, 1},
         kAlice,
         kRightsRefused,
         30,
         -1,
         -1,
         -1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam WHERE name IN ('CACertificateRotation', 'KzSessionEnableSSL', "
            "'OQAllowBuiltinCertificates')");
        sql("DELETE FROM EvGuiAuditParams");
        KZPlatformInfo().setString("Session", "nEnableSSL", "-1");
        KZPlatformInfo().setString("Kzd", "nOQAllowBuiltinCerts", "-1");
        c.before();
        const XmlAnswer answer = call(requestOf(0, {}, c.change), c.user);
        EXPECT_EQ(answer.failure().first, c.code);
        EXPECT_EQ(setting("CACertificateRotation"), c.caRotation);
        EXPECT_EQ(setting("KzSessionEnableSSL"), c.sessionSsl);
        EXPECT_EQ(platformNumber("Session", "nEnableSSL"), c.platformSsl);
        EXPECT_EQ(platformNumber("Kzd", "nOQAllowBuiltinCerts"), c.platformBuiltin);
        EXPECT_EQ(auditLines(), c.audit);
    }
}

// Revocation and forced rotation of certificates 3 (alpha) and 4 (beta):
// alice manages alpha only, so her request stops at beta and nothing of it
// stays, though the service already acted for alpha. A certificate that is
// not found is passed over, the last listed one too: the audit record names
// what was done, and a request that did nothing writes none.
TEST_F(CertificateRequest, RevokeAndRenewStopAtTheFirstRefusal) {
    const std::string audit = "54000162 user 1 entity 0:0", revoked3 = "  230007BE 0 0 Certificate [3] revoked.",
                      revoked4 = "  230007BE 0 0 Certificate [4] revoked.",
                      renewed3 = "  230007BC 0 0 Certificate [3] renewed.",
                      renewed4 = "  230007BC 0 0 Certificate [4] renewed.";
    struct Case {
        const char* name;
        int operation;
        std::vector<int64_t> certificates;
        uint32_t user;
        long long code;
        long long status3, status4;
        size_t exports;
        std::vector<std::pair<uint64_t, uint64_t>> rotations;
        long long crlItems;
        std::vector<std::string> audits;
    };
    const Case cases[] = {
        {"revoke both", 3, {3, 99, 4}, kAdmin, 0, 1, 1, 2, {}, 1, {audit, revoked3, revoked4}},
        {"revoke both, the last listed not found",
         3,
         {3, 4, 99},
         kAdmin,
         0,
         1,
         1,
         2,
         {},
         1,
         {audit, revoked3, revoked4}},
        {"revoke refused on the second", 3, {3, 4}, kAlice, kRightsRefused, 0, 0, 1, {}, 0, {}},
        {"renew both", 2, {3, 4}, kAdmin, 0, 0, 0, 0, {{5, 1}, {6, 1}}, 0, {audit, renewed3, renewed4}},
        {"renew both, the last listed not found",
         2,
         {3, 4, 99},
         kAdmin,
         0,
         0,
         0,
         0,
         {{5, 1}, {6, 1}},
         0,
         {audit, renewed3, renewed4}},
        {"renew refused on the second", 2, {3, 4}, kAlice, kRightsRefused, 0, 0, 0, {{5, 1}}, 0, {}},
        {"nothing found", 3, {99}, kAdmin, 0, 0, 0, 0, {}, 0, {}},
        {"nothing found to renew", 2, {99}, kAdmin, 0, 0, 0, 0, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartPeer();
        peer->on(KzFwCtrlClnt::kExportCRL, {status(KzFwCtrlClnt::kExportCRL, 0)});
        peer->on(KzFwCtrlClnt::kForceRotate, {status(KzFwCtrlClnt::kForceRotate, 0)});
        sql("UPDATE APP_Certificate SET status = 0 WHERE id IN (3, 4)");
        forgetRecords();
        sql("DELETE FROM APP_WorkQueue");
        const XmlAnswer answer = call(requestOf(c.operation, c.certificates), c.user);
        EXPECT_EQ(answer.failure().first, c.code);
        EXPECT_EQ(certificateStatus(3), c.status3);
        EXPECT_EQ(certificateStatus(4), c.status4);
        EXPECT_EQ(received(KzFwCtrlClnt::kExportCRL), c.exports);
        EXPECT_EQ(rotations(), c.rotations);
        EXPECT_EQ(workItems(39), c.crlItems);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

// A listed certificate that cannot be read fails the revoke or the renewal
// with its number: nothing changed, nothing audited.
TEST_F(CertificateRequest, ACertificateThatCannotBeReadFailsTheOperation) {
    const std::pair<int, const char*> cases[] = {{3, "Certificate [3] could not be revoked."},
                                                 {2, "Certificate [3] could not be renewed."}};
    for (const auto& [operation, text] : cases) {
        SCOPED_TRACE(operation);
        restartPeer();
        peer->on(KzFwCtrlClnt::kExportCRL, {status(KzFwCtrlClnt::kExportCRL, 0)});
        peer->on(KzFwCtrlClnt::kForceRotate, {status(KzFwCtrlClnt::kForceRotate, 0)});
        XmlAnswer answer;
        {
            const FailingRead broken("APP_Certificate", 0);
            answer = call(requestOf(operation, {3, 4}));
        }
        EXPECT_EQ(answer.failure(), (GenericFailure{1, text}));
        EXPECT_EQ(certificateStatus(3), 0);
        EXPECT_EQ(rotations(), (std::vector<std::pair<uint64_t, uint64_t>>{}));
        EXPECT_EQ(workItems(39), 0);
        EXPECT_EQ(auditLines(), std::vector<long long>{});
    }
}

// A rotation the service refuses ends the request with the service's code.
TEST_F(CertificateRequest, RefusedRotationFails) {
    peer->on(KzFwCtrlClnt::kForceRotate, {status(KzFwCtrlClnt::kForceRotate, 5)});
    const XmlAnswer answer = call(requestOf(2, {3}));
    EXPECT_EQ(answer.failure(),
              (GenericFailure{static_cast<int32_t>(0x80000005u), "Certificate [3] could not be renewed."}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams"), 0);
}

// A client certificate whose authority is revoked rotates against the first
// authority that is not, else against its own; one whose authority cannot be
// found rotates against the authority it names.
TEST_F(CertificateRequest, RevokedAuthorityIsReplacedByItsSuccessor) {
    struct Case {
        const char* name;
        bool successor;
        bool found = true;  // false: the certificate names an authority that is gone
    };
    for (const Case& c :
         {Case{"with a successor", true}, Case{"without one", false}, Case{"an authority that is gone", true, false}}) {
        SCOPED_TRACE(c.name);
        restartPeer();
        peer->on(KzFwCtrlClnt::kForceRotate, {status(KzFwCtrlClnt::kForceRotate, 0)});
        sql("DELETE FROM APP_Certificate WHERE clientId = 0 AND id <> 1");
        sql("UPDATE APP_Certificate SET status = 1 WHERE id = 1");
        sql("UPDATE APP_Certificate SET caId = ?1 WHERE id = 3", {c.found ? 1 : 77});
        uint64_t expected = c.found ? 1 : 77;
        if (c.successor) {
            addAuthority(kServerGuid, 1);
            const uint64_t successor = static_cast<uint64_t>(addAuthority(kServerGuid));
            if (c.found) expected = successor;
        }
        EXPECT_EQ(call(requestOf(2, {3})).failure().first, 0);
        EXPECT_EQ(rotations(), (std::vector<std::pair<uint64_t, uint64_t>>{{5, expected}}));
    }
}

// The authority's own rotation pushes the authorities to the clients.
TEST_F(CertificateRequest, AuthorityRotationQueuesThePush) {
    peer->on(KzFwCtrlClnt::kForceRotateCA, {status(KzFwCtrlClnt::kForceRotateCA, 0)});
    EXPECT_EQ(call(requestOf(2, {1}), kAlice).failure(),
              (GenericFailure{static_cast<int32_t>(kRightsRefused),
                              EvEvent().evPrintf(Msg::CertificateOperationNotPermitted)}));
    EXPECT_EQ(received(KzFwCtrlClnt::kForceRotateCA), 0u);
    EXPECT_EQ(call(requestOf(2, {1})).failure().first, 0);
    EXPECT_EQ(received(KzFwCtrlClnt::kForceRotateCA), 1u);
    EXPECT_EQ(workItems(9), 1);
}

// Temporary certificates: blocked by a certificate that still counts, made
// from the last authority of the central server otherwise.
TEST_F(CertificateRequest, TemporaryCertificates) {
    struct Case {
        const char* name;
        std::function<void()> before;
        int client;
        uint32_t user;
        long long code;
    };
    const Case cases[] = {
        {"a client without certificates", [] {}, 9, kAdmin, 0},
        {"a client with a valid certificate", [] {}, 5, kAdmin, Msg::ClientHoldsValidCertificates},
        {"expired and revoked certificates do not block",
         [] {
             sql("UPDATE APP_Certificate SET validTo = ?1 WHERE id = 3", {now() - 1});
             addCertificate(5, 1, now() + kDay, 1);
             addCertificate(5, 1, now() + kDay, 10);
         },
         5, kAdmin, 0},
        {"another user's client", [] {}, 9, kAlice, kRightsRefused},
        {"no authority of the central server",
         [] { sql("UPDATE APP_Certificate SET owner = 'other' WHERE clientId = 0"); }, 9, kAdmin,
         Msg::TemporaryCertificateNotCreated},
        {"no central server GUID", [] { KZPlatformInfo().setString("Base", "sCSGUID", ""); }, 9, kAdmin,
         Msg::TemporaryCertificateNotCreated},
        {"an unknown client", [] {}, 77, kAdmin, Msg::TemporaryCertificateNotCreated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_Certificate WHERE id > 4");
        sql("UPDATE APP_Certificate SET validTo = ?1 WHERE id IN (3, 4)", {now() + 300 * kDay});
        sql("UPDATE APP_Certificate SET owner = ?1 WHERE id = 1", {kServerGuid});
        sql("DELETE FROM EvGuiAuditParams");
        KZPlatformInfo().setString("Base", "sCSGUID", kServerGuid);
        c.before();
        const long long before = number("SELECT COUNT(*) FROM APP_Certificate");
        EvLogCapture log;
        const XmlAnswer answer = call(requestOf(4, {}, {}, c.client), c.user);
        EXPECT_FALSE(log.contains("PRIVATE KEY"));
        if (c.code != 0) {
            EXPECT_EQ(answer.failure().first, c.code);
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Certificate"), before);
            EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams"), 0);
            continue;
        }
        auto response = answer.decode<GuiServer::CertificateResp>();
        auto* certificate =
            response.getObjectAccessor<GuiServer::Certificate>(false, GuiServer::CertificateRespFields::certificate);
        ASSERT_NE(certificate, nullptr);
        const std::string bundle = certificate->getstring(Settings::bundle);
        const std::string authority = certificatePemOf(bundle);
        EXPECT_EQ(authority + "\n", bundle.substr(0, authority.size() + 1));
        EXPECT_NE(bundle.find("PRIVATE KEY-----\n\n"), std::string::npos);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Certificate"), before + 1);
        EXPECT_EQ(number("SELECT status = 3 AND caId = 1 AND validTo - validFrom = 14 * 86400 FROM APP_Certificate "
                         "WHERE id = (SELECT MAX(id) FROM APP_Certificate) AND clientId = ?1",
                         {c.client}),
                  1);
        EXPECT_EQ(auditLines(), (std::vector<long long>{Msg::TemporaryCertificateCreated}));
    }
}

// With several authorities of the central server the last one issues.
TEST_F(CertificateRequest, LastAuthorityOfTheServerIssues) {
    const long long last = addAuthority(kServerGuid);
    addAuthority("other");
    call(requestOf(4, {}, {}, 9)).decode<GuiServer::CertificateResp>();
    EXPECT_EQ(number("SELECT caId FROM APP_Certificate WHERE clientId = 9"), last);
}

// A few hundred clients of one or two certificates each, some whose names
// need escaping or hold what XML cannot (written as U+FFFD): the list's
// reply is the one it answered when the procedure made each certificate a
// message of its document (its digest), for the administrator and for
// alice, who manages every seventh client; bob, who manages none, gets the
// empty list.
TEST_F(CertificateRequest, ASeededListIsAnsweredAsBefore) {
    for (long long client = 100; client < 400; ++client) {
        seedClient(client, "client-" + std::to_string(client) +
                               (client % 40 == 7   ? " <a & \"b\">"
                                : client % 50 == 9 ? " \xc3\xa9 \x01\xc3("
                                                   : ""));
        for (long long k = 0; k <= client % 2; ++k) addCertificate(client, 1, 0, client % 3);
        if (client % 7 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, "
                "appTypeId, instanceId, backupsetId) VALUES (?1, 0, 1, 2, 0, ?2, 0, 0, 0)",
                {kAlice, client});
    }
    sql("UPDATE APP_Certificate SET validFrom = id * 10, validTo = id * 10 + 5");
    struct Case {
        uint32_t user;
        const char* digest;
    } cases[] = {{kAdmin, "1fade9a9e46c4176ca8d7a773f2ea529175f62a88bc5214e18f3f9c08dfbc924"},
                 {kAlice, "98b82e2c4804b30fb4fc811ce7081c083dd03d07950fb3f137ccb84ab13f1db3"}};
    for (const Case& c : cases) {
        const XmlAnswer answer = call(requestOf(1), c.user);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.user << " " << answer.xml.size();
    }
    // Bob sees no client: the list is there, empty.
    EXPECT_EQ(call(requestOf(1), 11).xml,
              "<?xml version='1.0' encoding='utf-8' ?><GuiServer_CertificateResp><certificate certificates=\"\" "
              "/></GuiServer_CertificateResp>");
}

// The list answers the certificates of the clients in the caller's view,
// whoever the request's header names.
TEST_F(CertificateRequest, ListShowsTheCallersClients) {
    struct Case {
        const char* name;
        uint32_t user;
        uint32_t headerUser;
        std::vector<int64_t> certificates;
    };
    const Case cases[] = {
        {"the administrator", kAdmin, 0, {3, 2, 4}},
        {"alice", kAlice, 0, {3}},
        {"alice naming the administrator", kAlice, kAdmin, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuiServer::CertificateReq request = requestOf(1);
        if (c.headerUser) {
            KzEntities::ProcessingInstructionInfo header;
            KzEntities::UserEntity user;
            user.setint64(KzEntities::UserEntityFields::id, c.headerUser);
            header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user, user);
            request.setObjectAccessor(Request::header, header);
        }
        const XmlAnswer answer = call(request, c.user);
        auto response = answer.decode<GuiServer::CertificateResp>();
        auto* certificate =
            response.getObjectAccessor<GuiServer::Certificate>(false, GuiServer::CertificateRespFields::certificate);
        ASSERT_NE(certificate, nullptr);
        std::vector<int64_t> listed;
        if (auto* list = certificate->getlistobject<GuiServer::ClientCertificate>(Settings::certificates, false))
            for (const GuiServer::ClientCertificate& entry : *list)
                listed.push_back(entry.getint64(Listed::certificateId));
        EXPECT_EQ(listed, c.certificates);
    }
}

// A read of the certificates or of their clients that fails at its first row
// or after some answers the database failure, never part of the list.
TEST_F(CertificateRequest, AListWhoseReadFailsAnswersTheFailure) {
    const std::pair<const char*, long long> cases[] = {
        {"APP_Certificate", 0}, {"APP_Certificate", 3}, {"APP_Client", 0}};
    for (const auto& [table, fromRowid] : cases) {
        FailingRead broken(table, fromRowid);
        const GenericFailure answer = call(requestOf(1)).failure();
        EXPECT_EQ(answer.first, -1) << table << " " << fromRowid;
        EXPECT_NE(answer.second.find("integer overflow"), std::string::npos) << answer.second;
    }
}

// Another operation does nothing and answers success.
TEST_F(CertificateRequest, OtherOperationsDoNothing) {
    EXPECT_EQ(call(requestOf(7, {3})).failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(certificateStatus(3), 0);
}

// The settings' runs held whole: the answer, the rows changed and the audit,
// with the nth write of the parameters, or every read of them, failing where
// the case says.
TEST_F(CertificateRequest, EachSettingsChangeRunWhole) {
    struct Case {
        const char* name;
        std::function<void()> before;
        SettingsChange change;
        int failingWrite;  // 0: none
        bool unreadable;
        const char* outcome;
    };
    const auto rotations = [] {
        KZGlobalParam().setCACertificateRotation(30);
        KZGlobalParam().setClientCertificateRotation(90);
    };
    const Case cases[] = {
        {"both rotations and the built-in certificates", rotations, {60, 120, 1}, 0, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- QZGlobalParam id=3 name=CACertificateRotation value=30 created=<time> modified=<time>
- QZGlobalParam id=4 name=ClientCertificateRotation value=90 created=<time> modified=<time>
+ QZGlobalParam id=3 name=CACertificateRotation value=60 created=<time> modified=<time>
+ QZGlobalParam id=4 name=ClientCertificateRotation value=120 created=<time> modified=<time>
+ QZGlobalParam id=5 name=OQAllowBuiltinCertificates value=0 created=<time> modified=<time>
+ QZGlobalParam id=6 name=KzSessionEnableSSL value=1 created=<time> modified=<time>
records:
audit operation=0x54000162 userId=1 text=Change certificates
  messageId=0x230007B8 text=The CA certificate rotation changed from [30] to [60].
  messageId=0x230007BA text=The client certificate rotation changed from [90] to [120].
  messageId=0x230007F0 text=Built-in certificates are refused.
platform: ssl 1, built-in 0
)"},
        {"the client rotation changed", rotations, {-1, 120, -1}, 0, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- QZGlobalParam id=8 name=ClientCertificateRotation value=90 created=<time> modified=<time>
+ QZGlobalParam id=8 name=ClientCertificateRotation value=120 created=<time> modified=<time>
records:
audit operation=0x54000162 userId=1 text=Change certificates
  messageId=0x230007BA text=The client certificate rotation changed from [90] to [120].
platform: ssl -1, built-in -1
)"},
        {"the client rotation unchanged", rotations, {-1, 90, -1}, 0, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
        {"an authority rotation that cannot be stored", rotations, {60, 120, -1}, 1, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="The CA certificate rotation could not be saved." />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
        {"a client rotation that cannot be stored", rotations, {-1, 120, -1}, 1, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="The client certificate rotation could not be saved." />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
        {"the client rotation after the stored authority rotation fails",
         rotations,
         {60, 120, -1},
         2,
         false,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="The client certificate rotation could not be saved." />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
        {"a refusal of the built-in certificates that cannot be stored",
         [] {},
         {-1, -1, 1},
         1,
         false,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="The built-in certificate setting could not be saved." />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
        {"the session's SSL that cannot be turned on", [] {}, {-1, -1, 1}, 2, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="The built-in certificate setting could not be saved." />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
        {"rotations that cannot be read", rotations, {60, 120, 1}, 0, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The CA certificate rotation could not be saved." />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
        {"built-in certificates whose setting cannot be read", [] {}, {-1, -1, 1}, 0, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The built-in certificate setting could not be saved." />
rows: none
records: none
platform: ssl -1, built-in -1
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam WHERE name IN ('CACertificateRotation', 'ClientCertificateRotation', "
            "'KzSessionEnableSSL', 'OQAllowBuiltinCertificates')");
        KZPlatformInfo().setString("Session", "nEnableSSL", "-1");
        KZPlatformInfo().setString("Kzd", "nOQAllowBuiltinCerts", "-1");
        c.before();
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            std::optional<FailingWrite> fault;
            if (c.failingWrite) fault.emplace("QZGlobalParam", c.failingWrite);
            std::optional<FailingRead> broken;
            if (c.unreadable) broken.emplace("QZGlobalParam", 1);
            answer = call(requestOf(0, {}, c.change));
        }
        const std::string got =
            outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())) +
            "platform: ssl " + std::to_string(platformNumber("Session", "nEnableSSL")) + ", built-in " +
            std::to_string(platformNumber("Kzd", "nOQAllowBuiltinCerts")) + "\n";
        EXPECT_EQ(got, c.outcome);
    }
}

}  // namespace certificate_request_test
