// Answers of the web servers the server asks over HTTP: a Milvane mail
// server's dashboard (its JSON answer kept, and logged masked) and the
// metrics site's collection description (read one fact a line, the facts
// then collected, written and uploaded). The tests' scripted web server
// answers on loopback with the input. A 200 answer the dashboard took is
// kept whole (the fuzz world cuts network waits short: any exchange may fail).
//
// Input: a byte choosing the reader (bit 0) and whether the rest is the
// body of a 200 answer or the whole answer as sent, head and all (bit 1);
// then those bytes.

#include "fuzz/FuzzDatabase.h"
#include "platform/services/EvOstrandSurvey.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/mail/MailDashboard.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "tests/support/MetricsServerPeer.h"
#include "tests/support/WholeApp.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char* const kDashboardSite = "mail1.example:1430";
const char* const kDashboardPath = "/api/user";
const char* const kDescriptionPath = "/script";

// Names `peer` in the local settings as the dashboard's host and sets it as
// the public metrics side's download and upload sites.
void nameWebServer(MetricsServerPeer& peer) {
    const std::string settings = fuzzFolder() + "/platform.ini";
    std::ofstream(settings) << "[Base]\ndOMBRELTEMPDIR = " << fuzzFolder() << "\n[WebSites]\n"
                            << kDashboardSite << " = 127.0.0.1:" << peer.port() << "\n";
    KZPlatformInfo::setSettingsFile(settings);
    if (KZGlobalParam().set(OSTRAND_SURVEY_DOWNLOADSITE, peer.site(kDescriptionPath)) != 0 ||
        KZGlobalParam().set(OSTRAND_SURVEY_UPLOADSITE, peer.site("/upload")) != 0)
        std::abort();
    peer.on("/upload", {200, ""});
}

void askDashboard(bool whole, const std::string& answer) {
    static WholeApp app;
    std::string url = std::string("http://") + kDashboardSite + kDashboardPath, method = "POST";
    std::string body, errorText, response;
    buildUpdateMilvaneUserInfo("g-1", "ann", "Ann", "s3cret", "ann@mail.example", "", 0, body);
    const int status =
        ReportsMailHandlers::of(app.app()).sendRequestToSMTPDashBoard(errorText, url, response, body, method);
    if (status != MailDashboard::kSucceeded && status != MailDashboard::kFailed) std::abort();
    if (!whole && status == MailDashboard::kSucceeded && response != answer) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool dashboard = data[0] & 1, whole = data[0] & 2;
    const std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
    static MetricsServerPeer peer;
    static const bool world = (openFuzzDatabase(), nameWebServer(peer), true);
    (void)world;
    peer.forget();
    peer.on(dashboard ? kDashboardPath : kDescriptionPath,
            whole ? MetricsServerReply::sent(answer) : MetricsServerReply(200, answer));
    if (dashboard)
        askDashboard(whole, answer);
    else
        getOstrandSurvey(0);
    return 0;
}
