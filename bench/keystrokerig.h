#pragma once

#include <QMap>
#include <QString>

#include <memory>

class FloorWindow;
class QDoubleSpinBox;
class TDecimalNumberEdit;
namespace kelvane::window {
class TfrmMain;
}

namespace bench {

// The calculator's window and the floor window, shown side by side for the
// whole run, so that every repetition types into the same warmed-up window.
class KeystrokeRig {
public:
    KeystrokeRig();
    ~KeystrokeRig();

    kelvane::window::TfrmMain& window() { return *m_window; }
    FloorWindow& floor() { return *m_floor; }
    TDecimalNumberEdit* field(const char* name) const;
    QDoubleSpinBox* spin(const char* name) const;

    // The texts of the fifteen result fields, by control name.
    QMap<QString, QString> resultTexts() const;

private:
    std::unique_ptr<kelvane::window::TfrmMain> m_window;
    std::unique_ptr<FloorWindow> m_floor;
};

// Made at first use, once the application object exists.
KeystrokeRig& keystrokeRig();
// Before the application object goes.
void releaseKeystrokeRig();

} // namespace bench
