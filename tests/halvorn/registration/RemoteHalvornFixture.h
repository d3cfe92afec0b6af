#pragma once
// This Halvorn (2, GUID G2) and registered Halvorn 3 (GUID G3), whose central
// server cs2 (client 10, cs2.lan, seeded by each test) is a scripted peer.

#include "msg/App.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <memory>

class RemoteHalvornFixture : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        App::RegisterSubsystem();
        seedHalvorn(2, "a").number(1).client(2).guid("G2");
        seedHalvorn(3, "b").number(2).client(10).guid("G3").type(1);
        peer = std::make_unique<ClientPeer>();
        peer->publish("cs2.lan", tempDir().file("platform.ini"));
    }
    void TearDown() override {
        peer.reset();
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }

    Envelope envelope;
    std::unique_ptr<ClientPeer> peer;
};
