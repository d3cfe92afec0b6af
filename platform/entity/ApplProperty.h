#pragma once
// One named property of an entity, and a read-only list of them.

#include <list>
#include <string>

class ApplProperty {
public:
    // Type codes of the value text.
    static constexpr int kText = 1;
    static constexpr int kNumber = 7;

    ApplProperty() = default;
    ApplProperty(std::string name, int type, std::string value, int attribute)
        : m_name(std::move(name)), m_type(type), m_value(std::move(value)), m_attribute(attribute) {}

    const std::string& getName() const { return m_name; }
    int getType() const { return m_type; }
    const std::string& getStringValue() const { return m_value; }
    int getAttribute() const { return m_attribute; }
    void setValue(std::string value) { m_value = std::move(value); }
    void setType(int type) { m_type = type; }

private:
    std::string m_name;
    int m_type = kText;
    std::string m_value;
    int m_attribute = 0;
};

// A list of properties handed out by a cache; it owns its copies.
class PropertiesList {
public:
    using const_iterator = std::list<const ApplProperty*>::const_iterator;

    PropertiesList() = default;
    PropertiesList(const PropertiesList& other) { *this = other; }
    PropertiesList& operator=(const PropertiesList& other);
    ~PropertiesList() { clear(); }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }

    void add(const ApplProperty& property) { m_items.push_back(new ApplProperty(property)); }
    void clear();

private:
    std::list<const ApplProperty*> m_items;
};
