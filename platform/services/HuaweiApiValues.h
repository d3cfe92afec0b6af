#pragma once
// Value classes of the Huawei storage-array interface: one value text each,
// and the named values the array understands.

#include <string>

namespace HuaweiApi {

class Values {
public:
    explicit Values(std::string value) : m_value(std::move(value)) {}
    Values(const Values&) = default;
    Values& operator=(const Values&) = default;

    virtual bool isEmpty() const { return m_value.empty(); }
    virtual void clear() { m_value.clear(); }
    const std::string& value() const { return m_value; }

protected:
    ~Values() = default;

private:
    std::string m_value;
};

// One class per kind of value, so a value of one kind cannot be passed as
// another.
#define HUAWEI_TEXT_VALUE(Name)                                        \
    class Name : public Values {                                       \
    public:                                                            \
        explicit Name(std::string value) : Values(std::move(value)) {} \
    };
HUAWEI_TEXT_VALUE(RunningStatus)
HUAWEI_TEXT_VALUE(AllocType)
HUAWEI_TEXT_VALUE(ResumePolicyValue)
HUAWEI_TEXT_VALUE(FirstSyncValue)
HUAWEI_TEXT_VALUE(ObjectTypeValue)
#undef HUAWEI_TEXT_VALUE

class CloneSecondaryLunRunningStatus : public Values {
public:
    explicit CloneSecondaryLunRunningStatus(const Values& value) : Values(value) {}
};

// A copy speed of 1 (low) to 4 (highest); any other number is empty.
class CopySpeedValue : public Values {
public:
    explicit CopySpeedValue(int speed);
    void clear() override;
    int speed() const { return m_speed; }

private:
    int m_speed;
};

}  // namespace HuaweiApi

namespace HuaweiApiValue {
using namespace HuaweiApi;

extern const AllocType ALLOC_TYPE_THIN, ALLOC_TYPE_THICK, ALLOC_TYPE_DEFAULT;
extern const RunningStatus RUNNING_STATUS_UNKNOWN, RUNNING_STATUS_NORM, RUNNING_STATUS_SYNC, RUNNING_STATUS_SPLIT,
    RUNNING_STATUS_ONLINE, RUNNING_STATUS_TO_BE_RECOVERED, RUNNING_STATUS_INTERRUPTED, RUNNING_STATUS_QUEUING,
    RUNNING_STATUS_REVERSE_SYNC;
extern const CloneSecondaryLunRunningStatus CLONE_SEC_LUN_RUNNING_STATUS_UNKNOWN, CLONE_SEC_LUN_RUNNING_STATUS_NORM,
    CLONE_SEC_LUN_RUNNING_STATUS_SYNC, CLONE_SEC_LUN_RUNNING_STATUS_SPLIT, CLONE_SEC_LUN_RUNNING_STATUS_TO_BE_RECOVERED,
    CLONE_SEC_LUN_RUNNING_STATUS_INTERRUPTED, CLONE_SEC_LUN_RUNNING_STATUS_QUEUING,
    CLONE_SEC_LUN_RUNNING_STATUS_REVERSE_SYNC;
extern const FirstSyncValue FIRST_SYNC_YES, FIRST_SYNC_NO;
extern const ResumePolicyValue RESUME_POLICY_AUTOMATIC, RESUME_POLICY_MANUAL;
extern const CopySpeedValue COPY_SPEED_LOW, COPY_SPEED_MEDIUM, COPY_SPEED_HIGH, COPY_SPEED_HIGHEST;
extern const ObjectTypeValue OBJECT_TYPE_HOST, OBJECT_TYPE_HOSTGROUP, OBJECT_TYPE_LUN, OBJECT_TYPE_SNAPSHOT_LUN,
    OBJECT_TYPE_LUN_GROUP, OBJECT_TYPE_MAPPINGVIEW;

}  // namespace HuaweiApiValue
