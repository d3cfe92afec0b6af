/*
 * Implements the component-property accessors as thin wrappers over readComponentProperty and
 * writeComponentProperty, sending each non-zero status and its text through fail().
 */
#include "platform/entity/classes/ComponentLookup.h"

#include "platform/entity/classes/ComponentPropertyStore.h"

ComponentLookup::~ComponentLookup() = default;

int ComponentLookup::setRefTime(KZDate&) { return unavailable("ComponentLookup::setRefTime"); }

int ComponentLookup::getComponentProp(unsigned long propertyId, ComponentTypeEnum componentType,
                                      unsigned long componentId, PROPERTY_ENUM, unsigned long& intValue,
                                      long long& longValue, std::string& textValue, unsigned long&, unsigned long,
                                      std::string& error, void* tran) {
    // Reading into a local first means that the caller's three outputs change only on success. The
    // unnamed parameters play no part, so the flags output is never filled.
    ComponentPropertyValue value;
    int status = readComponentProperty(propertyId, componentType, componentId, value, error, tran);
    if (status != 0) return fail(status, error);
    intValue = value.intValue, longValue = value.longValue, textValue = value.text;
    return 0;
}

int ComponentLookup::setComponentProp(unsigned long& rowId, unsigned long propertyId, ComponentTypeEnum componentType,
                                      unsigned long componentId, PROPERTY_ENUM dataType, unsigned long intValue,
                                      long long longValue, const std::string& textValue, std::string& error, bool,
                                      void* tran) {
    // The unnamed `bool` has no effect: a property that is not there yet is added in either case.
    // `rowId` is handed on by reference and receives the live row's id.
    int status = writeComponentProperty(rowId, propertyId, componentType, componentId, dataType,
                                        {intValue, longValue, textValue}, error, tran);
    return status != 0 ? fail(status, error) : 0;
}
