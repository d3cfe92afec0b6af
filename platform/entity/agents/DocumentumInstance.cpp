#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

#include <cstdlib>
#include <sstream>

namespace {

// The lines of `property`, each a client id and two texts separated by tabs.
template <class Entity>
int clientRows(Entity& instance, EntityState& state, const char* property, void* tran,
               std::list<unsigned long>& clientIds, std::list<std::string>& firsts, std::list<std::string>& seconds) {
    std::list<std::string> lines;
    if (int rc = EntityAccess::readLines(instance, state, property, lines, EntityAccess::Loader(instance, tran)))
        return rc;
    clientIds.clear();
    firsts.clear();
    seconds.clear();
    for (const std::string& line : lines) {
        std::string fields[3];
        std::istringstream stream(line);
        for (std::string& field : fields) std::getline(stream, field, '\t');
        clientIds.push_back(std::strtoul(fields[0].c_str(), nullptr, 10));
        firsts.push_back(fields[1]);
        seconds.push_back(fields[2]);
    }
    return 0;
}

// Stores `property` as the lines that clientRows reads back.
template <class Entity>
int writeClientRows(Entity& entity, const char* property, void* tran, const std::list<unsigned long>& clientIds,
                    const std::list<std::string>& firsts, const std::list<std::string>& seconds) {
    std::list<std::string> lines;
    auto first = firsts.begin();
    auto second = seconds.begin();
    for (unsigned long clientId : clientIds) {
        const std::string a = first == firsts.end() ? std::string() : *first++;
        const std::string b = second == seconds.end() ? std::string() : *second++;
        lines.push_back(std::to_string(clientId) + '\t' + a + '\t' + b);
    }
    return entity.setProperties(EntityAccess::single(property, EntityAccess::joinedLines(lines)), tran);
}

}  // namespace

// The full-text index servers: client, a text and a ";"-separated list.
int DocumentumInstance::getFTIList(std::list<unsigned long>& clientIds, std::list<std::string>& texts,
                                   std::list<std::string>& lists, void* tran) {
    return clientRows(*this, state_, "FTI List", tran, clientIds, texts, lists);
}

// The storage agents: client and two texts.
int DocumentumInstance::getSAList(std::list<unsigned long>& clientIds, std::list<std::string>& firsts,
                                  std::list<std::string>& seconds, void* tran) {
    return clientRows(*this, state_, "SA List", tran, clientIds, firsts, seconds);
}

int DocumentumInstance::setFTIList(std::list<unsigned long> clientIds, std::list<std::string> names,
                                   std::list<std::string> lists, void* tran) {
    return writeClientRows(*this, "FTI List", tran, clientIds, names, lists);
}

int DocumentumInstance::setSAList(std::list<unsigned long> clientIds, std::list<std::string> names,
                                  std::list<std::string> paths, void* tran) {
    return writeClientRows(*this, "SA List", tran, clientIds, names, paths);
}

int DocumentumSubclient::getFTIList(std::list<unsigned long>& clientIds, std::list<std::string>& texts,
                                    std::list<std::string>& lists, void* tran) {
    return clientRows(*this, state_, "FTI List", tran, clientIds, texts, lists);
}

int DocumentumSubclient::getSAList(std::list<unsigned long>& clientIds, std::list<std::string>& firsts,
                                   std::list<std::string>& seconds, void* tran) {
    return clientRows(*this, state_, "SA List", tran, clientIds, firsts, seconds);
}

int DocumentumSubclient::setFTIList(std::list<unsigned long>& clientIds, std::list<std::string>& texts,
                                    std::list<std::string>& lists, void* tran) {
    return writeClientRows(*this, "FTI List", tran, clientIds, texts, lists);
}

int DocumentumSubclient::setSAList(std::list<unsigned long>& clientIds, std::list<std::string>& firsts,
                                   std::list<std::string>& seconds, void* tran) {
    return writeClientRows(*this, "SA List", tran, clientIds, firsts, seconds);
}
