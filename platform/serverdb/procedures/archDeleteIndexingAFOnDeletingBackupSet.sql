-- ?1 the backup set's GUID, ?2 0: this database keeps no indexing archive
-- files, so there is nothing to clean up and the deletion goes on.
SELECT 0 AS retVal, 'No indexing archive files to clean up for backup set [' || ?1 || '].' AS retStr;
