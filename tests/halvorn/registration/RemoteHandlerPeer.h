#pragma once
// The remote central server's handler of generic messages, scripted on a
// ClientPeer: the settings that reach it as cs2.lan (this server calling
// itself cs1), the attach it accepts, and generic messages both ways.

#include "platform/net/CKzNetwork.h"
#include "platform/services/IHJSGenericMessage.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace remote_handler_peer {

// Writes `settingsFile`, makes it the local settings and lets `peer` accept the attach.
inline void reachAsCs2(ClientPeer& peer, const std::string& settingsFile) {
    std::ofstream(settingsFile) << "[Base]\nsClientName = cs1\n[ClientMachines]\ncs2.lan = 127.0.0.1:" << peer.port()
                                << "\n";
    KZPlatformInfo::setSettingsFile(settingsFile);
    peer.on(CKzNetwork::kAttachLibraryType,
            {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
}

// `message` wrapped as the remote side sends it.
inline std::string wire(const IHJSGenericMessage& message) {
    IHJSGenericPreInstallMessage wrapped;
    EXPECT_TRUE(wrapped.SetMessage(message));
    std::string xml;
    EXPECT_EQ(wrapped.serialize(xml, true), 0);
    return xml;
}

// The last generic message `peer` received.
inline IHJSGenericMessage lastReceived(const ClientPeer& peer) {
    IHJSGenericMessage sent;
    for (const PeerMessage& message : peer.received()) {
        if (message.messageType != CKzNetwork::kXmlMessageType) continue;
        IHJSGenericPreInstallMessage wrapped;
        EXPECT_EQ(wrapped.unserialize(message.payload), 0);
        EXPECT_TRUE(wrapped.GetMessage(sent));
    }
    return sent;
}

}  // namespace remote_handler_peer
