#include "platform/entity/agents/PropertyLines.h"

#include "platform/entity/EntityStatus.h"

#include <cstdlib>
#include <sstream>

int eachPropertyLine(Subclient& subclient, const char* property, void* tran,
                     const std::function<void(const std::vector<std::string>& fields)>& each) {
    int error = 0;
    const std::string text = subclient.getProperty(property, error, tran);
    if (error == kEntityNotFound) return kEntityOk;
    if (error != kEntityOk) return error;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        each(fields);
    }
    return kEntityOk;
}

long fieldNumber(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? std::strtol(fields[index].c_str(), nullptr, 10) : 0;
}

std::string fieldText(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}
