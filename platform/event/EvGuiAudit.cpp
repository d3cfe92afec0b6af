#include "platform/event/EvGuiAudit.h"

#include "platform/event/EvRecordStore.h"
#include "platform/log/EvDebug.h"

void EvGuiAudit::addGUIAuditParam(EvMessageContainer container, long value1, long value2, const char* text1,
                                  const char* text2) {
    EvGuiParam param;
    param.m_text = container.render();
    param.m_container = std::move(container);
    param.m_value1 = value1;
    param.m_value2 = value2;
    param.m_text1 = text1 ? text1 : "";
    param.m_text2 = text2 ? text2 : "";
    m_params.push_back(std::move(param));
}

int EvGuiAudit::guiAudit(long) {
    EvDebug::DebugLvl("EvGuiAudit", 2, "Audit operation [0x%08X] user [%d] entity [%d:%d] parameters [%zu]",
                      static_cast<unsigned>(m_operation), m_userId, m_entityType, m_entityId, m_params.size());
    return EvRecordStore::writeAudit(*this);
}
