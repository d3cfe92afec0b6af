#pragma once
// The RAC node lists of an Oracle RAC subclient: a property of type 117 whose
// stored value holds three lists of the same length, the node instances, a
// value per node (1 for a node the instance setup added) and the running
// position of each entry.

#include "platform/entity/ApplProperty.h"
#include "platform/entity/RecordFields.h"

#include <cstdint>
#include <list>
#include <string>

class OracleRACDBProperty : public ApplProperty {
public:
    static constexpr int kTypeCode = 117;
    static constexpr const char* kDataProperties = "KZ_ORACLE_RAC_DATA_PROPERTIES";
    static constexpr const char* kLogProperties = "KZ_ORACLE_RAC_LOG_PROPERTIES";

    explicit OracleRACDBProperty(const ApplProperty& property) : ApplProperty(property) {}
    OracleRACDBProperty(const std::string& name, const std::list<uint64_t>& nodes, const std::list<uint64_t>& values,
                        const std::list<uint64_t>& positions)
        : ApplProperty(name, kTypeCode, encode(nodes, values, positions), 0) {}

    // The three lists; entries that do not read back end them.
    void GetValue(std::list<uint64_t>& nodes, std::list<uint64_t>& values, std::list<uint64_t>& positions) const {
        nodes.clear();
        values.clear();
        positions.clear();
        record_fields::Reader reader(getStringValue());
        size_t count = 0;
        reader >> count;
        for (size_t i = 0; i < count; ++i) {
            uint64_t entry[3] = {0, 0, 0};
            bool read = true;
            for (uint64_t& field : entry) {
                long long number = -1;
                reader >> number;
                read = read && number >= 0;
                field = static_cast<uint64_t>(number);
            }
            if (!read) return;
            nodes.push_back(entry[0]);
            values.push_back(entry[1]);
            positions.push_back(entry[2]);
        }
    }

private:
    static std::string encode(const std::list<uint64_t>& nodes, const std::list<uint64_t>& values,
                              const std::list<uint64_t>& positions) {
        record_fields::Writer writer;
        writer << nodes.size();
        auto value = values.begin();
        auto position = positions.begin();
        for (uint64_t node : nodes) {
            writer << node << (value != values.end() ? *value++ : 0) << (position != positions.end() ? *position++ : 0);
        }
        return writer.text();
    }
};
