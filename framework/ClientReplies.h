#pragma once
// The reply a return handler of client-machine replies answers. Its
// declaration in a *Methods.inc file names it (`reply`, `chunk` or
// `last chunk` and a ReplyCode name), and the build writes the dispatch of
// ReadResponseFromKzsession from those declarations (codegen/hostgen):
//
//   void onMsgRetVolumeGuidFromClient(MessageInfo* info);  // host: reply VolumeGuid

enum class ClientReplyKind {
    Reply,      // a reply of its own type `type`
    Chunk,      // a data chunk whose inner type is `type`
    LastChunk,  // the last chunk of inner type `type`
};

struct ClientReply {
    ClientReplyKind kind;
    unsigned long type;
};
