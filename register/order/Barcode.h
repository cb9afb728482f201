#pragma once

#include "order/OrderLines.h"

#include <support/SupportDefs.h>

#include <string>
#include <vector>

// The barcode rows of a printed order: the tagged lines in Code 39's
// alphabet, cut into 15-character texts "*", a two-character sequence
// field, 11 characters, "*". The first text's sequence field tells how many
// texts there are (1296 less their count, in base 36); the later ones carry
// their number from 2 on.
std::vector<std::string> EncodeBarcodeText(const OrderLines& tagged);
