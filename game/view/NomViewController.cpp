// Game controllers in the game view: a press does what the key it stands for
// does, so speed, pause and focus rules are those of the keyboard. The held
// directions are polled with the keys (NomViewKeys.cpp).
#include "view/NomView.h"

#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "engine/GameState.h"

#include <interface/InterfaceDefs.h>
#include <interface/Window.h>
#include <support/Autolock.h>

const uint32 kControllerDirections[4] = {
	B_CONTROLLER_LEFT, B_CONTROLLER_RIGHT, B_CONTROLLER_DOWN, B_CONTROLLER_UP};	 // in the order of NOM_KEY_LEFT onward


void NomView::ControllerPressed(uint32 button)
{
	BWindow* window = Window();
	if (window == nullptr)
		return;
	switch (button) {
		case B_CONTROLLER_A:
			if (!gGameState.gameRunning)
				window->PostMessage(MSG_NEW_GAME);
			return;
		case B_CONTROLLER_BACK:
			window->PostMessage(MSG_MAIN_SCREEN);
			return;
		case B_CONTROLLER_START:
			PressBinding(NOM_KEY_PAUSE);
			return;
		default:
			break;
	}
	for (int16 i = 0; i < 4; i++) {
		if (button == kControllerDirections[i])
			PressBinding(int16(NOM_KEY_LEFT + i));
	}
}


void NomView::PressBinding(int16 binding)
{
	char byte;
	{
		BAutolock lock(PrefsLock());
		if (gPrefs == nullptr)
			return;
		byte = char(gPrefs->keyChars[binding]);
	}
	KeyDown(&byte, 1);
}
