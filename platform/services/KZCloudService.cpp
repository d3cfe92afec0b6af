#include "platform/services/KZCloudService.h"

#include "platform/base/Utf8Wide.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <vector>

namespace {

constexpr size_t kXdrHeader = 8;  // message type and size

void putBe32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void putText(std::string& out, const std::string& text) {
    putBe32(out, static_cast<uint32_t>(text.size()));
    out += text;
}

uint32_t be32At(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

struct Answer {
    uint32_t result = 0;
    std::vector<std::string> texts;
};

// Sends the account and reads the answer: false, with `error`, when the
// service was not reached or its answer is not one.
bool ask(unsigned long type, const CloudAccount& account, Answer& answer, std::string& error) {
    const auto unreached = [&](const std::string& why) {
        error = "The cloud service was not reached: " + why;
        return false;
    };
    CKzNetwork session;
    if (CYulError connected = session.Connect(KZCloudService::kServiceHost, KZCloudService::kTimeoutSeconds);
        connected.IsError())
        return unreached(connected.GetErrorText());
    std::string body;
    for (const std::string* text : {&account.user, &account.password, &account.focus, &account.guid, &account.domain})
        putText(body, *text);
    kzsDatabuf_v2 request;
    request.setExternalBuffer(body.data(), body.size());
    bool timedOut = false;
    const CYulError sent = session.SendXDRMessage(type, &request, 0, KZCloudService::kTimeoutSeconds, timedOut);
    OPENSSL_cleanse(body.data(), body.size());
    if (sent.IsError()) return unreached(sent.GetErrorText());
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long received = 0;
    bool noData = false;
    if (CYulError got =
            session.ReceiveXDRMessage(&received, &reply, nullptr, 0, KZCloudService::kTimeoutSeconds, noData);
        got.IsError())
        return unreached(noData ? "it did not answer" : got.GetErrorText());
    bool whole = record.responseType == type + 1 && record.length >= kXdrHeader + 4;
    if (whole) {
        const unsigned char* at = record.message + kXdrHeader;
        const unsigned char* end = record.message + record.length;
        answer.result = be32At(at);
        for (at += 4; whole && at != end;) {
            const size_t length = end - at >= 4 ? be32At(at) : SIZE_MAX;
            whole = length <= static_cast<size_t>(end - at - 4);
            if (whole) answer.texts.emplace_back(reinterpret_cast<const char*>(at + 4), length);
            at += whole ? 4 + length : 0;
        }
    }
    session.FreeReceivedMessage(received, &reply);
    return whole || unreached("its answer is not the one asked for");
}

}  // namespace

int KZCloudService::init(const std::string& user, const std::string& password, const std::string& focus,
                         const std::string& guid, std::string& first, std::string& second, const std::string& domain,
                         bool) {
    m_error.clear();
    Answer answer;
    if (!ask(kInitialize, {user, password, focus, guid, domain}, answer, m_error)) return 0;
    if (answer.result != 0) {
        m_error = answer.texts.empty() ? "The cloud service refused the account" : answer.texts.front();
        return 0;
    }
    first = answer.texts.size() > 0 ? answer.texts[0] : std::string();
    second = answer.texts.size() > 1 ? answer.texts[1] : std::string();
    return 1;
}

int KZCloudAzureService::init(const std::string& user, const std::string& password, const std::string& focus,
                              const std::string& guid, const std::string& domain, std::wstring& error) {
    error.clear();
    Answer answer;
    std::string unreached;
    if (!ask(kInitialize, {user, password, focus, guid, domain}, answer, unreached)) {
        error = utf8ToWide(unreached);
        return 0;
    }
    if (answer.result == 0) return 1;
    if (!answer.texts.empty()) error = utf8ToWide(answer.texts.front());
    return 0;
}
