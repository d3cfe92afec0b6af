#pragma once
// The schema and procedure folder of the source tree the library was built from.
// It has a file of its own: the path differs between clones of the tree, so only
// that small file misses the compiler cache in another clone.

const char* serverDbSourceDir();
