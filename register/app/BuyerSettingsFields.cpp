/*
 * Carries the buyer's details between the window's fields and the settings file. Both functions
 * return false on failure; WriteSettings then always sets *problem, naming the path that
 * WriteBuyerSettingsFile reports.
 */
#include "app/BuyerSettingsFields.h"

#include "app/ZelkWindow.h"
#include "settings/BuyerSettings.h"

bool WriteSettings(ZelkWindow* window, std::string* problem)
{
	std::string path;
	status_t status = WriteBuyerSettingsFile(FormatBuyerSettings(window->OwnerName(),
												 window->EMailText(), window->PostalText()),
		&path);
	if (status == B_OK)
		return true;
	*problem = BuyerSettingsProblem("could not be kept", path, status);
	return false;
}

bool ReadSettings(ZelkWindow* window, std::string* problem)
{
	std::optional<BuyerDetails> details = ReadBuyerSettingsFile(problem);
	if (!details)
		return false;
	// A detail the file does not hold leaves its field as it was.
	if (details->ownerName)
		window->SetOwnerName(*details->ownerName);
	if (details->eMailText)
		window->SetEMailText(*details->eMailText);
	if (details->postalText)
		window->SetPostalText(*details->postalText);
	return true;
}
