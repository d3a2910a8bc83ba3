#pragma once

#include "app/neccheckviews/lineplot.h"
#include "nec/output/necreport.h"

namespace kelvane::neccheckviews {

// The current along one leg, from the feed to the tip, at each band's
// frequency: on the lower band it runs the whole leg, on the upper band the
// trap should stop it, so the curve drops beyond the trap.
class CurrentPlot : public LinePlot {
    Q_OBJECT
public:
    explicit CurrentPlot(QWidget* parent = nullptr);

    void showCurrents(const kelvane::nec::CheckReport& report);
    void clear(const QString& reason);

private:
    // One band's curve as a screen reader says it: where the current is
    // largest, and what is left of it at the trap.
    static QString describeBand(int band, double targetMhz, const QList<kelvane::nec::CurrentSample>& currents,
                                double trapM);
};

} // namespace kelvane::neccheckviews
