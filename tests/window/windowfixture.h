#pragma once

#include "app/shell/errordialog.h"
#include "app/shell/services.h"
#include "app/window/u_frmMain.h"
#include "app/design/windowfields.h"
#include "calc/quantity.h"
#include "controls/decimalnumberedit.h"

#include <QDoubleSpinBox>
#include <QMap>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

// A shown main window with its beep, error dialog and routine runs recorded.
// Tests that put other services in force for the window do so before it is made.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    kelvane::window::TfrmMain& window() { return *m_window; }
    TDecimalNumberEdit* field(const char* name) const;
    QDoubleSpinBox* spin(const char* name) const;
    TDecimalNumberEdit* field(kelvane::calc::Quantity q) const;

    // What the user does: Tab into a field (its text gets selected) and type.
    void typeInto(QWidget* control, const QString& keys);
    void leave(QWidget* control);
    void clickSpinUp(QDoubleSpinBox* spin);

    QMap<QString, QString> resultTexts() const;
    // Every input and result field by its name, as it shows it.
    QMap<QString, QString> fieldTexts() const;

    QStringList routines;       // routine names, in the order they ran
    QList<kelvane::ErrorReport> errors;
    int beeps = 0;

private:
    kelvane::ScopedServices m_services;
    std::unique_ptr<kelvane::window::TfrmMain> m_window;
};

// The change of services that puts a decimal separator in force.
inline std::function<void(kelvane::Services&)> withSeparator(QChar separator)
{
    return [separator](kelvane::Services& s) { s.decimalSeparator = separator; };
}

// What the calculation gives, from scratch, for the inputs the window shows:
// for each result the text its field should show, or nothing when no number
// belongs there (a failed step, or a value too large for the field).
QMap<QString, std::optional<QString>> expectedResultTexts(const WindowFixture& fixture);

// The unrounded lengths S1 and S2, in feet, that the same fresh calculation
// gives: NaN when it gives none.
std::pair<double, double> expectedLengthsFeet(const WindowFixture& fixture);
