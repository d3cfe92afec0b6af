#include "security/UmdsRequestTypes.h"

#include "security/EvAppUMDS.h"
#include "security/UmdsDirectoryQueries.h"

#include <algorithm>
#include <array>

namespace {

// Each family adds the rows of the types its workers serve.
constexpr std::array kRequestTypes{
    UmdsRequestType{0x0D00060F, "EvAppUMDS::handle_UMDSProviderListReq", &EvAppUMDS::handle_UMDSProviderListReq},
    UmdsRequestType{0x0D000622, "EvAppUMDS::handle_UMDSProviderCheckReq", &EvAppUMDS::handle_UMDSProviderCheckReq},
    UmdsRequestType{0x0D00061D, "EvAppUMDS::handle_UMDSProviderOpsReq", &EvAppUMDS::handle_UMDSProviderOpsReq},
    UmdsRequestType{0x0D00061B, "EvAppUMDS::handle_UMDSExternalGroupOpsReq",
                    &EvAppUMDS::handle_UMDSExternalGroupOpsReq},
    UmdsRequestType{0x76D78E79, "EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq",
                    &EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq},
    UmdsRequestType{0x0D00061C, "EvAppUMDS::handle_UMDSLocalGroupOpsReq", &EvAppUMDS::handle_UMDSLocalGroupOpsReq},
    UmdsRequestType{0x0D000611, "EvAppUMDS::handle_UMDSExternalUserLogInHistoryReq",
                    &EvAppUMDS::handle_UMDSDirectoryQuery<ExternalUserLogInHistoryQuery>},
    UmdsRequestType{0x0D000615, "EvAppUMDS::handle_UMDSAssociatedExternalGroupsReq",
                    &EvAppUMDS::handle_UMDSDirectoryQuery<AssociatedExternalGroupsQuery>},
    UmdsRequestType{0x0D000617, "EvAppUMDS::handle_UMDSExternalGroupsForLocalGroupReq",
                    &EvAppUMDS::handle_UMDSDirectoryQuery<ExternalGroupsForLocalGroupQuery>},
    UmdsRequestType{0x0D000619, "EvAppUMDS::handle_UMDSLocalGroupsForExternalGroupReq",
                    &EvAppUMDS::handle_UMDSDirectoryQuery<LocalGroupsForExternalGroupQuery>},
    UmdsRequestType{0x0D000627, "EvAppUMDS::handle_UMDSExternalGroupsForExternalUserReq",
                    &EvAppUMDS::handle_UMDSDirectoryQuery<ExternalGroupsForExternalUserQuery>},
    UmdsRequestType{0x0D000662, "EvAppUMDS::handle_UMDSGetAllExternalGroupsReq",
                    &EvAppUMDS::handle_UMDSGetAllExternalGroupsReq},
    UmdsRequestType{0x0D000613, "EvAppUMDS::handle_UMDSAllExternalGroupsReq",
                    &EvAppUMDS::handle_UMDSAllExternalGroupsReq},
    UmdsRequestType{0x0DDD5283, "EvAppUMDS::handle_CustodiansReq", &EvAppUMDS::handle_CustodiansReq},
};

}  // namespace

const UmdsRequestType* findUmdsRequestType(unsigned long messageType) {
    const auto found = std::find_if(kRequestTypes.begin(), kRequestTypes.end(),
                                    [&](const UmdsRequestType& type) { return type.messageType == messageType; });
    return found == kRequestTypes.end() ? nullptr : &*found;
}
