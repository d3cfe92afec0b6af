// The mail dashboard of a Milvane mail server: its three JSON bodies, one
// request over HTTP and the work-queue item that replaces a refused one.

#include "reports/mail/MailDashboard.h"

#include "platform/entity/services/WorkQueue.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KZLibCurl.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <strings.h>
#include <cctype>
#include <memory>
#include <new>
#include <sstream>

namespace {

using Tree = boost::property_tree::ptree;

constexpr const char* kTag = "EvAppMgr::sendRequestToSMTPDashBoard";
constexpr const char* kQueueTag = "buildMilvaneUserInfoAndSubmitWorkQueueRequest";
constexpr int kMilvaneMailboxHttpRequestToken = 51;  // WORK_TOKEN_UPDATE_CLIENT_MILVANE_MAILBOX_HTTP_REQUEST
constexpr const char* kSecretKeys[] = {"password", "certPW"};
constexpr const char* kMask = "********";

// Keys in the order put, each once; an empty value is left out.
void put(Tree& tree, const char* key, const std::string& value) {
    if (!value.empty()) tree.push_back({key, Tree(value)});
}

long written(const Tree& tree, std::string& json) {
    std::ostringstream out;
    boost::property_tree::write_json(out, tree, false);
    json = out.str();
    return 0;
}

// True when `json` is a JSON object, read into `tree`; else `tree` stays
// empty. A bare value or an array reads into a tree that is no object (the
// writer refuses one that holds a bare value).
bool parsed(const std::string& json, Tree& tree) {
    try {
        std::istringstream in(json);
        boost::property_tree::read_json(in, tree);
    } catch (const boost::property_tree::json_parser_error&) {
        return false;
    }
    const bool object = tree.data().empty() && (tree.empty() || !tree.front().first.empty());
    if (!object) tree = Tree();
    return object;
}

bool isSecret(const std::string& key) {
    for (const char* secret : kSecretKeys)
        if (key == secret) return true;
    return false;
}

// False when a secret that holds a value has none once replaced.
bool replaceSecrets(Tree& tree, std::string (*replace)(const std::string&)) {
    bool kept = true;
    for (auto& [key, value] : tree)
        if (isSecret(key) && value.empty()) {
            const std::string replaced = replace(value.data());
            kept = kept && (replaced.size() > 0 || value.data().empty());
            value.put_value(replaced);
        }
    return kept;
}

struct Request {
    KZLibCurl::RequestKind kind;
    const char* method;
};

const Request kRequests[] = {{KZLibCurl::kPost, "post"}, {KZLibCurl::kPut, "put"}, {KZLibCurl::kDelete, "delete"}};

const Request* requestOf(const std::string& method) {
    for (const Request& request : kRequests)
        if (strcasecmp(method.c_str(), request.method) == 0) return &request;
    return nullptr;
}

std::string upper(const char* text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::string maskedDashboardJson(const std::string& json) {
    Tree tree;
    if (!parsed(json, tree)) return kMask;
    replaceSecrets(tree, [](const std::string&) { return std::string(kMask); });
    std::string masked;
    written(tree, masked);
    return masked;
}

long buildDeleteMilvaneUserInfo(const std::string& userName, std::string& json) {
    Tree tree;
    put(tree, "targetType", "userAndItsAddresses");
    put(tree, "targetValue", userName);
    return written(tree, json);
}

long buildUpdateMilvaneUserInfo(const std::string& guid, const std::string& userName, const std::string& fullName,
                                const std::string& password, const std::string& smtpAddress,
                                const std::string& description, long long mailboxSize, std::string& json) {
    return buildUpdateMilvaneUserInfo(guid, userName, fullName, password, smtpAddress, description, mailboxSize, "", "",
                                      json);
}

long buildUpdateMilvaneUserInfo(const std::string& guid, const std::string& userName, const std::string& fullName,
                                const std::string& password, const std::string& smtpAddress,
                                const std::string& description, long long mailboxSize, const std::string& whiteListIPs,
                                const std::string& cacheLocation, std::string& json) {
    Tree tree;
    put(tree, "Guid", guid);
    put(tree, "fullName", fullName);
    put(tree, "userName", userName);
    put(tree, "password", password);
    put(tree, "smtpAddress", smtpAddress);
    put(tree, "description", description);
    if (mailboxSize > 0) put(tree, "mailboxSize", std::to_string(mailboxSize));
    put(tree, "whiteListIPs", whiteListIPs);
    put(tree, "cacheLocation", cacheLocation);
    return written(tree, json);
}

long buildUpdateMilvaneUserInfo(const std::string& certificateName, const std::string& certificate,
                                const std::string& certPW, int autoIpDetection, std::string& json) {
    Tree tree;
    put(tree, "certificateName", certificateName);
    put(tree, "certificate", certificate);
    put(tree, "certPW", certPW);
    if (autoIpDetection == 0 || autoIpDetection == 1)
        put(tree, "enableAutoIPDetection", std::to_string(autoIpDetection));
    return written(tree, json);
}

int ReportsMailHandlers::sendRequestToSMTPDashBoard(std::string& errorText, std::string& url, std::string& response,
                                                    std::string& body, std::string& method) {
    std::unique_ptr<KZLibCurl> curl(new (std::nothrow) KZLibCurl());
    if (!curl) {
        EvDebug::Error(kTag, "%s", "Failed to create KZCurlAPI object");
        return MailDashboard::kFailed;
    }
    if (!curl->KZLibCurlInit("Content-Type: application/json; charset=UTF-8", true, true, nullptr)) {
        EvDebug::Error(kTag, "%s", "Failed to initialize KZCurlAPI object");
        return MailDashboard::kFailed;
    }
    curl->KZLibCurlFreeHttpHeaderList();
    static const struct {
        const char* header;
        const char* failure;
    } kHeaders[] = {{"Accept: application/json;charset=UTF-8", "Failed to set http header for json"},
                    {"Accept-Language: en_US", "Failed to set http header for language"},
                    {"User-Agent: curl/7.32.0", "Failed to set http header for user agent"}};
    for (const auto& header : kHeaders)
        if (!curl->KZLibCurlAppendHeader(0, header.header)) {
            EvDebug::Error(kTag, "%s", header.failure);
            return MailDashboard::kFailed;
        }
    EvDebug::DebugLvl(kTag, 3, "%s", "Internet Gateway (Lib curl wrapper) initialized successfully");
    const Request* request = requestOf(method);
    if (!request) {
        EvDebug::Error(kTag, "%s", "Unknown request.");
        return MailDashboard::kSucceeded;
    }
    const std::string logged = maskedDashboardJson(body);
    EvDebug::DebugLvl(kTag, 3, "Invoking http_%s with params:[%s] [%s]", request->method, url.c_str(), logged.c_str());
    const bool sent = curl->KZLibCurlSendHttpReq(request->kind, url, body.c_str(), body.size(), false, nullptr);
    size_t length = 0;
    if (const char* answer = curl->GetHttpResponse(&length, false)) {
        response.assign(answer, length);
        EvDebug::DebugLvl(kTag, 3, "Got response [%s]", maskedDashboardJson(response).c_str());
    } else {
        response.clear();
    }
    if (sent) {
        EvDebug::DebugLvl(kTag, 7, "Output Response:[%s]", maskedDashboardJson(response).c_str());
        return MailDashboard::kSucceeded;
    }
    errorText = response;
    EvDebug::Error(kTag, "%s request failed for web URL:[%s] Request:[%s].", upper(request->method).c_str(),
                   url.c_str(), logged.c_str());
    EvDebug::DebugLvl(kTag, 3, "The dashboard request was not taken: %s", curl->lastError().c_str());
    return MailDashboard::kFailed;
}

int buildMilvaneUserInfoAndSubmitWorkQueueRequest(const std::string& url, const std::string& method, long clientId,
                                                  std::string& json) {
    Tree tree;
    parsed(json, tree);
    if (!replaceSecrets(tree, sealPassword)) {
        EvDebug::Error(kQueueTag, "%s", "A password of the request could not be sealed; the request is not queued.");
        return MailDashboard::kFailed;
    }
    put(tree, "WebURL", url);
    put(tree, "RequestType", method);
    written(tree, json);
    EvDebug::DebugLvl(kQueueTag, 3, " Submitting WorkQueue Request for ClientId :[%ld], WebUrl : [%s], JSON : [%s]",
                      clientId, url.c_str(), maskedDashboardJson(json).c_str());
    if (!CWorkQueueRequest::SubmitWorkQueueRequest(kMilvaneMailboxHttpRequestToken,
                                                   static_cast<unsigned long>(clientId), 0, json, nullptr, false, false,
                                                   false)) {
        EvDebug::Error(
            kQueueTag, "%s",
            "Error failed to add work queue token on WORK_TOKEN_UPDATE_CLIENT_MILVANE_MAILBOX_HTTP_REQUEST.");
        return MailDashboard::kFailed;
    }
    return MailDashboard::kSucceeded;
}
