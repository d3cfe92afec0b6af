-- ?1 company, ?2 user, ?3 locale, ?4 1: removes the external applications
-- (identity servers) that users of the company own. One row: 0 and '' on
-- success, 1 and the reason for an id that names no company.
DELETE FROM App_ThirdPartyApp WHERE ?1 > 0 AND ownerId IN (SELECT id FROM UMUsers WHERE companyId = ?1);
SELECT CASE WHEN ?1 > 0 THEN 0 ELSE 1 END,
       CASE WHEN ?1 > 0 THEN '' ELSE 'Invalid company id [' || ?1 || ']' END;
