#pragma once
// The properties of components (client groups: component type 8, ...) as
// rows of APP_ComponentProp: the live row of a (component type, component,
// property) has `modified` 0; a write that changes the value retires it
// (`modified` now) and adds a new live row, writing the same value again
// changes nothing. Numbers are `longVal` and `longlongVal`, texts
// `stringVal`; `dataType` is the caller's kind of value.

#include <string>

struct ComponentPropertyValue {
    unsigned long intValue = 0;
    long long longValue = 0;
    std::string text;
};

// 0 with the live value; kEntityNotFound (0x80001, value untouched) when
// nothing is stored; else the database's status with its text in `error`.
int readComponentProperty(unsigned long propertyId, int componentType, unsigned long componentId,
                          ComponentPropertyValue& value, std::string& error, void* tran);
// Makes `value` the live value; `rowId` receives the live row's id.
int writeComponentProperty(unsigned long& rowId, unsigned long propertyId, int componentType, unsigned long componentId,
                           int dataType, const ComponentPropertyValue& value, std::string& error, void* tran);
