#include "platform/base/UrlHostName.h"

#include <strings.h>

bool ReplaceHostNameInURL(std::string& url, const std::string& oldHost, const std::string& newHost, bool ignoreCase) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    size_t end = url.find_first_of(":/?#", start);
    if (end == std::string::npos) end = url.size();
    const std::string host = url.substr(start, end - start);
    const bool same = ignoreCase ? strcasecmp(host.c_str(), oldHost.c_str()) == 0 : host == oldHost;
    if (!same || oldHost.empty()) return false;
    url.replace(start, end - start, newHost);
    return true;
}
