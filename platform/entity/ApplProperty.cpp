/*
 * Copies and frees the list's heap-allocated properties; assignment duplicates each item, so two
 * lists never share a pointer.
 */
#include "platform/entity/ApplProperty.h"

PropertiesList& PropertiesList::operator=(const PropertiesList& other) {
    if (this != &other) {
        clear();
        for (const ApplProperty* item : other.m_items) add(*item);
    }
    return *this;
}

void PropertiesList::clear() {
    for (const ApplProperty* item : m_items) delete item;
    m_items.clear();
}
