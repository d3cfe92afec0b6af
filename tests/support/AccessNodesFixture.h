#pragma once
// The virtual-server instances with gamma (8) and delta (9) as access nodes
// whose machines are scripted peers.

#include "msg/KZGui.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/VirtualServerFixture.h"

class AccessNodesFixture : public VirtualServerFixture {
protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        KZGui::RegisterSubsystem();
        nodeMachines({{"gamma.lan", &gamma}, {"delta.lan", &delta}});
    }

    ClientPeer gamma, delta;
};
