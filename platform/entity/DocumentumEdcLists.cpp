// The lists of the Documentum and EDC subclients, kept as lines of tab
// fields: the full-text index and storage-area clients ("client<TAB>name<TAB>
// text"), the streams per client ("client<TAB>streams") and the agent types
// and groups to discover (one number a line).

#include "platform/entity/PropertyLines.h"

namespace {

int clientTexts(Subclient& subclient, const char* property, std::list<unsigned long>& clients,
                std::list<std::string>& first, std::list<std::string>& second, void* tran) {
    clients.clear();
    first.clear();
    second.clear();
    return eachPropertyLine(subclient, property, tran, [&](const std::vector<std::string>& fields) {
        clients.push_back(static_cast<unsigned long>(fieldNumber(fields, 0)));
        first.push_back(fieldText(fields, 1));
        second.push_back(fieldText(fields, 2));
    });
}

int numbers(Subclient& subclient, const char* property, std::list<unsigned long>& out, void* tran) {
    out.clear();
    return eachPropertyLine(subclient, property, tran, [&](const std::vector<std::string>& fields) {
        out.push_back(static_cast<unsigned long>(fieldNumber(fields, 0)));
    });
}

}  // namespace

int DocumentumSubclient::getFTIList(std::list<unsigned long>& clients, std::list<std::string>& names,
                                    std::list<std::string>& locations, void* tran) {
    return clientTexts(*this, "FTI List", clients, names, locations, tran);
}

int DocumentumSubclient::getSAList(std::list<unsigned long>& clients, std::list<std::string>& names,
                                   std::list<std::string>& paths, void* tran) {
    return clientTexts(*this, "SA List", clients, names, paths, tran);
}

int DocumentumSubclient::getStreams(std::list<unsigned long>& clients, std::list<int>& streams, void* tran) {
    clients.clear();
    streams.clear();
    return eachPropertyLine(*this, "SA Streams", tran, [&](const std::vector<std::string>& fields) {
        clients.push_back(static_cast<unsigned long>(fieldNumber(fields, 0)));
        streams.push_back(static_cast<int>(fieldNumber(fields, 1)));
    });
}

int EDCSubclient::getAppTypesForDiscover(std::list<unsigned long>& types, void* tran) {
    return numbers(*this, "AppTypesForDiscover", types, tran);
}

int EDCSubclient::getAppgroupsForDiscover(std::list<unsigned long>& groups, void* tran) {
    return numbers(*this, "AppgroupsForDiscover", groups, tran);
}
