#include <interface/Screen.h>

#include <interface/FontLibrary.h>
#include <server/DisplayServer.h>

// Asking for the screen is the start of a program's first window: the fonts
// are set up meanwhile.
BScreen::BScreen(screen_id)
{
	FontLibrary::Prepare();
}

BScreen::BScreen(BWindow*)
{
	FontLibrary::Prepare();
}

bool BScreen::IsValid() const
{
	return true;
}

status_t BScreen::SetToNext()
{
	// There is one screen.
	return B_ERROR;
}

screen_id BScreen::ID() const
{
	return B_MAIN_SCREEN_ID;
}

color_space BScreen::ColorSpace() const
{
	// Asked afresh on each call, so nothing cached here can go stale.
	return DisplayServer::Get().ScreenColorSpace();
}

BRect BScreen::Frame() const
{
	return DisplayServer::Get().ScreenFrame();
}

const color_map* BScreen::ColorMap() const
{
	return system_colors();
}

uint8 BScreen::IndexForColor(rgb_color color) const
{
	return index_for_color(color.red, color.green, color.blue);
}

// The alpha value plays no part in the match.
uint8 BScreen::IndexForColor(uint8 red, uint8 green, uint8 blue, uint8) const
{
	return index_for_color(red, green, blue);
}

rgb_color BScreen::ColorForIndex(uint8 index) const
{
	return system_colors()->color_list[index];
}
