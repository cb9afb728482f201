/*
 * Answers free functions of the kit without keeping state: input queries and the beep go through
 * DisplayServer::Get(), the ui colours come from constants of control_look. Both info getters
 * refuse a null pointer with B_BAD_VALUE, else fill the caller's struct.
 */
#include <interface/InterfaceDefs.h>

#include <interface/ControlLook.h>
#include <server/DisplayServer.h>

status_t get_key_info(key_info* info)
{
	if (info == nullptr)
		return B_BAD_VALUE;
	DisplayServer::Get().GetKeyInfo(&info->modifiers, info->key_states);
	return B_OK;
}

status_t get_controller_info(controller_info* info)
{
	if (info == nullptr)
		return B_BAD_VALUE;
	DisplayServer::Get().GetControllerInfo(&info->buttons, &info->count);
	return B_OK;
}

uint32 modifiers()
{
	return DisplayServer::Get().Modifiers();
}

status_t beep()
{
	DisplayServer::Get().Beep();
	return B_OK;
}

rgb_color ui_background_color()
{
	return control_look::kPanel;
}

rgb_color ui_shadow_color()
{
	return control_look::kShadow;
}

rgb_color ui_highlight_color()
{
	return control_look::kLight;
}

rgb_color ui_selection_color()
{
	return control_look::kFocus;
}
