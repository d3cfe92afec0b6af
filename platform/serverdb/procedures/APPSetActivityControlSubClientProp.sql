-- ?1 operation type, ?2 new state (1 enabled), ?3 subclient, ?4 re-enable
-- time zone, ?5 re-enable time, ?6 unused (0). Answers a generic response.
INSERT INTO APP_ActivityControl
    (clientId, appTypeId, instanceId, backupSetId, subClientId, activityType, enabled, reEnableTime,
     reEnableTimeZone, modified)
SELECT clientId, appTypeId, instance, backupSet, id, ?1, CASE WHEN ?2 <> 0 THEN 1 ELSE 0 END,
       CASE WHEN ?2 <> 0 THEN 0 ELSE ?5 END, CASE WHEN ?2 <> 0 THEN 0 ELSE ?4 END, CAST(strftime('%s', 'now') AS INTEGER)
FROM APP_Application WHERE id = ?3
ON CONFLICT (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId, activityType) DO UPDATE SET
    enabled = excluded.enabled, reEnableTime = excluded.reEnableTime, reEnableTimeZone = excluded.reEnableTimeZone,
    modified = excluded.modified;
SELECT CASE WHEN changes() > 0 THEN '<KZGui_GenericResp errorCode="0" errorMessage="" />'
       ELSE '<KZGui_GenericResp errorCode="1" errorMessage="Subclient [' || ?3 || '] does not exist" />' END;
