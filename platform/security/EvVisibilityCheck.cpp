#include "platform/security/EvSecurityCheck.h"

#include "platform/settings/KZGlobalParam.h"

bool EvVisibilityCheck::seen(unsigned long userId, std::initializer_list<unsigned long> path, unsigned long long* see,
                             unsigned long long* see2) {
    if (see) *see = 0;
    if (see2) *see2 = 0;
    uint32_t user;
    uint32_t ids[6] = {};
    size_t count = 0;
    if (!evEntityId(static_cast<long long>(userId), &user) || user != userId) return false;
    for (unsigned long id : path)
        if (!evEntityId(static_cast<long long>(id), &ids[count++])) return false;
    EvCapabilitySet held =
        evCapabilitiesOf(nullptr, user, EvEntityPath::of(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]));
    if (see) *see = held.bits[0];
    if (see2) *see2 = held.bits[1];
    return held.visible;
}

bool EvVisibilityCheck::canUserSeeJOvNode(unsigned long userId, unsigned long long& see, unsigned long long& see2,
                                          unsigned long halvornId, unsigned long clientId, unsigned long appTypeId,
                                          unsigned long instanceId, unsigned long backupsetId,
                                          unsigned long subclientId) {
    return seen(userId, {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId}, &see, &see2);
}

bool EvVisibilityCheck::canUserSeeNonJOvNode(unsigned long userId, unsigned long long& see, unsigned long long& see2,
                                             unsigned long halvornId, unsigned long kind, unsigned long id) {
    switch (kind) {
    case EvNodeKind::Halvorn: return seen(userId, {id ? id : halvornId}, &see, &see2);
    case EvNodeKind::Client: return seen(userId, {halvornId, id}, &see, &see2);
    default:
        see = see2 = 0;
        if (userId > UINT32_MAX || !evIsAdministrator(nullptr, static_cast<uint32_t>(userId))) return false;
        see = see2 = ~0ull;
        return true;
    }
}

unsigned long long EvVisibilityCheck::GetCapabilityBitsToLook(unsigned long first, unsigned long second,
                                                              unsigned long long see, unsigned long long,
                                                              unsigned long long& bits) {
    unsigned long needed = 0;
    evOperationCapability(first, second, needed);
    bits = needed & see;
    return bits;
}

bool EvVisibilityCheck::isHideEnabled(unsigned long userId) {
    return userId > UINT32_MAX || !evIsAdministrator(nullptr, static_cast<uint32_t>(userId));
}

bool EvVisibilityCheck::canSeeClient(unsigned long userId, unsigned long clientId) {
    return seen(userId, {0, clientId});
}

bool EvVisibilityCheck::canSeeClientGroup(unsigned long userId, unsigned long clientGroupId) {
    uint32_t user = 0, group = 0;
    if (!evEntityId(static_cast<long long>(userId), &user) || user != userId ||
        !evEntityId(static_cast<long long>(clientGroupId), &group))
        return false;
    return evCapabilitiesOf(nullptr, user, EvEntityPath::ofClientGroup(0, group)).visible;
}

bool EvVisibilityCheck::canSeejOv(unsigned long userId, unsigned long clientId, unsigned long appTypeId) {
    return seen(userId, {0, clientId, appTypeId});
}

bool EvVisibilityCheck::canSeeInstance(unsigned long userId, unsigned long clientId, unsigned long appTypeId,
                                       unsigned long instanceId) {
    return seen(userId, {0, clientId, appTypeId, instanceId});
}

bool EvVisibilityCheck::canSeeBackupSet(unsigned long userId, unsigned long clientId, unsigned long appTypeId,
                                        unsigned long instanceId, unsigned long backupsetId) {
    return seen(userId, {0, clientId, appTypeId, instanceId, backupsetId});
}

bool EvVisibilityCheck::canSeeSubClient(unsigned long userId, unsigned long clientId, unsigned long appTypeId,
                                        unsigned long instanceId, unsigned long backupsetId,
                                        unsigned long subclientId) {
    return seen(userId, {0, clientId, appTypeId, instanceId, backupsetId, subclientId});
}

bool EvVisibilityCheck::getRestrictedViewEnabled() {
    bool enabled = false;
    return KZGlobalParam().get("RestrictedViewEnabled", enabled) == 0 && enabled;
}
