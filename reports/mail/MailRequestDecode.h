#pragma once
// A request decoded by its worker, for the requests that answer a decoding
// failure with the decoder's own code and a line of their own.

class FkMessageBase;
struct XmlCall;

// The decoder's code, 0 when `request` holds the call's request text.
int decodeRequest(XmlCall& call, FkMessageBase& request);
