#pragma once
// The declaration of a return handler of client-machine replies: the reply
// it answers. It stands in the handler's *Methods.inc file just before the
// handler's own declaration, and the build writes the dispatch of
// ReadResponseFromKzsession from these declarations (codegen/hostgen).
//
//   static constexpr ClientReply kVolumeGuidReply{ClientReplyKind::Reply, ReplyCode::VolumeGuid};
//   void onMsgRetVolumeGuidFromClient(MessageInfo* info);

enum class ClientReplyKind {
    Reply,      // a reply of its own type `type`
    Chunk,      // a data chunk whose inner type is `type`
    LastChunk,  // the last chunk of inner type `type`
};

struct ClientReply {
    ClientReplyKind kind;
    unsigned long type;
};
