-- ?1 the user, ?2..?12 select nothing here: the reports shared with every
-- user and those the user owns, by number; none for a user who is unknown
-- or disabled.
SELECT r.reportId AS reportId, r.name AS name
FROM RptReport r JOIN UMUsers u ON u.id = ?1 AND u.enabled = 1
WHERE r.ownerUserId = 0 OR r.ownerUserId = ?1
ORDER BY r.reportId;
