-- The operating system, host name and release of client ?1.
SELECT C.simOperatingSystemId AS o_simOSId, ifnull(O.name, '') AS o_simOSName, ifnull(O.release, '') AS o_simOSRelease,
       ifnull(O.type, '') AS o_simOSType, C.net_hostname AS o_hostName, ifnull(R.release, '') AS o_release
FROM APP_Client C
LEFT JOIN simOperatingSystem O ON O.id = C.simOperatingSystemId
LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId
WHERE C.id = ?1;
