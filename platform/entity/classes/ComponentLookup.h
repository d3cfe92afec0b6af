/*
 * Declares the base class through which settings classes such as ClientGroupSetting reach
 * component properties. It keeps no property values: each access names the component and property
 * and takes the transaction to run in. Its only own state is a flag and a reference time.
 */
#pragma once
// Component properties (APP_ComponentProp) of one component, optionally as
// of a point in time.

#include "platform/entity/EntityEnums.h"
#include "platform/entity/classes/AdaptersBase.h"

#include <string>

// A forward declaration is enough, since the class is used here only by reference.
class KZDate;

class ComponentLookup : public AdaptersBase {
public:
    ComponentLookup() = default;
    ~ComponentLookup() override;

    virtual void setPreservePIT(bool preserve) { m_preservePIT = preserve; }
    virtual bool getPreservePIT() { return m_preservePIT; }
    virtual long long getRefTime() const { return m_refTime; }
    virtual int setRefTime(KZDate& time);
    // 0 stands for no reference time and is also the initial value.
    virtual void clearRefTime() { m_refTime = 0; }
    // The live value of a component's property (ComponentPropertyStore.h).
    virtual int getComponentProp(unsigned long propertyId, ComponentTypeEnum componentType, unsigned long componentId,
                                 PROPERTY_ENUM dataType, unsigned long& intValue, long long& longValue,
                                 std::string& textValue, unsigned long& flags, unsigned long option, std::string& error,
                                 void* tran);
    // On success `rowId` is the id of the live row, whether it was just added or already held the
    // same value.
    virtual int setComponentProp(unsigned long& rowId, unsigned long propertyId, ComponentTypeEnum componentType,
                                 unsigned long componentId, PROPERTY_ENUM dataType, unsigned long intValue,
                                 long long longValue, const std::string& textValue, std::string& error, bool create,
                                 void* tran);

private:
    bool m_preservePIT = false;
    long long m_refTime = 0;
};
