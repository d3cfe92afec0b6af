-- ?1 user, ?2 client group: a group that is not smart keeps no rule and names
-- no group through one. Answers the rule data it removed, none here.
DELETE FROM App_SCGRule
WHERE scgId = ?2 AND NOT EXISTS (SELECT 1 FROM APP_ClientGroup WHERE id = ?2 AND (flag & 1) <> 0);
DELETE FROM App_SCGClientGroupDependency
WHERE ownerGrpId = ?2 AND NOT EXISTS (SELECT 1 FROM APP_ClientGroup WHERE id = ?2 AND (flag & 1) <> 0);
SELECT '' AS r_RuleData;
