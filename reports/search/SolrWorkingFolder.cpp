#include "reports/search/SolrWorkingFolder.h"

#include "platform/settings/KZPI_Base.h"

#include <stdlib.h>
#include <filesystem>
#include <system_error>
#include <vector>

SolrWorkingFolder::SolrWorkingFolder() {
    std::string temp;
    if (!KZPI_Base().getOmbrelTempDirectory(temp)) return;
    std::string pattern = temp + "/solrconfig-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) m_path = name.data();
}

SolrWorkingFolder::~SolrWorkingFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}
