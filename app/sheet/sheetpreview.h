#pragma once

#include "app/sheet/multibandsheet.h"
#include "app/sheet/sheetinput.h"

#include <functional>

class QWidget;

namespace kelvane::sheet {

// Shows the sheet in Qt's print preview, from which the user prints it or
// saves it as PDF, and changes the wrap allowance and the units. Modal; tests
// replace it (the services' PreviewHooks) so that nothing blocks them.
void previewSheet(QWidget* parent, const SheetInput& input);
// The same for a design of several bands.
void previewMultibandSheet(QWidget* parent, const MultibandSheetInput& input);

struct PreviewHooks {
    // Empty: the real preview.
    std::function<void(QWidget* parent, const SheetInput& input)> preview;
    std::function<void(QWidget* parent, const MultibandSheetInput& input)> previewMultiband;
};

} // namespace kelvane::sheet
