#include "framework/BaselineRecord.h"

#include "platform/base/Utf8Cut.h"

#include <cstring>

std::string baselineRecord(int32_t appType, const std::string& name, int32_t status, const std::string& delta) {
    constexpr size_t kNameField = kBaselineName + 1;
    std::string record(4 + kNameField + 4 + delta.size() + 1, '\0');
    std::memcpy(&record[0], &appType, 4);
    utf8CopyWithin(&record[4], kNameField, name);
    std::memcpy(&record[4 + kNameField], &status, 4);
    std::memcpy(&record[4 + kNameField + 4], delta.data(), delta.size());
    return record;
}
