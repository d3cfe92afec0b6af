// The wrappers over every database object that handlers run through them,
// instantiated once here so that each compiles with its class.

#include "db/wrappers/SprocWrapper.h"
#include "db/wrappers/TableWrapper.h"

#include "Db/Proc/App_GetCurrencyInfo.h"
#include "Db/Proc/App_SetCurrencyInfo.h"
#include "Db/Tbl/App_Sites.h"
#include "Db/Proc/AppAssocWBAPolicy.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocGetInfo.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocSetInfo.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocUpdateInfo.h"
#include "Db/Proc/AppCloudAppUserDetailsSetInfoV1.h"
#include "Db/Proc/AppConfigurationPolicyDelete.h"
#include "Db/Proc/AppConfigurationPolicySet.h"
#include "Db/Proc/AppConfigureAdminTovraInvitedUser.h"
#include "Db/Proc/AppConfigureInvitedUser.h"
#include "Db/Proc/AppCredPropsUpd.h"
#include "Db/Proc/AppEmailConfigPolicyAssocGetInfo.h"
#include "Db/Proc/AppEmailConfigPolicyAssocSetInfo.h"
#include "Db/Proc/AppEmailConfigPolicyAssocUpdateInfo.h"
#include "Db/Proc/APPGetActivityControl.h"
#include "Db/Proc/AppGetAutoFailoverCoordinator.h"
#include "Db/Proc/APPGetClientCertificates.h"
#include "Db/Proc/AppGetClientGroupInfo.h"
#include "Db/Proc/AppGetCloudDetails.h"
#include "Db/Proc/AppGetCloudVendorRegions.h"
#include "Db/Proc/AppGetCopyAppRegionMap.h"
#include "Db/Proc/APPGetDAGProxyClients.h"
#include "Db/Proc/AppGetDataCenterList.h"
#include "Db/Proc/AppGetDataStoreList.h"
#include "Db/Proc/AppGetESXServerList.h"
#include "Db/Proc/AppGetFireWallProxyClients.h"
#include "Db/Proc/AppGetGlobalParamsXML.h"
#include "Db/Proc/AppGetHalvornNotifications.h"
#include "Db/Proc/APPGetIndexServerProperties.h"
#include "Db/Proc/AppGetInstalledZookeeperClients.h"
#include "Db/Proc/AppGetJCFilterData.h"
#include "Db/Proc/APPGetJOVProperties.h"
#include "Db/Proc/AppGetMaxDataStoreDiskSpace.h"
#include "Db/Proc/AppGetNodesForConfigurationPolicyAssociation.h"
#include "Db/Proc/AppGetPreviewInventoryListReq.h"
#include "Db/Proc/AppGetPushNotificationConfig.h"
#include "Db/Proc/AppGetQuickRunTools.h"
#include "Db/Proc/AppGetSCGAssociation.h"
#include "Db/Proc/APPGetSCGScopeEntitiesForUser.h"
#include "Db/Proc/AppGetServerList.h"
#include "Db/Proc/APPGetSubclientProperties.h"
#include "Db/Proc/AppGetThirdPartyAppInfo.h"
#include "Db/Proc/AppGettingStartedInfo.h"
#include "Db/Proc/AppGetVirtualApp.h"
#include "Db/Proc/AppGetVMAvailabilityZone.h"
#include "Db/Proc/AppGetVMHostNetworkList.h"
#include "Db/Proc/AppGetVMInstanceList.h"
#include "Db/Proc/AppGetVMInstanceTypeList.h"
#include "Db/Proc/AppGetVMKeyPair.h"
#include "Db/Proc/AppGetVMPolicy.h"
#include "Db/Proc/AppGetVMRegionList.h"
#include "Db/Proc/AppGetVMSecurityGroup.h"
#include "Db/Proc/AppGetVMTemplateList.h"
#include "Db/Proc/AppGetVMTokens.h"
#include "Db/Proc/AppGetVMToPMMap.h"
#include "Db/Proc/AppGetVSMemberServers.h"
#include "Db/Proc/AppHandleVMAllocationPolicy.h"
#include "Db/Proc/AppHJPavailAppTypesReq.h"
#include "Db/Proc/AppHJPdefinitionReq.h"
#include "Db/Proc/AppHJPListReq.h"
#include "Db/Proc/AppHJPoperations.h"
#include "Db/Proc/AppModifyIndexServerForCI.h"
#include "Db/Proc/AppPlanDeleteAssociationsV2.h"
#include "Db/Proc/AppPlanScheduleDeleteV2.h"
#include "Db/Proc/AppPlanSLAOptionsSetV2.h"
#include "Db/Proc/APPResetEDCInstanceReferenceTime.h"
#include "Db/Proc/AppSCGCleanUp.h"
#include "Db/Proc/AppSCGGetEnumValues.h"
#include "Db/Proc/AppSCGGetPropertyDetails.h"
#include "Db/Proc/AppSCGHandleReq.h"
#include "Db/Proc/AppSCGRefreshCppWrap.h"
#include "Db/Proc/AppSCGUpdateClientGroupDependency.h"
#include "Db/Proc/AppSCPContentChangeToken.h"
#include "Db/Proc/APPSetActivityControl.h"
#include "Db/Proc/APPSetActivityControlSubClientProp.h"
#include "Db/Proc/AppSetAdditionalSettingsForEntity.h"
#include "Db/Proc/AppSetClientGroupGlobalFilters.h"
#include "Db/Proc/AppSetHalvornNotifications.h"
#include "Db/Proc/AppSetPushNotificationConfig.h"
#include "Db/Proc/AppSetThirdPartyAppInfo.h"
#include "Db/Proc/AppSetVMKeyPair.h"
#include "Db/Proc/AppSmartClientGroupForHACCluster.h"
#include "Db/Proc/AppSyncKestrumGetIndexServers.h"
#include "Db/Proc/AppUpdateSubclient.h"
#include "Db/Proc/AppVirtualAppOperation.h"
#include "Db/Proc/CTClientPropertiesLoading.h"
#include "Db/Proc/DbArchiveGetDrivingTableSchema.h"
#include "Db/Proc/DbXMLRepAuxCopyJobSummary.h"
#include "Db/Proc/DbXMLRepDedupStoreHistory.h"
#include "Db/Proc/DbXMLRepMagneticLibDataWrittenHistory.h"
#include "Db/Proc/DbXMLRepMagneticLibJobsSummary.h"
#include "Db/Proc/DbXMLRepMagneticLibSummary.h"
#include "Db/Proc/DbXMLRepSILOSummary.h"
#include "Db/Proc/DbXMLRepTapeLibSummary.h"
#include "Db/Proc/DbXMLStoragePolicyJobsSummary.h"
#include "Db/Proc/DbXMLStoragePolicySummary.h"
#include "Db/Proc/DbXMLVSASubclientSummary.h"
#include "Db/Proc/EntityIdToNameConverter.h"
#include "Db/Proc/GetAppTypeGroups.h"
#include "Db/Proc/GetClientSummaryList.h"
#include "Db/Proc/GetLunstedDatastoreInfo.h"
#include "Db/Proc/GetMailboxAppIdsForAddin.h"
#include "Db/Proc/GetSubclientArchiveGroupAssocList.h"
#include "Db/Proc/GetSubclientArchiveGroupAssocListForClients.h"
#include "Db/Proc/HJ_GetOAuthAppInfo.h"
#include "Db/Proc/HJ_OAuthAppOperation.h"
#include "Db/Proc/HJMGetAllHalvornSIDBXML.h"
#include "Db/Proc/HJMGetRemoteHJClientsForRestore.h"
#include "Db/Proc/HJMMergeGetMediaTypeListXML.h"
#include "Db/Proc/HJMReadQuestionFileXML.h"
#include "Db/Proc/LiveMountValidateRequest.h"
#include "Db/Proc/LMGetContinuousLMStatus.h"
#include "Db/Proc/LMGetPoliciesToProcess.h"
#include "Db/Proc/MHJ_SaveRedirectsForRouterOQ.h"
#include "Db/Proc/MHJ_UnregisterServiceHalvorn.h"
#include "Db/Proc/MM_SMCreateSnapToSnapRelation.h"
#include "Db/Proc/MM_SMGetSnapMirrorCopyList.h"
#include "Db/Proc/MM_SMGetSnapShotsForBackupSet.h"
#include "Db/Proc/MM_SMGetSnapsOfSnapBackup.h"
#include "Db/Proc/MM_SMGetVolumesOfSnapBackup.h"
#include "Db/Proc/MM_SMSetSnapToSnapRelation.h"
#include "Db/Proc/MM_SMXMLDeleteArray.h"
#include "Db/Proc/MM_SMXMLGetArrayDetails.h"
#include "Db/Proc/MM_SMXMLSetArrayDetails.h"
#include "Db/Proc/MMGetMagLibVolReconResult.h"
#include "Db/Proc/MMOnAddClientGrpPowerMgmt.h"
#include "Db/Proc/MMSummPageGetDresmond.h"
#include "Db/Proc/MMSummPageGetMediaGroupsByLib.h"
#include "Db/Proc/Qr8GetComplianceUserList.h"
#include "Db/Proc/Qr8GetContainerList.h"
#include "Db/Proc/Qr8GetLegalHoldList.h"
#include "Db/Proc/Qr8GetRecordCenterList.h"
#include "Db/Proc/Qr8GetRecordConnectorList.h"
#include "Db/Proc/Qr8GetTagList.h"
#include "Db/Proc/Qr8PerformContainerDelete.h"
#include "Db/Proc/Qr8PerformContainerOperation.h"
#include "Db/Proc/Qr8PerformLegalHoldDelete.h"
#include "Db/Proc/Qr8PerformLegalHoldOperation.h"
#include "Db/Proc/Qr8PerformRecordCenterOperation.h"
#include "Db/Proc/Qr8PerformRecordConnectorCreate.h"
#include "Db/Proc/Qr8PerformRecordConnectorOperation.h"
#include "Db/Proc/Qr8PerformTagDelete.h"
#include "Db/Proc/Qr8PerformTagOperation.h"
#include "Db/Proc/RptGetSLAConfigurationOfEntity.h"
#include "Db/Proc/SchedComplianceDirector.h"
#include "Db/Proc/SchedDeleteComplianceDirectorList.h"
#include "Db/Proc/SchedGetComplianceDirectorDetail.h"
#include "Db/Proc/SchedGetComplianceDirectorList.h"
#include "Db/Tbl/SchedTimeZone.h"
#include "Db/Proc/Sec_getComplianceUsersAndGroupsList.h"
#include "Db/Proc/Sec_getQr8UserAndGroupListSharingCap.h"
#include "Db/Proc/sec_sharingGetUserAndGroupListSharingCap.h"
#include "Db/Proc/sec_sharingGetUsersAndGroupsList.h"
#include "Db/Proc/sec_sharingUpdateCapabilitesAndAssociations.h"
#include "Db/Cursor/sec_UMDSAllExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSAssociatedExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupOpsReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupsForExternalUserReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupsForLocalGroupReq.h"
#include "Db/Cursor/sec_UMDSExternalUserLogInHistoryReq.h"
#include "Db/Cursor/sec_UMDSGetAllExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSLocalGroupOpsReq.h"
#include "Db/Cursor/sec_UMDSLocalGroupsForExternalGroupReq.h"
#include "Db/Cursor/sec_UMDSProviderCheckReq.h"
#include "Db/Cursor/sec_UMDSProviderListReq.h"
#include "Db/Cursor/sec_UMDSProviderOpsReq.h"
#include "Db/Proc/Sec_updateQr8CapabilitesAndAssociations.h"
#include "Db/Proc/SFGetSaaSOrgInfrastructure.h"
#include "Db/Proc/simPackageDetailsInfo.h"
#include "Db/Proc/SMGetArrayApplications.h"
#include "Db/Proc/SMGetArrayBrankels.h"
#include "Db/Proc/SMGetArrayClients.h"
#include "Db/Proc/SMGetArrayClientVolumes.h"
#include "Db/Proc/SMGetArrayDataStores.h"
#include "Db/Proc/SMGetArrayDetails.h"
#include "Db/Proc/SMGetArrayStoragePools.h"
#include "Db/Proc/SMGetArrayVolumes.h"
#include "Db/Proc/SummPageGetAgentInfo.h"
#include "Db/Proc/SummPageGetBackupSetInfo.h"
#include "Db/Proc/SummPageGetClientComupters.h"
#include "Db/Proc/SummPageGetClientInfo.h"
#include "Db/Proc/SummPageGetHalvornInfo.h"
#include "Db/Proc/SummPageGetSecurityInfo.h"
#include "Db/Tbl/TM_SubTaskXMLOptions.h"
#include "Db/Proc/VMP_ValidateVMName.h"

#define WRAP_SPROC(X)                         \
    template class CursorWrapper<X, X##_t>;   \
    template class SprocWrapper<X, X##_t>;
#define WRAP_TABLE(X)                         \
    template class CursorWrapper<X, X##_t>;   \
    template class TableWrapper<X, X##_t>;

WRAP_SPROC(App_GetCurrencyInfo)
WRAP_SPROC(App_SetCurrencyInfo)
WRAP_TABLE(App_Sites)
WRAP_SPROC(AppAssocWBAPolicy)
WRAP_SPROC(AppCloudAppConfigPolicyAssocGetInfo)
WRAP_SPROC(AppCloudAppConfigPolicyAssocSetInfo)
WRAP_SPROC(AppCloudAppConfigPolicyAssocUpdateInfo)
WRAP_SPROC(AppCloudAppUserDetailsSetInfoV1)
WRAP_SPROC(AppConfigurationPolicyDelete)
WRAP_SPROC(AppConfigurationPolicySet)
WRAP_SPROC(AppConfigureAdminTovraInvitedUser)
WRAP_SPROC(AppConfigureInvitedUser)
WRAP_SPROC(AppCredPropsUpd)
WRAP_SPROC(AppEmailConfigPolicyAssocGetInfo)
WRAP_SPROC(AppEmailConfigPolicyAssocSetInfo)
WRAP_SPROC(AppEmailConfigPolicyAssocUpdateInfo)
WRAP_SPROC(APPGetActivityControl)
WRAP_SPROC(AppGetAutoFailoverCoordinator)
WRAP_SPROC(APPGetClientCertificates)
WRAP_SPROC(AppGetClientGroupInfo)
WRAP_SPROC(AppGetCloudDetails)
WRAP_SPROC(AppGetCloudVendorRegions)
WRAP_SPROC(AppGetCopyAppRegionMap)
WRAP_SPROC(APPGetDAGProxyClients)
WRAP_SPROC(AppGetDataCenterList)
WRAP_SPROC(AppGetDataStoreList)
WRAP_SPROC(AppGetESXServerList)
WRAP_SPROC(AppGetFireWallProxyClients)
WRAP_SPROC(AppGetGlobalParamsXML)
WRAP_SPROC(AppGetHalvornNotifications)
WRAP_SPROC(APPGetIndexServerProperties)
WRAP_SPROC(AppGetInstalledZookeeperClients)
WRAP_SPROC(AppGetJCFilterData)
WRAP_SPROC(APPGetJOVProperties)
WRAP_SPROC(AppGetMaxDataStoreDiskSpace)
WRAP_SPROC(AppGetNodesForConfigurationPolicyAssociation)
WRAP_SPROC(AppGetPreviewInventoryListReq)
WRAP_SPROC(AppGetPushNotificationConfig)
WRAP_SPROC(AppGetQuickRunTools)
WRAP_SPROC(AppGetSCGAssociation)
WRAP_SPROC(APPGetSCGScopeEntitiesForUser)
WRAP_SPROC(AppGetServerList)
WRAP_SPROC(APPGetSubclientProperties)
WRAP_SPROC(AppGetThirdPartyAppInfo)
WRAP_SPROC(AppGettingStartedInfo)
WRAP_SPROC(AppGetVirtualApp)
WRAP_SPROC(AppGetVMAvailabilityZone)
WRAP_SPROC(AppGetVMHostNetworkList)
WRAP_SPROC(AppGetVMInstanceList)
WRAP_SPROC(AppGetVMInstanceTypeList)
WRAP_SPROC(AppGetVMKeyPair)
WRAP_SPROC(AppGetVMPolicy)
WRAP_SPROC(AppGetVMRegionList)
WRAP_SPROC(AppGetVMSecurityGroup)
WRAP_SPROC(AppGetVMTemplateList)
WRAP_SPROC(AppGetVMTokens)
WRAP_SPROC(AppGetVMToPMMap)
WRAP_SPROC(AppGetVSMemberServers)
WRAP_SPROC(AppHandleVMAllocationPolicy)
WRAP_SPROC(AppHJPavailAppTypesReq)
WRAP_SPROC(AppHJPdefinitionReq)
WRAP_SPROC(AppHJPListReq)
WRAP_SPROC(AppHJPoperations)
WRAP_SPROC(AppModifyIndexServerForCI)
WRAP_SPROC(AppPlanDeleteAssociationsV2)
WRAP_SPROC(AppPlanScheduleDeleteV2)
WRAP_SPROC(AppPlanSLAOptionsSetV2)
WRAP_SPROC(APPResetEDCInstanceReferenceTime)
WRAP_SPROC(AppSCGCleanUp)
WRAP_SPROC(AppSCGGetEnumValues)
WRAP_SPROC(AppSCGGetPropertyDetails)
WRAP_SPROC(AppSCGHandleReq)
WRAP_SPROC(AppSCGRefreshCppWrap)
WRAP_SPROC(AppSCGUpdateClientGroupDependency)
WRAP_SPROC(AppSCPContentChangeToken)
WRAP_SPROC(APPSetActivityControl)
WRAP_SPROC(APPSetActivityControlSubClientProp)
WRAP_SPROC(AppSetAdditionalSettingsForEntity)
WRAP_SPROC(AppSetClientGroupGlobalFilters)
WRAP_SPROC(AppSetHalvornNotifications)
WRAP_SPROC(AppSetPushNotificationConfig)
WRAP_SPROC(AppSetThirdPartyAppInfo)
WRAP_SPROC(AppSetVMKeyPair)
WRAP_SPROC(AppSmartClientGroupForHACCluster)
WRAP_SPROC(AppSyncKestrumGetIndexServers)
WRAP_SPROC(AppUpdateSubclient)
WRAP_SPROC(AppVirtualAppOperation)
WRAP_SPROC(CTClientPropertiesLoading)
WRAP_SPROC(DbArchiveGetDrivingTableSchema)
WRAP_SPROC(DbXMLRepAuxCopyJobSummary)
WRAP_SPROC(DbXMLRepDedupStoreHistory)
WRAP_SPROC(DbXMLRepMagneticLibDataWrittenHistory)
WRAP_SPROC(DbXMLRepMagneticLibJobsSummary)
WRAP_SPROC(DbXMLRepMagneticLibSummary)
WRAP_SPROC(DbXMLRepSILOSummary)
WRAP_SPROC(DbXMLRepTapeLibSummary)
WRAP_SPROC(DbXMLStoragePolicyJobsSummary)
WRAP_SPROC(DbXMLStoragePolicySummary)
WRAP_SPROC(DbXMLVSASubclientSummary)
WRAP_SPROC(EntityIdToNameConverter)
WRAP_SPROC(GetAppTypeGroups)
WRAP_SPROC(GetClientSummaryList)
WRAP_SPROC(GetLunstedDatastoreInfo)
WRAP_SPROC(GetMailboxAppIdsForAddin)
WRAP_SPROC(GetSubclientArchiveGroupAssocList)
WRAP_SPROC(GetSubclientArchiveGroupAssocListForClients)
WRAP_SPROC(HJ_GetOAuthAppInfo)
WRAP_SPROC(HJ_OAuthAppOperation)
WRAP_SPROC(HJMGetAllHalvornSIDBXML)
WRAP_SPROC(HJMGetRemoteHJClientsForRestore)
WRAP_SPROC(HJMMergeGetMediaTypeListXML)
WRAP_SPROC(HJMReadQuestionFileXML)
WRAP_SPROC(LiveMountValidateRequest)
WRAP_SPROC(LMGetContinuousLMStatus)
WRAP_SPROC(LMGetPoliciesToProcess)
WRAP_SPROC(MHJ_SaveRedirectsForRouterOQ)
WRAP_SPROC(MHJ_UnregisterServiceHalvorn)
WRAP_SPROC(MM_SMCreateSnapToSnapRelation)
WRAP_SPROC(MM_SMGetSnapMirrorCopyList)
WRAP_SPROC(MM_SMGetSnapShotsForBackupSet)
WRAP_SPROC(MM_SMGetSnapsOfSnapBackup)
WRAP_SPROC(MM_SMGetVolumesOfSnapBackup)
WRAP_SPROC(MM_SMSetSnapToSnapRelation)
WRAP_SPROC(MM_SMXMLDeleteArray)
WRAP_SPROC(MM_SMXMLGetArrayDetails)
WRAP_SPROC(MM_SMXMLSetArrayDetails)
WRAP_SPROC(MMGetMagLibVolReconResult)
WRAP_SPROC(MMOnAddClientGrpPowerMgmt)
WRAP_SPROC(MMSummPageGetDresmond)
WRAP_SPROC(MMSummPageGetMediaGroupsByLib)
WRAP_SPROC(Qr8GetComplianceUserList)
WRAP_SPROC(Qr8GetContainerList)
WRAP_SPROC(Qr8GetLegalHoldList)
WRAP_SPROC(Qr8GetRecordCenterList)
WRAP_SPROC(Qr8GetRecordConnectorList)
WRAP_SPROC(Qr8GetTagList)
WRAP_SPROC(Qr8PerformContainerDelete)
WRAP_SPROC(Qr8PerformContainerOperation)
WRAP_SPROC(Qr8PerformLegalHoldDelete)
WRAP_SPROC(Qr8PerformLegalHoldOperation)
WRAP_SPROC(Qr8PerformRecordCenterOperation)
WRAP_SPROC(Qr8PerformRecordConnectorCreate)
WRAP_SPROC(Qr8PerformRecordConnectorOperation)
WRAP_SPROC(Qr8PerformTagDelete)
WRAP_SPROC(Qr8PerformTagOperation)
WRAP_SPROC(RptGetSLAConfigurationOfEntity)
WRAP_SPROC(SchedComplianceDirector)
WRAP_SPROC(SchedDeleteComplianceDirectorList)
WRAP_SPROC(SchedGetComplianceDirectorDetail)
WRAP_SPROC(SchedGetComplianceDirectorList)
WRAP_TABLE(SchedTimeZone)
WRAP_SPROC(Sec_getComplianceUsersAndGroupsList)
WRAP_SPROC(Sec_getQr8UserAndGroupListSharingCap)
WRAP_SPROC(Sec_sharingGetUserAndGroupListSharingCap)
WRAP_SPROC(Sec_sharingGetUsersAndGroupsList)
WRAP_SPROC(Sec_sharingUpdateCapabilitesAndAssociations)
WRAP_SPROC(Sec_UMDSAllExternalGroupsReq)
WRAP_SPROC(Sec_UMDSAssociatedExternalGroupsReq)
WRAP_SPROC(Sec_UMDSExternalGroupOpsReq)
WRAP_SPROC(Sec_UMDSExternalGroupsForExternalUserReq)
WRAP_SPROC(Sec_UMDSExternalGroupsForLocalGroupReq)
WRAP_SPROC(Sec_UMDSExternalUserLogInHistoryReq)
WRAP_SPROC(Sec_UMDSGetAllExternalGroupsReq)
WRAP_SPROC(Sec_UMDSLocalGroupOpsReq)
WRAP_SPROC(Sec_UMDSLocalGroupsForExternalGroupReq)
WRAP_SPROC(Sec_UMDSProviderCheckReq)
WRAP_SPROC(Sec_UMDSProviderListReq)
WRAP_SPROC(Sec_UMDSProviderOpsReq)
WRAP_SPROC(Sec_updateQr8CapabilitesAndAssociations)
WRAP_SPROC(SFGetSaaSOrgInfrastructure)
WRAP_SPROC(SimPackageDetailsInfo)
WRAP_SPROC(SMGetArrayApplications)
WRAP_SPROC(SMGetArrayBrankels)
WRAP_SPROC(SMGetArrayClients)
WRAP_SPROC(SMGetArrayClientVolumes)
WRAP_SPROC(SMGetArrayDataStores)
WRAP_SPROC(SMGetArrayDetails)
WRAP_SPROC(SMGetArrayStoragePools)
WRAP_SPROC(SMGetArrayVolumes)
WRAP_SPROC(SummPageGetAgentInfo)
WRAP_SPROC(SummPageGetBackupSetInfo)
WRAP_SPROC(SummPageGetClientComupters)
WRAP_SPROC(SummPageGetClientInfo)
WRAP_SPROC(SummPageGetHalvornInfo)
WRAP_SPROC(SummPageGetSecurityInfo)
WRAP_TABLE(TM_SubTaskXMLOptions)
WRAP_SPROC(VMP_ValidateVMName)
