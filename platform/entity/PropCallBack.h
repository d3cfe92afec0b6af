#pragma once
// Hands property rows to the entity that owns the property cache. Never used
// to delete an entity, so it has no virtual destructor.

#include <string>

class PropCallBack {
public:
    virtual void getPropertiesCallback(std::string name, unsigned long type, std::string value,
                                       unsigned long attribute) = 0;
    virtual int getPropertiesCallbackUpdate(std::string name, unsigned long type, std::string value,
                                            unsigned long attribute, bool update);

protected:
    ~PropCallBack() = default;
};
