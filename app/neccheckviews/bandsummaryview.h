#pragma once

#include "app/measured/measuredsweep.h"
#include "nec/output/necreport.h"
#include "nec/studies/adequacy.h"

#include <QGroupBox>

#include <array>
#include <optional>

class QLabel;
namespace kelvane::windowfit {
class ValueLabel;
}

namespace kelvane::neccheckviews {

// The check's figures for each band, f1 and f2 (or f1 to fn of a design of
// more bands) side by side: resonance, feed impedance and SWR at the band's
// frequency, the 2:1 and 1.5:1 bandwidths, gain and take-off angle,
// efficiency and where the loss goes.
class BandSummaryView : public QGroupBox {
    Q_OBJECT
public:
    explicit BandSummaryView(QWidget* parent = nullptr, int bandCount = 2);

    int bandCount() const { return m_bandCount; }
    // The figures of a finished check, the SWR and bandwidths against z0.
    void showReport(const kelvane::nec::CheckReport& report, double referenceOhm);
    // The same of a design of bandCount() bands.
    void showReport(const kelvane::nec::MultibandCheckReport& report, double referenceOhm);
    // Another reference impedance: SWR and bandwidths follow from the sweep.
    void setReference(double referenceOhm);
    // No reference impedance to judge against: SWR and bandwidths show none
    // until setReference().
    void clearSwr();
    void clear();
    // The sweep measured on the built antenna: its resonance near each band
    // and its SWR at the band's frequency, each beside the simulated one;
    // none hides those rows.
    void showMeasured(const std::optional<kelvane::measured::MeasuredSweep>& sweep, const std::array<double, 2>& bandsMhz);

    // Whether the model of each band has converged, from a test of the model
    // of the antenna shown: a band whose resonance moves by more than the
    // change allowed with every segment halved says so. None hides the row.
    void showConvergence(const QList<kelvane::nec::BandAdequacy>& bands);
    // What the row says of band b (from 0), empty while it is hidden.
    QString convergenceText(int band) const;

    // The figures as the keyboard reaches them: row by row, f1 before f2.
    QList<QWidget*> valueLabels() const;

private:
    void fill();
    void fillMeasured();
    void fillConvergence();

    struct Row {
        QLabel* caption = nullptr;
        QList<kelvane::windowfit::ValueLabel*> value;
    };
    Row addRow(const QString& caption, const QString& name);
    static void setCaption(Row& row, const QString& caption);

    // What the check found, one entry per band, over its ground and against
    // its reference impedance.
    struct Shown {
        QList<kelvane::nec::BandReport> bands;
        kelvane::nec::Ground ground = kelvane::nec::Ground::FreeSpace;
        double referenceOhm = 50;
    };
    int m_bandCount = 2;
    std::optional<Shown> m_report;
    double m_reference = 50;
    Row m_resonance;
    Row m_measuredResonance;
    Row m_measuredSwr;
    std::optional<kelvane::measured::MeasuredSweep> m_measured;
    std::array<double, 2> m_bandsMhz{};
    Row m_impedance;
    Row m_swr;
    Row m_swr2;
    Row m_swr15;
    Row m_gain;
    Row m_takeOff;
    Row m_efficiency;
    Row m_loss;
    Row m_convergence;
    QList<kelvane::nec::BandAdequacy> m_adequacy;
    QLabel* m_groundNote;
};

// The text of a bandwidth, e.g. "412 kHz (13,912–14,324 MHz)" or "beyond the
// sweep at both ends", with the user's decimal separator.
QString bandwidthText(const kelvane::nec::SwrBandwidth& bandwidth);

} // namespace kelvane::neccheckviews
