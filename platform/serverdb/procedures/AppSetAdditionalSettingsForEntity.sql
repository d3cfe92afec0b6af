-- ?1 entity, ?2 entity type, ?3 setting name, ?4 its path, ?5 value type,
-- ?6 value, ?7 enabled: stores the entity's setting (one current row per
-- entity, name and path); ?8 is not used.
UPDATE APP_AdvanceSettings SET type = ?5, value = ?6, enabled = ?7, deleted = 0
WHERE entityId = ?1 AND entityType = ?2 AND keyName = ?3 AND relativePath = ?4;
INSERT INTO APP_AdvanceSettings (entityId, entityType, keyName, relativePath, type, value, enabled, deleted)
SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, 0
WHERE NOT EXISTS (SELECT 1 FROM APP_AdvanceSettings
                  WHERE entityId = ?1 AND entityType = ?2 AND keyName = ?3 AND relativePath = ?4);
SELECT 0 AS errorCode;
