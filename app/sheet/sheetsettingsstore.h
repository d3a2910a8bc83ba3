#pragma once

#include "app/sheet/sheetsettings.h"

namespace kelvane::buildsheet {

// The user's choices for the sheet, kept between sessions.
SheetSettings loadSheetSettings();
void saveSheetSettings(const SheetSettings& settings);

} // namespace kelvane::buildsheet
