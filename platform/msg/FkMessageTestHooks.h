#pragma once
// Test-only switches that make the message library fail, so that callers'
// failure paths can be exercised.

class FkMessageTestHooks {
public:
    // FkMessageBase::Initialize answers FkError::InitializeFailed.
    static void failInitialize(bool fail);
    // Every XML and binary encoding answers FkError::SerializeFailed.
    static void failSerialize(bool fail);

    static bool initializeFails();
    static bool serializeFails();
};
