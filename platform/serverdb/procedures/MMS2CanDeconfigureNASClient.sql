-- ?1 the NAS client (?2 is passed as 1): what keeps it from being
-- deconfigured, the first that holds: 1 drive pools, 2 a library it
-- controls, 3 an array entry that stands for it, 4 an array configured for
-- it that is not deleted; 0 nothing.
SELECT CASE
    WHEN EXISTS (SELECT 1 FROM MMDrivePool WHERE ClientId = ?1) THEN 1
    WHEN EXISTS (SELECT 1 FROM MMLibraryController WHERE ClientId = ?1) THEN 2
    WHEN EXISTS (SELECT 1 FROM SMControlHost WHERE ClientId = ?1) THEN 3
    WHEN EXISTS (SELECT 1 FROM SMArray WHERE ClientId = ?1 AND DeleteTime IS NULL) THEN 4
    ELSE 0 END AS problemType;
