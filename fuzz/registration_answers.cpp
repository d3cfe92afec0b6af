// The remote central server's answers to an online registration: its reply
// to the remote-information request, whose client capture and access are
// then stored (in a transaction rolled back), and its reply to the
// certificate exchange. The target answers every XML message itself on a
// loopback connection (the remote side, cs2.lan); any answer is taken or
// refused, never read past its end.
//
// Input: a byte choosing the exchange, then the remote side's XML message.

#include "fuzz/FuzzAnswers.h"
#include "halvorn/registration/CertificateExchange.h"
#include "halvorn/registration/RemoteCentralServer.h"
#include "halvorn/registration/RemoteHandshake.h"
#include "msg/Farvik2.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/net/CKzNetwork.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const char* const kRemoteHost = "cs2.lan";
constexpr int kRemoteClient = 5;

RemoteHalvornTarget remoteSide() {
    RemoteHalvornTarget target;
    target.hostName = kRemoteHost;
    target.clientName = "cs2";
    target.userName = "admin";
    target.storedPassword = "3:stored-password";
    return target;
}

void exchangeInformation() {
    RemoteHandshake handshake(remoteSide());
    OstrandClientInfo local, remote;
    local.capture = "<OstrandClientData/>";
    std::string text;
    if (handshake.exchange(local, remote, text) != 0 || remote.capture.empty()) return;
    DBtran tran;
    if (tran.startTran() != 0) return;
    StoredCentralServer stored;
    storeRemoteCentralServer(kRemoteHost, handshake.address(), remote, true, &tran, stored, text);
    tran.rollbackTran();
}

// The remote side's client holds a certificate already: no key is made for
// it on each input, the exchange only reads the answer.
void holdCertificate() {
    std::string error;
    if (dbExecute(nullptr,
                  "INSERT INTO APP_Certificate (clientId, validFrom, validTo, status) VALUES (?1, 0, 4102444800, 0)",
                  {kRemoteClient}, &error) != 0)
        std::abort();
}

void exchangeCertificates(bool metrics) {
    RemoteHandshake handshake(remoteSide());
    exchangeCertificates(handshake, {kRemoteClient, metrics, 8403, "guid"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 60000) return 0;  // stays within the socket buffers
    static const bool world = (Farvik2::RegisterSubsystem(), openFuzzDatabase(), holdCertificate(), true);
    (void)world;
    FuzzAnswers& answers = FuzzAnswers::start({kRemoteHost});
    answers.answer(CKzNetwork::kAttachLibraryType, FuzzAnswers::be32(0));
    answers.answerWith(data + 1, size - 1);
    if (data[0] % 3 == 0)
        exchangeInformation();
    else
        exchangeCertificates(data[0] % 3 == 2);
    return 0;
}
