#ifndef PLATFORM_APP_APPDEFS_H
#define PLATFORM_APP_APPDEFS_H

// The message codes that the system itself sends and understands.

#include <support/SupportDefs.h>

// The standard cursors, for BApplication::SetCursor. The hand was that
// desktop's standard pointer, so it shows the desktop's own arrow; the
// pointing hand over links and the like is B_FOLLOW_LINK_CURSOR.
extern const unsigned char B_HAND_CURSOR[];
extern const unsigned char B_CURSOR_SYSTEM_DEFAULT[];
extern const unsigned char B_FOLLOW_LINK_CURSOR[];

enum : uint32 {
	// System messages.
	B_ABOUT_REQUESTED = '_ABR',
	B_APP_ACTIVATED = '_ACT',
	B_WINDOW_ACTIVATED = '_ACT',
	B_ARGV_RECEIVED = '_ARG',
	B_QUIT_REQUESTED = '_QRQ',
	B_CLOSE_REQUESTED = '_QRQ',
	B_CANCEL = '_CNC',
	B_KEY_DOWN = '_KYD',
	B_KEY_UP = '_KYU',
	// The input method's text being composed, for the focus view: "be:opcode"
	// (B_INPUT_METHOD_CHANGED with "be:string", or B_INPUT_METHOD_STOPPED
	// when it is committed or dropped; committed text arrives as keys).
	B_INPUT_METHOD_EVENT = '_IME',
	// A game controller's button went down ("button": a controller_button,
	// "when"); this platform's addition, sent to the active window.
	B_CONTROLLER_PRESSED = '_CTD',
	B_UNMAPPED_KEY_DOWN = '_UKD',
	B_UNMAPPED_KEY_UP = '_UKU',
	B_MODIFIERS_CHANGED = '_MCH',
	B_MINIMIZE = '_WMN',
	B_MOUSE_DOWN = '_MDN',
	B_MOUSE_MOVED = '_MMV',
	B_MOUSE_ENTER_EXIT = '_MEX',
	B_MOUSE_UP = '_MUP',
	B_MOUSE_WHEEL_CHANGED = '_MWC',
	B_OPEN_IN_WORKSPACE = '_OWS',
	B_PULSE = '_PUL',
	B_READY_TO_RUN = '_RTR',
	B_REFS_RECEIVED = '_RRC',
	B_SCREEN_CHANGED = '_SCH',
	B_VALUE_CHANGED = '_VCH',
	B_VIEW_MOVED = '_VMV',
	B_VIEW_RESIZED = '_VRS',
	B_WINDOW_MOVED = '_WMV',
	B_WINDOW_RESIZED = '_WRS',
	B_WORKSPACES_CHANGED = '_WCG',
	B_WORKSPACE_ACTIVATED = '_WAC',
	B_ZOOM = '_WZM',

	// Application-defined messages that the kits understand.
	B_SET_PROPERTY = 'PSET',
	B_GET_PROPERTY = 'PGET',
	B_CREATE_PROPERTY = 'PCRT',
	B_DELETE_PROPERTY = 'PDEL',
	B_COUNT_PROPERTIES = 'PCNT',
	B_EXECUTE_PROPERTY = 'PEXE',
	B_GET_SUPPORTED_SUITES = 'SUIT',
	B_UNDO = 'UNDO',
	B_CUT = 'CCUT',
	B_COPY = 'COPY',
	B_PASTE = 'PSTE',
	B_SELECT_ALL = 'SALL',
	B_SAVE_REQUESTED = 'SAVE',
	B_MESSAGE_NOT_UNDERSTOOD = 'MNOT',
	B_NO_REPLY = 'NONE',
	B_REPLY = 'RPLY',
	B_SIMPLE_DATA = 'DATA',
	B_MIME_DATA = 'MIME',
	B_ARCHIVED_OBJECT = 'ARCV',
	B_UPDATE_STATUS_BAR = 'SBUP',
	B_RESET_STATUS_BAR = 'SBRS',
	B_NODE_MONITOR = 'NDMN',
	B_QUERY_UPDATE = 'QUPD',
	B_CONTROL_INVOKED = 'CIVK',
	B_CONTROL_MODIFIED = 'CMOD'
};

#endif
