#pragma once
// A localized message reference: message id, its typed arguments and the
// entities it names. Audit parameters are made of these.

#include "platform/event/ArgumentInfo.h"

struct EvMessageEntities {
    EvMessageEntities() { Clear(); }
    void Clear() { m_values[0] = m_values[1] = m_values[2] = m_values[3] = 0; }
    int m_values[4];
};

class EvMessageContainer : public ArgumentInfo {
public:
    EvMessageContainer() { Clear(); }
    EvMessageContainer(const EvMessageContainer& other) : ArgumentInfo() { *this = other; }
    EvMessageContainer& operator=(const EvMessageContainer& other);

    void Clear();
    void SetMessageID(int id, bool clearArguments);
    int GetMessageID() const { return m_messageId; }
    void ClearParameters() { ArgumentInfo::Clear(); }
    ArgumentInfo* GetArguments() { return this; }
    const ArgumentInfo* GetArguments() const { return this; }
    EvMessageEntities& entities() { return m_entities; }
    const EvMessageEntities& entities() const { return m_entities; }

    template <typename T>
    EvMessageContainer& operator<<(T value) {
        ArgumentInfo::operator<<(value);
        return *this;
    }

    // The message filled with the arguments.
    std::string render() const;

private:
    int m_messageId;
    int m_value;
    EvMessageEntities m_entities;
};
