#pragma once

#include <support/SupportDefs.h>

// Commands of the order window.
const uint32 MSG_FORWARD = 'forw';
const uint32 MSG_BACK = 'back';
const uint32 MSG_CONTENTS = 'cont';
const uint32 MSG_PREVIEW = 'trpv';
const uint32 MSG_PREVIEW_GONE = 'pwgn';
const uint32 MSG_SAVE_ORDER = 'trsv';
const uint32 MSG_COPY_ORDER = 'trcp';
const uint32 MSG_PRINT_ORDER = 'trpr';
const uint32 MSG_MAIL_ORDER = 'trem';
const uint32 MSG_RECOMPUTE_TOTAL = 'erch';
const uint32 MSG_FILE_SAVED = 'fsok';
const uint32 MSG_ABOUT = 'abt ';

// The field of MSG_FILE_SAVED that holds the saved file.
inline constexpr const char* kFileSavedOKRef = "fileSavedOKRef";

// Sent by the product list and the licence windows to the Selection page.
const uint32 MSG_PRODUCT_CLICKED = 'plsl';
const uint32 MSG_LICENSE_CLOSED = 'lwgn';

// The receipt box of the Receipt page.
const uint32 MSG_RECEIPT_CHANGED = 'rchg';
