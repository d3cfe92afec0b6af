#include "platform/net/MangledHostName.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

constexpr char kSeparator = '*';

bool portOf(const std::string& text, unsigned int& port) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || text[0] == '-' || value > 65535) return false;
    port = static_cast<unsigned int>(value);
    return true;
}

}  // namespace

std::string MangleHostName(const std::string& hostName, const std::string& clientName, unsigned int firstPort,
                           unsigned int secondPort) {
    return hostName + kSeparator + clientName + kSeparator + std::to_string(firstPort) + kSeparator +
           std::to_string(secondPort);
}

bool DemangleHostName(const std::string& mangled, std::string& hostName, std::string& clientName,
                      unsigned int& firstPort, unsigned int& secondPort) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = mangled.find(kSeparator, start)) != std::string::npos; start = at + 1)
        parts.push_back(mangled.substr(start, at - start));
    parts.push_back(mangled.substr(start));
    clientName.clear();
    firstPort = secondPort = 0;
    hostName = parts[0];
    if (parts.size() == 1) return true;
    if (parts.size() != 4) return false;
    clientName = parts[1];
    return portOf(parts[2], firstPort) && portOf(parts[3], secondPort);
}
