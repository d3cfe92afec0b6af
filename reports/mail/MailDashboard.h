#pragma once
// The JSON bodies of a Milvane mail server's dashboard, the work-queue
// fallback of a request it did not take and the masking of logged bodies.

#include <string>

namespace MailDashboard {
constexpr int kSucceeded = 0;
constexpr int kFailed = 1000;
}  // namespace MailDashboard

long buildDeleteMilvaneUserInfo(const std::string& userName, std::string& json);
long buildUpdateMilvaneUserInfo(const std::string& guid, const std::string& userName, const std::string& fullName,
                                const std::string& password, const std::string& smtpAddress,
                                const std::string& description, long long mailboxSize, std::string& json);
long buildUpdateMilvaneUserInfo(const std::string& guid, const std::string& userName, const std::string& fullName,
                                const std::string& password, const std::string& smtpAddress,
                                const std::string& description, long long mailboxSize, const std::string& whiteListIPs,
                                const std::string& cacheLocation, std::string& json);
long buildUpdateMilvaneUserInfo(const std::string& certificateName, const std::string& certificate,
                                const std::string& certPW, int autoIpDetection, std::string& json);

// Queues `json` with the URL and the method for the client (the caller's
// string becomes the queued body, its secrets sealed); 0 or kFailed.
int buildMilvaneUserInfoAndSubmitWorkQueueRequest(const std::string& url, const std::string& method, long clientId,
                                                  std::string& json);

// `json` as it may be logged: the values of "password" and "certPW" as
// "********" (a text that is no JSON object as "********" whole).
std::string maskedDashboardJson(const std::string& json);
