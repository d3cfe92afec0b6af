-- ?1 media server (0: every media server the migration answers map), ?2
-- unused: the libraries of the media server's drive pools made accessible
-- to it, a controller row each.
INSERT OR IGNORE INTO MMLibraryController (LibraryId, ClientId)
SELECT DISTINCT p.LibraryId, p.ClientId FROM MMDrivePool p JOIN MMHost h ON h.ClientId = p.ClientId
WHERE p.LibraryId > 0
  AND (p.ClientId = ?1 OR (?1 = 0 AND p.ClientId IN (SELECT clientId FROM HJMAnswerMediaServer)));
SELECT 0 AS errorCode, '' AS errStr;
