#pragma once

#include "order/OrderData.h"
#include "order/OrderLines.h"

#include <string>

// Composes the order twice, from scratch: the labelled form for people
// (payment instructions, the processor's contact block, then every item
// with a label in words) and the tagged form for the processor's machines
// (two-letter tags, codes instead of names).
void ComposeOrder(const OrderData& order, OrderLines* labelled, OrderLines* tagged);

// Puts the instructions for sending the order, and an empty line, in
// front of the labelled form: for the ways the buyer passes it on himself.
void PrependSendInstructions(const std::string& instructions, OrderLines* labelled);
