#include "platform/entity/configuration/EntityInformation.h"

#include "msg/KzEntities.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/EntityNameRows.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/ClassDefinitions.h"
#include "platform/msg/XMLDecoder.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr const char* kTag = "populateEntityInformation";
constexpr long kUnknownName = 100;

namespace E = KzEntities::GenericEntityFields;

// How one kind of entity names itself and where its names are read.
struct EntityNaming {
    long long type;
    FkField id, name;
    long (*nameOfId)(unsigned long id, std::optional<std::string>& name, DBtran* tran, std::string* error);
    long (*idOfName)(const std::string& name, const std::string& domain, const std::string& plain,
                     std::vector<DbRow>& found, std::string& error);
};

const EntityNaming kNamings[] = {
    {13, E::userId, E::userName, EntityNameRows::userName, EntityNameRows::userOfName},
    {15, E::userGroupId, E::userGroupName, EntityNameRows::groupName, EntityNameRows::userGroupOfName},
    {62, E::groupId, E::groupName, EntityNameRows::groupName, EntityNameRows::directoryGroupOfName},
    {3, E::clientId, E::clientName, ClientRows::name, EntityNameRows::clientOfName},
};

// The domain and the plain name of an entity's name: a directory group's
// domain field, else the part before a backslash of a user group's name.
void splitName(const EntityNaming& naming, const KzEntities::GenericEntity& entity, const std::string& name,
               std::string& domain, std::string& plain) {
    plain = name;
    if (naming.type == 62) {
        domain = entity.getstring(E::domainName);
        return;
    }
    const size_t slash = name.find('\\');
    if (naming.type == 15 && slash != std::string::npos) {
        domain = name.substr(0, slash);
        plain = name.substr(slash + 1);
    }
}

long complete(KzEntities::GenericEntity& entity, bool namesToIds) {
    const long long type = entity.getint64(E::entityType);
    for (const EntityNaming& naming : kNamings) {
        if (naming.type != type) continue;
        const bool hasId = entity.isSet(naming.id) && entity.getint64(naming.id) >= 1;
        const std::string name = entity.getstring(naming.name);
        std::string error;
        long status = 0;
        if (!namesToIds && hasId && name.empty()) {
            std::optional<std::string> stored;
            status = naming.nameOfId(static_cast<unsigned long>(entity.getint64(naming.id)), stored, nullptr, &error);
            if (status == 0 && stored) entity.setstring(naming.name, *stored);
        } else if (namesToIds && !hasId && !name.empty()) {
            std::string domain, plain;
            splitName(naming, entity, name, domain, plain);
            std::vector<DbRow> found;
            status = naming.idOfName(name, domain, plain, found, error);
            if (status == 0 && found.empty()) {
                EvDebug::Error(kTag, "No entity of type [%lld] is named [%s]", type, name.c_str());
                return kUnknownName;
            }
            if (status == 0) entity.setint64(naming.id, found.front()[0].asInt64());
        }
        if (status) EvDebug::Error(kTag, "Entity names could not be read: %s", error.c_str());
        return status;
    }
    return 0;
}

long walk(FkMessageBase& message, bool namesToIds) {
    if (message.getSetNumber() == 18 && message.getClassNumber() == 46)
        if (long status = complete(static_cast<KzEntities::GenericEntity&>(message), namesToIds)) return status;
    const _ClassDef* definition = XMLDecoder::GetClassDef(message);
    if (!definition) return 0;
    for (int i = 0; i < definition->getFieldCount(); ++i) {
        const FieldDef& field = definition->getField(i);
        if (field.getDataType() == FieldDataType::Message) {
            if (FkMessageBase* nested = field.getFieldAddrResolved(message))
                if (long status = walk(*nested, namesToIds)) return status;
        } else if (field.getDataType() == FieldDataType::MessageList) {
            if (auto* items = XMLDecoder::ReadFromList(message, field))
                for (FkMessageBase& item : *items)
                    if (long status = walk(item, namesToIds)) return status;
        }
    }
    return 0;
}

}  // namespace

int populateEntityInformation(std::string& xml, bool namesToIds) {
    KzEntities::RegisterSubsystem();
    XMLDecoder decoder;
    std::unique_ptr<FkMessageBase> root(decoder.unSerialize(xml, nullptr));
    if (!root) {
        EvDebug::Error(kTag, "%s", "The request does not decode");
        return 1;
    }
    if (long status = walk(*root, namesToIds)) return static_cast<int>(status);
    std::string completed;
    if (int status = root->serialize(completed, true)) return status;
    xml = std::move(completed);
    return 0;
}
