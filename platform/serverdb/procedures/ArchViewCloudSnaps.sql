-- ?1 instance, ?2 subclient (0: every subclient of the instance); the other
-- inputs select nothing here. The newest snapshot first.
SELECT snapShotName AS o_snapShotName, dbName AS o_dbName, regionName AS o_regionName, createTime AS o_createTime,
       status AS o_status, archFileId AS o_archFileId, halvornId AS o_halvornId, copyId AS o_copyId,
       dbType AS o_dbType, rdsAttributes AS o_rdsAttributes, regionCode AS o_regionCode, regionId AS o_regionId
FROM archCloudDbSnapshot
WHERE instanceId = ?1 AND (?2 = 0 OR subclientId = ?2)
ORDER BY createTime DESC, id;
