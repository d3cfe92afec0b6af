#include "platform/entity/configuration/LibConfig_MHJ.h"

#include "platform/entity/EntityAccess.h"
#include "platform/entity/rows/HalvornMetadataRows.h"

#include <ctime>
#include <vector>

namespace {

constexpr int kNoGuid = -1;

long long now() { return static_cast<long long>(std::time(nullptr)); }

}  // namespace

int LibConfig_MHJ::AddHalvornMetaData(int kind, App::HalvornMetadata metadata, bool) {
    const std::string guid = metadata.getstring(App::HalvornMetadataFields::halvornGUID);
    if (guid.empty()) {
        m_error = "Halvorn metadata without a GUID cannot be stored";
        return kNoGuid;
    }
    std::string xml;
    if (metadata.serialize(xml, false) != 0) {
        m_error = "Halvorn metadata cannot be written";
        return kEntityBadValue;
    }
    return static_cast<int>(HalvornMetadataRows::store(guid, kind, xml, now(), m_tran, m_error));
}

int LibConfig_MHJ::GetHalvornMetadata(int, App::HalvornMetadata& metadata) {
    std::vector<DbRow> rows;
    if (long rc = HalvornMetadataRows::own(rows, m_tran, m_error)) return static_cast<int>(rc);
    if (rows.empty()) {
        m_error = "This Halvorn has no row";
        return kEntityNotFound;
    }
    App::HalvornMetadata read;
    if (!rows[0][1].isNull() && read.unserialize(rows[0][1].asText()) != 0) {
        m_error = "The stored metadata of this Halvorn does not decode";
        return kEntityBadValue;
    }
    read.setstring(App::HalvornMetadataFields::halvornGUID, rows[0][0].asText());
    metadata = read;
    return 0;
}

int LibConfig_MHJ::GetDefaultHalvornConfiguration(std::string& configuration) {
    std::vector<DbRow> rows;
    if (long rc = HalvornMetadataRows::defaultConfiguration(rows, m_tran, m_error)) return static_cast<int>(rc);
    configuration = rows.empty() ? std::string() : rows[0][0].asText();
    return 0;
}

int LibConfig_MHJ::SetDefaultHalvornConfiguration(std::string& configuration) {
    return static_cast<int>(HalvornMetadataRows::setDefaultConfiguration(configuration, now(), m_tran, m_error));
}
