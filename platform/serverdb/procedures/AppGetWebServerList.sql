-- The web servers (package 252 installed, reinstalled, upgraded or synced;
-- no status bit of 0x26; release 15 or later) in client-name order, with
-- their print-configuration status and the user and password kept for each
-- (stored forms); a web server without these properties still has its row.
SELECT S.ClientId, C.name, C.net_hostname,
       ifnull((SELECT CAST(attrVal AS INTEGER) FROM APP_ClientProp CP WHERE CP.componentNameId = C.id
               AND attrName = 'Print Configuration Status' AND CP.modified = 0), 0),
       ifnull((SELECT attrVal FROM APP_ClientProp CP WHERE CP.componentNameId = C.id
               AND attrName = 'Web Server UserName' AND CP.modified = 0), ''),
       ifnull((SELECT attrVal FROM APP_ClientProp CP WHERE CP.componentNameId = C.id
               AND attrName = 'Web Server Password' AND CP.modified = 0), ''),
       CASE WHEN DCP.ModifiedTime = '1900-01-01 00:00:00.000' THEN 1 ELSE 0 END,
       ifnull(DCP.DomainUserName, ''),
       ifnull(DCP.Password, ''),
       CP.longVal,
       ifnull((SELECT stringVal FROM APP_ComponentProp ACP WHERE ACP.id = CP.longVal AND ACP.modified = 0), '')
FROM simInstalledPackages S
INNER JOIN APP_Client C ON S.ClientId = C.id
LEFT JOIN DCPackageRepository DCP ON DCP.ClientId = S.ClientId
LEFT JOIN APP_ComponentProp CP ON CP.componentId = S.ClientId AND CP.componentType = 3 AND CP.modified = 0
                               AND CP.propertyTypeId = 1030
WHERE S.simPackageID = 252
  AND S.OpType IN ('Install', 'Reinstall', 'Release Upgrade', 'Package Sync')
  AND (C.status & 38) = 0
  AND C.releaseId >= 15
ORDER BY C.name;
