-- Amazon virtualization clients (agent 106, instance type 301) that have no
-- current "Snap Control Host ID" property; historical rows do not count.
SELECT DISTINCT A.clientId AS clientid, C.name AS clientName, A.instance AS instanceId
FROM APP_Application A
JOIN APP_Client C ON C.id = A.clientId
JOIN APP_InstanceProp I ON I.componentNameId = A.instance AND I.modified = 0
     AND I.attrName = 'Virtual Server Instance Type' AND I.attrVal = '301'
LEFT JOIN APP_ClientProp P ON P.componentNameId = A.clientId AND P.modified = 0 AND P.attrName = 'Snap Control Host ID'
WHERE A.appTypeId = 106 AND P.attrVal IS NULL;
