#pragma once

#include <support/SupportDefs.h>

// The Code 39 symbols by character code: 128 entries, each the nine
// elements of one symbol, two bits each, the first in bits 17-16 and the
// last in bits 1-0 (0 narrow space, 1 wide space, 2 narrow bar, 3 wide bar).
// Characters without a symbol hold kNoCode39Symbol. The application's
// resources carry the same 512 bytes as 'BARC' 1 "Barcode Data".
const uint32 kNoCode39Symbol = 0xFFFFFFFF;
const int32 kCode39TableSize = 128;

const uint32* Code39Table();
