-- ?1 client, ?2 filer's network host name, ?3 "true"/"false" (selects
-- nothing here): the client's proxy role for that filer; no row when it has none.
SELECT proxyRole AS ProxyRole FROM APP_ClientProxyRole WHERE clientId = ?1 AND filer = ?2;
