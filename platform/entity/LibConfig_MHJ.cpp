#include "platform/entity/LibConfig_MHJ.h"

#include "platform/entity/EntityAccess.h"

namespace {
int unavailable(const char* operation) {
    std::string error;
    return EntityAccess::unavailable(error, operation);
}
}  // namespace

int LibConfig_MHJ::AddHalvornMetaData(int, App::HalvornMetadata, bool) {
    return unavailable("LibConfig_MHJ::AddHalvornMetaData");
}

int LibConfig_MHJ::GetHalvornMetadata(int, App::HalvornMetadata&) {
    return unavailable("LibConfig_MHJ::GetHalvornMetadata");
}

int LibConfig_MHJ::GetDefaultHalvornConfiguration(std::string&) {
    return unavailable("LibConfig_MHJ::GetDefaultHalvornConfiguration");
}

int LibConfig_MHJ::SetDefaultHalvornConfiguration(std::string&) {
    return unavailable("LibConfig_MHJ::SetDefaultHalvornConfiguration");
}
