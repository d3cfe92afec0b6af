-- The release, build and service-pack level of client ?1: the highest service
-- pack of its active installed packages (the second number selects nothing
-- further). No row for a client that does not exist.
SELECT C.releaseId AS o_release, ifnull(R.buildNum, 0) AS o_build, ifnull(P.HighestSP, 0) AS o_majorSP,
       ifnull(P.SpMinorVersion, 0) AS o_minorSP, ifnull(P.SPVersionId, 0) AS o_revisionId,
       ifnull(CAST(strftime('%s', P.OpTime) AS INTEGER), 0) AS o_timestamp, ifnull(P.UPNumber, 0) AS o_transactionId,
       trim(ifnull(R.release, '') || ' SP' || ifnull(P.HighestSP, 0)) AS o_friendlyName
FROM APP_Client C
LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId
LEFT JOIN (SELECT * FROM simInstalledPackages WHERE ClientId = ?1 AND IsActive = 1
           ORDER BY HighestSP DESC, SpMinorVersion DESC, id DESC LIMIT 1) P ON P.ClientId = C.id
WHERE C.id = ?1;
