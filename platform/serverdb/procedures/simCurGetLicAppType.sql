-- The package type that the latest 'Install' usage row of client ?1 and
-- application type ?2 names (types 71, 10 and 26 left out), with its short name.
SELECT LU.LicType AS simLicApptype, SL.short_name AS name
FROM LicUsage LU JOIN simLicApptypeV2 SL ON SL.id = LU.LicType
WHERE LU.CId = ?1 AND LU.LicType NOT IN (71, 10, 26) AND LU.appType = ?2 AND LU.opType = 'Install'
ORDER BY LU.id DESC
LIMIT 1;
