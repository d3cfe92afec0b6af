#pragma once
// Certificates on the browse fixture (BrowseFixture.h: admin 1, alice 10
// who manages client alpha 5 only, beta 6), with client gamma 9 and the
// central server's client 2, and a scripted firewall control service:
//   certificate 1: this server's authority (owner: the central server's GUID)
//   certificate 2: beta's temporary certificate, signed by 1
//   certificate 3: alpha's, 4: beta's, both valid and signed by 1
// The local settings name the central server's GUID "8c4e11d2-guid".

#include "platform/entity/stores/KZCertificate.h"
#include "platform/entity/stores/TemporaryCertificates.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

class CertificateFixture : public BrowseFixture {
protected:
    static constexpr const char* kServerGuid = "8c4e11d2-guid";
    static constexpr long long kDay = 86400;

    void SetUp() override {
        BrowseFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        restartPeer();
        ASSERT_EQ(KZPlatformInfo().setString("Base", "sCSGUID", kServerGuid), 0);
        seedClient(2, "halvorn").host("halvorn.lan").guid("cs-guid");
        seedClient(9, "gamma.lan").host("gamma.lan").guid("gamma-guid");
        sql("UPDATE APP_Client SET GUID = name || '-guid' WHERE id IN (5, 6)");
        std::string bundle;
        bool alreadyValid = false;
        int made = 0;
        ASSERT_TRUE(
            ODSClient_HJMManager::CreateTemporaryCertificateForClient(6, "beta", bundle, alreadyValid, nullptr, made));
        ASSERT_EQ(number("SELECT owner = ?1 FROM APP_Certificate WHERE id = 1", {kServerGuid}), 1);
        addCertificate(5, 1, now() + 300 * kDay);
        addCertificate(6, 1, now() + 300 * kDay);
    }

    // A firewall control service that has received nothing yet.
    void restartPeer() {
        peer = std::make_unique<ClientPeer>();
        peer->publish(KzFwCtrlClnt::kServiceHost, tempDir().file("platform.ini"));
    }

    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        BrowseFixture::TearDown();
    }

    static long long now() { return static_cast<long long>(std::time(nullptr)); }

    // A client certificate (status 0) of `client` signed by `authority`.
    static void addCertificate(long long client, long long authority, long long validTo, long long status = 0) {
        sql("INSERT INTO APP_Certificate (caId, clientId, validFrom, validTo, status, certificate) SELECT ?2, ?1, "
            "?3, ?4, ?5, certificate FROM APP_Certificate WHERE id = 1",
            {client, authority, now() - kDay, validTo, status});
    }
    // Another authority: a copy of certificate 1 owned by `owner`; its number.
    static long long addAuthority(const std::string& owner, long long status = 0) {
        sql("INSERT INTO APP_Certificate (caId, clientId, validFrom, validTo, status, name, certificate, sealedKey, "
            "owner) SELECT 0, 0, validFrom, validTo, ?2, name, certificate, sealedKey, ?1 FROM APP_Certificate WHERE "
            "id = 1",
            {owner, status});
        return number("SELECT MAX(id) FROM APP_Certificate");
    }
    // The firewall service's status answer to `requestType`.
    static PeerReply status(unsigned long requestType, uint32_t value) {
        return ClientPeer::single(static_cast<uint32_t>(requestType + 1),
                                  ClientPeer::be32(value) + std::string(1, '\0'));
    }

    std::unique_ptr<ClientPeer> peer;
};
