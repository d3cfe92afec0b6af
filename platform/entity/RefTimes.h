#pragma once
// Reference times that subclients hand out: a backup time of a given kind,
// and the time of the last change.

#include "platform/base/KZDate.h"

class BackupRefTime : public KZDate {
public:
    explicit BackupRefTime(int timeType) : m_timeType(timeType) {}
    virtual ~BackupRefTime() = default;

    int getTimeType() const { return m_timeType; }

private:
    int m_timeType;
};

class ChangeRefTime : public KZDate {
public:
    ChangeRefTime() = default;
    virtual ~ChangeRefTime() = default;
};
