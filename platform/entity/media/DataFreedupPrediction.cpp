#include "platform/entity/media/DataFreedupPrediction.h"

#include "platform/entity/rows/StoragePolicyRows.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XmlText.h"

#include <pugixml.hpp>

#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "generateDataFreedupPredictionRpt";
constexpr int kNotADocument = 9400;
constexpr long long kSecondsPerDay = 86400;

const char* const kCopyAttributes[] = {"copyId", "copyName", "retentionDays", "jobs", "dataFreedUp"};

// The time `days` from now; a horizon beyond the range of times is its end.
long long horizon(long long days) {
    long long seconds = 0;
    if (__builtin_mul_overflow(days, kSecondsPerDay, &seconds) ||
        __builtin_add_overflow(seconds, static_cast<long long>(time(nullptr)), &seconds))
        return days < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return seconds;
}

}  // namespace

int generateDataFreedupPredictionRpt(std::string request, std::string& response) {
    response.clear();
    pugi::xml_document asked;
    if (!loadedXml(asked, request) || !asked.document_element()) {
        EvDebug::Error(kTag, "The request is no XML document");
        return kNotADocument;
    }
    const long long policyId = asked.document_element().attribute("storagePolicyId").as_llong(0);
    const long long days = asked.document_element().attribute("days").as_llong(0);
    std::string error;
    std::vector<DbRow> policies, copies;
    long rc = StoragePolicyRows::policyName(policyId, policies, &error);
    if (rc == 0 && !policies.empty()) rc = StoragePolicyRows::freedByCopy(policyId, horizon(days), copies, &error);
    if (rc != 0) {
        EvDebug::Error(kTag, "The copies of storage policy [%lld] could not be read: %s", policyId, error.c_str());
        return static_cast<int>(rc);
    }
    if (policies.empty()) return 0;

    pugi::xml_document answer;
    pugi::xml_node root = answer.append_child("EVGui_SPDataFreedupPredictionResp");
    root.append_attribute("storagePolicyId") = policyId;
    root.append_attribute("storagePolicyName") = policies[0][0].asText().c_str();
    root.append_attribute("days") = days;
    for (const DbRow& row : copies) {
        pugi::xml_node copy = root.append_child("Copy");
        for (size_t i = 0; i < row.size(); ++i) copy.append_attribute(kCopyAttributes[i]) = row[i].asText().c_str();
    }
    response = savedXml(answer, pugi::format_raw | pugi::format_no_declaration);
    return 0;
}
