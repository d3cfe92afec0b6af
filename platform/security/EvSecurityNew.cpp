#include "platform/security/EvSecurityNew.h"

#include "platform/security/EvRights.h"

EvSecurityNew::EvSecurityNew(DBtran* tran, int localeId) : m_localeId(localeId), m_tran(tran, "EvSecurityNew") {
    m_errorCode = static_cast<int>(m_tran.ensureTran(&m_errorText));
}

EvSecurityNew::~EvSecurityNew() {
    std::string ignored;
    m_tran.commitIfOwnTran(&ignored);
}

int EvSecurityNew::hasPermissionForUserOnEntity(bool& allowed, int permission, int userId, int type1, int id1,
                                                int type2, int id2, int type3, int id3, int type4, int id4, int type5,
                                                int id5) {
    allowed = false;
    if (m_errorCode != 0) return m_errorCode;
    m_errorText.clear();
    EvEntityPath entity = EvEntityPath::of(EvEntityPath::kLocalHalvornId);
    const std::pair<int, int> pairs[] = {{type1, id1}, {type2, id2}, {type3, id3}, {type4, id4}, {type5, id5}};
    for (const auto& [type, id] : pairs) {
        if (type == 0) break;
        switch (type) {
        case EvEntityPath::Halvorn: entity = EvEntityPath::of(static_cast<uint32_t>(id)); break;
        case EvEntityPath::Client:
        case EvEntityPath::Agent:
        case EvEntityPath::Instance:
        case EvEntityPath::BackupSet:
        case EvEntityPath::Subclient:
        case EvEntityPath::ClientGroup:
        case EvEntityPath::SchedulePolicy:
            entity.add(static_cast<EvEntityPath::Kind>(type), static_cast<uint32_t>(id));
            break;
        default: m_errorText = "Entity type [" + std::to_string(type) + "] is not known"; return -1;
        }
    }
    EvRight right{"hasPermissionForUserOnEntity", "Permission " + std::to_string(permission), permission};
    EvRightDecision decision = evDecideRight(m_tran, static_cast<uint32_t>(userId), right, entity);
    allowed = decision.allowed;
    m_errorText = decision.text;
    return 0;
}
