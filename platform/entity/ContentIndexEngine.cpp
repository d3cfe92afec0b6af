#include "platform/entity/ContentIndexEngine.h"

ContentIndexEngine::~ContentIndexEngine() = default;
