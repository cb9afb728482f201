/*
 * Carries the buyer's details between the window's fields and the settings file.
 */
#include "app/BuyerSettings.h"

#include "app/ZelkWindow.h"

void WriteSettings(ZelkWindow* window)
{
	WriteBuyerSettingsFile(FormatBuyerSettings(window->OwnerName(), window->EMailText(),
		window->PostalText()));
}

bool ReadSettings(ZelkWindow* window)
{
	std::optional<BuyerDetails> details = ReadBuyerSettingsFile();
	if (!details)
		return false;
	// Details the file lacks are unset, and their fields keep what they already hold.
	if (details->ownerName)
		window->SetOwnerName(*details->ownerName);
	if (details->eMailText)
		window->SetEMailText(*details->eMailText);
	if (details->postalText)
		window->SetPostalText(*details->postalText);
	return true;
}
