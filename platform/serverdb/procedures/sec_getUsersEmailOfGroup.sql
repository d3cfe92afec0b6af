-- ?1 user group: the e-mail address of each enabled member that has one.
SELECT u.email FROM UMUserGroupMembers m JOIN UMUsers u ON u.id = m.userId
WHERE m.groupId = ?1 AND u.enabled <> 0 AND u.email <> ''
ORDER BY u.id;
