#pragma once
// The results that earlier readiness checks stored: one XML message per
// current property row (modified 0) of an attribute, at client level
// (APP_ClientProp) or at agent level (APP_JOVProp of the client's agents of
// one application type, or of every agent of some clients). Rows come in the
// order stored; each carries the component it belongs to, and an absent
// value reads as the empty text. Each call answers 0 or the database's code,
// with its text in `error`.

#include <string>
#include <vector>

struct StoredReadiness {
    long long componentId = 0;
    std::string text;
};

namespace ReadinessResults {

long ofClient(const std::string& attribute, unsigned long clientId, std::vector<StoredReadiness>& rows,
              std::string& error);
long ofAgent(const std::string& attribute, unsigned long clientId, unsigned long appType,
             std::vector<StoredReadiness>& rows, std::string& error);
// Every agent of the clients, whatever its type.
long ofAgentsOf(const std::string& attribute, const std::vector<unsigned long>& clientIds,
                std::vector<StoredReadiness>& rows, std::string& error);

}  // namespace ReadinessResults
