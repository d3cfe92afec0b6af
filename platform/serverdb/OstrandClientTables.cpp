#include "platform/serverdb/OstrandClientTables.h"

const OstrandClientTable kOstrandClient = {"APP_Client",
                                           {"id",
                                            "name",
                                            "simOperatingSystemId",
                                            "net_hostname",
                                            "client_password",
                                            "refTime",
                                            "modified",
                                            "offlineEntity",
                                            "offlineTimeStamp",
                                            "oqHostName",
                                            "clientDescription",
                                            "jobResultDir",
                                            "clientSkewTime",
                                            "kzdPort",
                                            "evmgrcPort",
                                            "status",
                                            "releaseId",
                                            "spaceCheckFlags",
                                            "hjpId",
                                            "hjpTime",
                                            "origHJId",
                                            "GUID",
                                            "specialClientFlags",
                                            "displayName"},
                                           "id = ?1"};
const OstrandClientTable kOstrandHalvorn = {
    "APP_Halvorn",
    {"id", "number", "clientId", "parentId", "aliasName", "flags", "refTime", "userName", "userPassword", "smtpServer",
     "timeZone", "ipAddress", "modified", "hjOpMode", "drIpAddress", "encNumber", "oqGUID", "type"},
    "id = ?1"};
const OstrandClientTable kOstrandPlatform = {
    "APP_Platform", {"clientId", "platformType", "install_dir", "refTime"}, "clientId = ?1 AND platformType <> 2"};
