#include "platform/entity/agents/Db2PartitionText.h"

#include "platform/log/EvDebug.h"

#include <cstdlib>

std::vector<Db2PartitionClient> db2PartitionClients(const std::string& text, const char* logTag) {
    std::vector<Db2PartitionClient> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const size_t comma = entry.find(',');
        if (entry.empty() || comma == std::string::npos)
            EvDebug::Error(logTag, "Partition entry [%s] is not \"partition,client\": skipped", entry.c_str());
        else
            out.push_back({static_cast<uint32_t>(std::strtoul(entry.substr(comma + 1).c_str(), nullptr, 10)),
                           static_cast<uint32_t>(std::strtoul(entry.substr(0, comma).c_str(), nullptr, 10))});
        start = end + 1;
    }
    return out;
}
