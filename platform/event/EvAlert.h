#pragma once
// The older alert record. It holds the alert library's critical section from
// its construction to its destruction.

#include <string>

class EvAlert {
public:
    EvAlert();
    ~EvAlert();
    EvAlert(const EvAlert&) = delete;
    EvAlert& operator=(const EvAlert&) = delete;

    void setCondition(long condition, const char* name) {
        m_condition = condition;
        m_conditionName = name ? name : "";
    }
    void setComment(std::string comment) { m_comment = std::move(comment); }

    long getCondition() const { return m_condition; }
    const std::string& getConditionName() const { return m_conditionName; }
    const std::string& getComment() const { return m_comment; }

private:
    long m_condition = 0;
    std::string m_conditionName;
    std::string m_comment;
};

void ANenterCriticalSection();
void ANleaveCriticalSection();
