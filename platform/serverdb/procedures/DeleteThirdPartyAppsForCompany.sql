-- ?1 company, ?2 user, ?3 locale, ?4 1: removes the external applications
-- (identity servers) that users of the company own. The staged deletion of a
-- company removes its users first, and nothing else removes users: with the
-- company marked for deletion, the applications whose owner is no longer a
-- user go too. An application of no owner (0) stays. One row: 0 and '' on
-- success, 1 and the reason for an id that names no company.
DELETE FROM App_ThirdPartyApp
WHERE ?1 > 0
  AND (ownerId IN (SELECT id FROM UMUsers WHERE companyId = ?1)
       OR (ownerId > 0 AND NOT EXISTS (SELECT 1 FROM UMUsers u WHERE u.id = App_ThirdPartyApp.ownerId)
           AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)));
SELECT CASE WHEN ?1 > 0 THEN 0 ELSE 1 END,
       CASE WHEN ?1 > 0 THEN '' ELSE 'Invalid company id [' || ?1 || ']' END;
