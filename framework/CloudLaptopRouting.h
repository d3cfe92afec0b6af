#pragma once
// Whether requests on this machine are answered by the local caching
// component (a cloud laptop client with caching not disabled).

bool isCloudLaptopPlatform();
