// The lists of the Documentum and EDC subclients, kept as lines of tab
// fields: the streams per client ("client<TAB>streams") and the agent types
// and groups to discover (one number a line). The full-text index and
// storage-area clients are read as of the reference time (DocumentumInstance.cpp).

#include "platform/entity/EntityAccess.h"
#include "platform/entity/agents/PropertyLines.h"

namespace {

int numbers(Subclient& subclient, const char* property, std::list<unsigned long>& out, void* tran) {
    out.clear();
    return eachPropertyLine(subclient, property, tran, [&](const std::vector<std::string>& fields) {
        out.push_back(static_cast<unsigned long>(fieldNumber(fields, 0)));
    });
}

}  // namespace

int DocumentumSubclient::getStreams(std::list<unsigned long>& clients, std::list<int>& streams, void* tran) {
    clients.clear();
    streams.clear();
    return eachPropertyLine(*this, "SA Streams", tran, [&](const std::vector<std::string>& fields) {
        clients.push_back(static_cast<unsigned long>(fieldNumber(fields, 0)));
        streams.push_back(static_cast<int>(fieldNumber(fields, 1)));
    });
}

int DocumentumSubclient::setStreams(std::list<unsigned long>& clients, std::list<int>& streams, void* tran) {
    std::list<std::string> lines;
    auto count = streams.begin();
    for (unsigned long client : clients)
        lines.push_back(std::to_string(client) + '\t' + std::to_string(count == streams.end() ? 0 : *count++));
    return setProperties(EntityAccess::single("SA Streams", EntityAccess::joinedLines(lines)), tran);
}

int EDCSubclient::getAppTypesForDiscover(std::list<unsigned long>& types, void* tran) {
    return numbers(*this, "AppTypesForDiscover", types, tran);
}

int EDCSubclient::setAppTypesForDiscover(const std::list<unsigned long>& types, void* tran) {
    std::list<std::string> lines;
    for (unsigned long type : types) lines.push_back(std::to_string(type));
    return setProperties(EntityAccess::single("AppTypesForDiscover", EntityAccess::joinedLines(lines)), tran);
}

int EDCSubclient::getAppgroupsForDiscover(std::list<unsigned long>& groups, void* tran) {
    return numbers(*this, "AppgroupsForDiscover", groups, tran);
}
