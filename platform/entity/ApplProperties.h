#pragma once
// The property cache of one entity. Entity classes hold it as a virtual base
// and replace the four persisting operations (initProperties, setProperties,
// both removeProperties), so a call on the cache reaches the owning entity.

#include "platform/entity/ApplProperty.h"

#include <list>
#include <string>

class ApplProperties {
public:
    ApplProperties() = default;
    ApplProperties(const ApplProperties&) = default;

    virtual int delFromPropCache(const ApplProperty& property);
    virtual int delFromPropCache(const std::string& name);
    // Replaces the entry of the same name, or adds one.
    virtual int updatePropCache(const ApplProperty& property);
    virtual ~ApplProperties();
    virtual ApplProperties& operator=(const ApplProperties& other);
    virtual int isProperty(const std::string& name, bool& present, void* tran = nullptr);
    virtual int getProperties(PropertiesList& list, void* tran = nullptr);
    // Fills `property` from the entry named like it; kEntityNotFound leaves it as it was.
    virtual int getProperty(ApplProperty& property, void* tran = nullptr);
    virtual int setProperty(const ApplProperty& property, void* tran = nullptr);
    virtual int removeProperty(const ApplProperty& property, void* tran = nullptr);
    // The value text of `name`; `error` receives the status.
    virtual std::string getProperty(const std::string& name, int& error, void* tran = nullptr);
    virtual int removeProperty(const std::string& name, void* tran = nullptr);
    virtual int initProperties(void* tran = nullptr);
    virtual int setProperties(const PropertiesList& list, void* tran = nullptr);
    virtual int removeProperties(const PropertiesList& list, void* tran = nullptr);
    virtual int removeProperties(const std::list<std::string>& names, void* tran = nullptr);

    void addToPropCache(const std::string& name, int type, const std::string& value, int attribute);
    void setPropsCaseSensitive() { m_caseSensitive = true; }
    bool isPropsCaseSensitive() const { return m_caseSensitive; }

    // The cached entry named `name`, or null.
    const ApplProperty* findInPropCache(const std::string& name) const;

private:
    std::list<ApplProperty>::iterator locate(const std::string& name);

    std::list<ApplProperty> m_cache;
    bool m_caseSensitive = false;
};
