#pragma once

#include "nec/studies/multibandtrimming.h"

#include <QGroupBox>
#include <QList>

#include <optional>

class QDoubleSpinBox;
class QGridLayout;
class QPushButton;
namespace kelvane::windowfit {
class ValueLabel;
}

namespace kelvane::multiband {

class MultibandSession;

// "Trim…": the resonance measured on each band of the antenna as built, typed
// or taken from an analyser's sweep, and how much to take off or add to each
// section (on both legs) to bring every band home, from the trim table of the
// antenna to build; or why trimming alone cannot get there. The table belongs
// to the design it was measured for and goes with it.
class MultibandTrimPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MultibandTrimPanel(const MultibandSession& session, QWidget* parent = nullptr);

    // The bands changed: a field for each, the typed values kept while the
    // number of bands is.
    void showBands();
    // The table came, or went with its design.
    void showTable();
    // Takes each band's resonance from the sweep in the file; false when the
    // file is no sweep (the user is told why).
    bool openSweep(const QString& path);
    QList<QWidget*> controls() const;
    // The trims shown, when the table and the measured resonances give some.
    const std::optional<nec::MultibandTrimAdvice>& advice() const { return m_shownAdvice; }

private:
    void chooseSweep();
    void showAdvice();

    const MultibandSession& m_session;
    QGridLayout* m_rows = nullptr;
    QList<QDoubleSpinBox*> m_measured;
    QPushButton* m_sweep = nullptr;
    kelvane::windowfit::ValueLabel* m_sweepNote = nullptr;
    kelvane::windowfit::ValueLabel* m_advice = nullptr;
    bool m_filling = false;
    std::optional<nec::MultibandTrimAdvice> m_shownAdvice;
};

} // namespace kelvane::multiband
