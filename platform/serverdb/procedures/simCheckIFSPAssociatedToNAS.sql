-- The NAS clients (application types 13 and 88) whose data or log storage
-- policy writes its default copy through a drive pool of client ?1, when ?1 is
-- a media server (platform type 2, refTime 0) with a drive pool above 0.
WITH candidates (nasClientId, archGroupId) AS (
    SELECT clientId, dataArchGrpId FROM APP_Application WHERE appTypeId IN (13, 88)
    UNION
    SELECT clientId, logArchGrpID FROM APP_Application WHERE appTypeId IN (13, 88)
)
SELECT SPC.nasClientId, CL.net_hostname, SPC.archGroupId, AG.name, MDP.CopyId, AGC.name
FROM candidates SPC
JOIN APP_Client CL ON CL.id = SPC.nasClientId
JOIN archGroup AG ON AG.id = SPC.archGroupId
JOIN archGroupCopy AGC ON AGC.id = AG.defaultCopy
JOIN MMDataPath MDP ON MDP.CopyId = AGC.id
JOIN MMDrivePool MD ON MD.DrivePoolId = MDP.DrivePoolId AND MD.ClientId = ?1
WHERE EXISTS (SELECT 1 FROM APP_Platform P JOIN MMDrivePool D ON D.ClientId = P.clientId
              WHERE P.clientId = ?1 AND P.platformType = 2 AND P.refTime = 0 AND D.DrivePoolId > 0);
