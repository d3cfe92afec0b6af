-- ?1 company: records that all of a marked company's entities are deleted
-- (bit 0x20 of its flags); 1 for a company that is not marked for deletion.
UPDATE UMDSProviders SET flags = flags | 32 WHERE id = ?1 AND enabled = 0 AND (flags & 2) <> 0;
SELECT CASE WHEN changes() > 0 THEN 0 ELSE 1 END AS errorCode;
