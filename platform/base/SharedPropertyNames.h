#pragma once
// Property names and texts most units share. Each is a std::string of
// internal linkage, so every unit that includes this header holds its own
// copy, built when the library loads, in this order (the five settings names
// after DATABASEKEY, which they extend) and destroyed in reverse.

#include <string>

static const std::string vmFatalError = "**FatalError**";
static const std::string KZ_KESTRUM_DRIVE_USER_ID = "Kestrum Drive User Id";
static const std::string KZ_KESTRUM_DRIVE_USER_GUID = "Kestrum Drive User GUID";
static const std::string KZ_PROP_UNC_CREDENTIAL_REF_ID = "UNCPath Credential Assoc Id";
static const std::string KZ_PROP_PREPOST_CREDENTIAL_REF_ID = "prepost Credential Assoc Id";
static const std::string KZ_PROP_USE_CREDENTIAL_USER = "Use Credential Record";
static const std::string KZ_DB_DUMP_CONFIG_XML = "DB Dump Config";
static const std::string KZ_ORACLE_DB_ARCHIVE_CONFIG_OPTIONS_XML = "Oracle DB Archive Config Options XML";
static const std::string KZ_CLOUD_USER_ID = "Cloud User ID";
static const std::string KZ_CLOUD_USER_PASSWORD = "Cloud User Password";
static const std::string KZ_CLOUD_AZURE_SUBSCRIPTION_ID = "Azure Subscription Id";
static const std::string KZ_CLOUD_AZURE_TENANT_ID = "Azure Tenant Id";
static const std::string KZ_PROP_CLOUD_VS_AMAZON_ACCESS_KEY = "Amazon Center Access Key";
static const std::string KZ_PROP_CLOUD_VS_AMAZON_SECRET_KEY = "Amazon Center Secret Key";
static const std::string KZ_PROP_SHAREPOINT_SQL_CLIENT_ID = "SharePoint SQL Client Id";
static const std::string KZ_PROP_SHAREPOINT_RBS_CLIENT_ID = "SharePoint RBS Store Client Id";
static const std::string KZ_PROP_VDI_TIMEOUT = "MSSQL VDI Timeout";
static const std::string JMBackupOptypeListForBLR = "4, 14, 18, 30, 43, 59, 60, 65";
static const std::string NOT_APPLICABLE = "NotApplicable";
static const std::string DEBUGLEVEL = "_DEBUGLEVEL";
static const std::string _UNTIL = "_UNTIL";
static const std::string ENCRYPTEDTYPE = "ENCRYPTED";
static const std::string DATABASEKEY = "OstrandDB";
static const std::string QZGLOBALPARAM = DATABASEKEY + ".QzGlobalParam";
static const std::string CONSOLESETTINGS = DATABASEKEY + ".Console";
static const std::string WEBCONSOLESETTINGS = DATABASEKEY + ".WebConsole";
static const std::string ADMINCONSOLESETTINGS = DATABASEKEY + ".AdminConsole";
static const std::string DBSETTINGS = DATABASEKEY + ".Settings";
// The mask that stands for a password.
static const std::string DUMMYSTRFORENCRYPTION = "********";
static const std::string RDS = "RDS";
static const std::string DYNAMODB = "DynamoDB";
static const std::string REDSHIFT = "Redshift";
static const std::string DOCUMENTDB = "DocumentDB";
static const std::string IBMI_DEFAULT_DR_SUBCLIENT_NAME = "DR Subclient";
static const std::string IBMI_DEFAULT_DR_SUBCLIENT_CONTENT = "/<DR Images>";
static const std::string IBMI_DEFAULT_DR_SUBCLIENT_DESCRIPTION = "System created DR Subclient";
static const std::string IBMI_DEFAULT_SR_ROOT_SERVER_DIR = "/var/tarnwick/DR_IMAGES";
static const std::string sUnityOSTypeValues[] = {"none"};
