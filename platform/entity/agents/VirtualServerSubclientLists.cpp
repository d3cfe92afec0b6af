// The virtual-server settings kept as texts beside the typed accessors: the
// proxy list and the virtual-machine client group (wide texts, stored as
// UTF-8), and the subclients the virtual-server agent discovered on a client
// (one id a line).

#include "platform/base/FXString.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

#include <cstdlib>
#include <list>
#include <sstream>
#include <string>

namespace {

template <class Entity>
int readWide(Entity& entity, EntityState& state, const char* name, std::wstring& text, void* tran) {
    std::string stored;
    int status = EntityAccess::read(entity, state, name, stored, EntityAccess::Loader(entity, tran));
    if (status == kEntityOk) text = FXString::ToWString(stored);
    return status;
}

}  // namespace

int VirtualServerSubclientConfiguration::getProxyList(std::wstring& list, void* tran) {
    return readWide(*this, state_, "ProxyList", list, tran);
}

int VirtualServerSubclientConfiguration::getVMClientGroup(std::wstring& group, void* tran) {
    return readWide(*this, state_, "VMClientGroup", group, tran);
}

int VirtualServerSubclientConfiguration::setProxyList(const std::wstring& list, void* tran) {
    return setProperties(EntityAccess::single("ProxyList", FXString::ToString(list)), tran);
}

int VirtualServerSubclientConfiguration::setVMClientGroup(const std::wstring& group, void* tran) {
    return setProperties(EntityAccess::single("VMClientGroup", FXString::ToString(group)), tran);
}

int ClientProperties::getVSADiscoveredSubclientIdList(std::list<unsigned long long>& ids, void* tran) {
    std::string stored;
    int status =
        EntityAccess::read(*this, state_, "VSADiscoveredSubclientIdList", stored, EntityAccess::Loader(*this, tran));
    if (status != kEntityOk) return status;
    std::istringstream lines(stored);
    for (std::string line; std::getline(lines, line);) {
        char* end = nullptr;
        const unsigned long long id = std::strtoull(line.c_str(), &end, 10);
        if (!line.empty() && *end == '\0') ids.push_back(id);
    }
    return kEntityOk;
}
