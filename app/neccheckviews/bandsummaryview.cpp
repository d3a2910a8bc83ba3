/*
 * Lays out a grid with captions in column 0 and one column of values per band, and fills it from
 * three separate sources: the report of a check, a measured sweep and the adequacy results. The
 * function that takes a source stores it and then calls the matching fill function, which rewrites
 * its rows from the stored data. A change of reference impedance therefore needs no new check: SWR
 * and bandwidths are worked out again from the kept impedance and sweep. A dash stands wherever a
 * source has no figure for a band, and the measured and convergence rows are hidden while they
 * have no source.
 */
#include "app/neccheckviews/bandsummaryview.h"

#include "app/measured/sweepanalysis.h"
#include "app/words/necwords.h"
#include "app/windowfit/accessiblenames.h"
#include "app/windowfit/valuelabel.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"
#include "nec/swr.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

using namespace kelvane::nec;

namespace kelvane::neccheckviews {

namespace {

QString mhz(double v)
{
    return kelvane::format::mhz(v, 3);
}

QString percent(double v)
{
    return kelvane::formatForUser(v, 1) + QStringLiteral(" %");
}

// The sign is written apart from the number, which is why the reactance goes in as its absolute
// value: 48.2 and −12.3 give "48.2 − j" followed by 12.3, not "+ j-12.3".
QString impedanceText(std::complex<double> z)
{
    const QString sign = z.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j");
    return kelvane::formatForUser(z.real(), 1) + sign + kelvane::format::ohms(std::abs(z.imag()), 1);
}

QString swrText(double s)
{
    // The comparison is negated so that NaN and infinity, which an SWR can become at full
    // reflection, also land here instead of being printed as numbers.
    if (!(s < 100))
        return BandSummaryView::tr("above 100");
    return kelvane::formatForUser(s, 2);
}

} // namespace

// The cases are tested from the least known to the fully known: the limit never reached, both
// edges outside the sweep, one edge outside, and only then a width.
QString bandwidthText(const SwrBandwidth& bw)
{
    // A whole limit is written without decimals and others with one, so 2.0 reads "2:1" and 1.5
    // keeps its half.
    const QString ratio = kelvane::formatForUser(bw.limit, bw.limit == std::floor(bw.limit) ? 0 : 1) + QStringLiteral(":1");
    if (!bw.reached)
        return BandSummaryView::tr("SWR never down to %1").arg(ratio);
    // Must come before the two single-edge tests, since either of them would also match here and
    // name an edge that was not found.
    if (bw.lowBeyondSweep && bw.highBeyondSweep)
        return BandSummaryView::tr("beyond the sweep at both ends");
    // value_or(0) keeps a missing upper edge from being read out of an empty optional; it would
    // show as 0 MHz.
    if (bw.lowBeyondSweep)
        return BandSummaryView::tr("from beyond the sweep to %1").arg(mhz(bw.highMhz.value_or(0)));
    if (bw.highBeyondSweep)
        return BandSummaryView::tr("from %1 to beyond the sweep").arg(mhz(bw.lowMhz.value_or(0)));
    // The text below dereferences both edges, so it relies on a width being given only when both
    // are set. Edges of 13.912 and 14.324 MHz give 412 kHz.
    const auto khz = bw.widthKhz();
    if (!khz)
        return BandSummaryView::tr("not found");
    return BandSummaryView::tr("%1 kHz (%2–%3 MHz)").arg(kelvane::formatForUser(*khz, 0), kelvane::formatForUser(*bw.lowMhz, 3), kelvane::formatForUser(*bw.highMhz, 3));
}

// At least one band is forced, because addRow() makes the first value of a row the buddy of its
// caption and would index an empty list otherwise.
BandSummaryView::BandSummaryView(QWidget* parent, int bandCount)
    : QGroupBox(tr("Simulated"), parent)
    , m_bandCount(std::max(bandCount, 1))
{
    // Passing this installs the grid as the box's layout, which is how addRow() finds it again.
    // Rows appear in the order of the calls below.
    auto* grid = new QGridLayout(this);
    for (int b = 0; b < m_bandCount; ++b)
        grid->addWidget(new QLabel(tr("<b>near f%1</b>").arg(b + 1)), 0, b + 1);
    // The %1 of the object name is left open here; addRow() puts the band number in, counted from
    // 1, as in "resonance1Label".
    m_resonance = addRow(tr("Resonance:"), QStringLiteral("resonance%1Label"));
    // This cell can hold a whole sentence instead of a number, when there is no resonance or the
    // result is not physical.
    for (kelvane::windowfit::ValueLabel* value : m_resonance.value)
        value->setWordWrap(true);
    m_measuredResonance = addRow(tr("Measured resonance:"), QStringLiteral("measuredResonance%1Label"));
    m_impedance = addRow(tr("Feed impedance at f:"), QStringLiteral("impedance%1Label"));
    m_swr = addRow(tr("SWR at f:"), QStringLiteral("swr%1Label"));
    m_measuredSwr = addRow(tr("Measured SWR at f:"), QStringLiteral("measuredSwr%1Label"));
    m_swr2 = addRow(tr("2:1 SWR bandwidth:"), QStringLiteral("swr2Bandwidth%1Label"));
    m_swr15 = addRow(tr("1.5:1 SWR bandwidth:"), QStringLiteral("swr15Bandwidth%1Label"));
    m_gain = addRow(tr("Peak gain (lowest lobe):"), QStringLiteral("gain%1Label"));
    m_takeOff = addRow(tr("Take-off angle:"), QStringLiteral("takeOff%1Label"));
    m_efficiency = addRow(tr("Efficiency at f:"), QStringLiteral("efficiency%1Label"));
    m_loss = addRow(tr("Loss of the input power:"), QStringLiteral("loss%1Label"));
    m_convergence = addRow(tr("Model:"), QStringLiteral("convergence%1Label"));
    for (kelvane::windowfit::ValueLabel* value : m_convergence.value)
        value->setWordWrap(true);
    m_groundNote = new QLabel(tr("NEC-2's efficiency counts the traps' and the wire's loss only: "
                                 "it leaves out the ground's loss."));
    m_groundNote->setObjectName(QStringLiteral("groundNoteLabel"));
    m_groundNote->setWordWrap(true);
    // Added after the last row and spanned over the caption column and the band columns, hence
    // m_bandCount + 1.
    grid->addWidget(m_groundNote, grid->rowCount(), 0, 1, m_bandCount + 1);
    for (int b = 0; b < m_bandCount; ++b)
        grid->setColumnStretch(b + 1, 1);
    // With nothing stored yet, clear() puts dashes in the simulated rows, and the two fills after
    // it hide the measured and convergence rows.
    clear();
    fillMeasured();
    fillConvergence();
}

// Appends below whatever the grid already holds and returns the row's labels, which the caller
// keeps in a member for the fill functions.
BandSummaryView::Row BandSummaryView::addRow(const QString& caption, const QString& name)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    const int row = grid->rowCount();
    Row r;
    r.caption = new QLabel;
    grid->addWidget(r.caption, row, 0);
    for (int b = 0; b < m_bandCount; ++b) {
        auto* value = new kelvane::windowfit::ValueLabel;
        value->setObjectName(name.arg(b + 1));
        grid->addWidget(value, row, b + 1);
        r.value << value;
    }
    // Each number's caption is its row's and its column's.
    r.caption->setBuddy(r.value[0]);
    // Comes after the loop because setCaption() also names the value labels, and they have to be
    // in the row by then.
    setCaption(r, caption);
    return r;
}

QList<QWidget*> BandSummaryView::valueLabels() const
{
    QList<QWidget*> labels;
    for (const Row* r : {&m_resonance, &m_impedance, &m_swr, &m_swr2, &m_swr15, &m_gain, &m_takeOff, &m_efficiency, &m_loss,
                         &m_convergence})
        for (kelvane::windowfit::ValueLabel* value : r->value)
            labels << value;
    return labels;
}

// Sets the visible caption and the caption that each value label carries for itself, with its band
// number. fill() calls it again when the ground changes what the gain row means.
void BandSummaryView::setCaption(Row& row, const QString& caption)
{
    row.caption->setText(caption);
    for (int b = 0; b < row.value.size(); ++b)
        row.value[b]->setCaption(tr("%1 near f%2").arg(kelvane::windowfit::captionName(caption)).arg(b + 1));
}

void BandSummaryView::showReport(const CheckReport& report, double referenceOhm)
{
    // Both kinds of report are reduced to the same Shown, so fill() handles one form only. The
    // reference the check ran with is kept beside the one asked for, as fill() compares the two.
    m_report = Shown{QList<BandReport>(report.bands.begin(), report.bands.end()), report.design.ground,
                     report.referenceOhm};
    m_reference = referenceOhm;
    fill();
}

void BandSummaryView::showReport(const MultibandCheckReport& report, double referenceOhm)
{
    m_report = Shown{report.bands, report.design.ground, report.referenceOhm};
    m_reference = referenceOhm;
    fill();
}

void BandSummaryView::setReference(double referenceOhm)
{
    // Stored even without a report, so that measured SWR can use it. The measured rows are
    // refilled in either case, since their SWR depends on the reference too.
    m_reference = referenceOhm;
    if (m_report)
        fill();
    fillMeasured();
}

void BandSummaryView::showMeasured(const std::optional<kelvane::measured::MeasuredSweep>& sweep,
                                   const std::array<double, 2>& bandsMhz)
{
    m_measured = sweep;
    // The frequencies are kept with the sweep because fillMeasured() looks for a resonance near
    // each of them and runs again whenever the reference changes.
    m_bandsMhz = bandsMhz;
    fillMeasured();
}

void BandSummaryView::showConvergence(const QList<BandAdequacy>& bands)
{
    m_adequacy = bands;
    fillConvergence();
}

// Gives the label's text as it stands, so a band without a verdict returns the dash while the row
// is shown. An index out of range gives an empty string.
QString BandSummaryView::convergenceText(int band) const
{
    if (m_adequacy.isEmpty() || band < 0 || band >= m_convergence.value.size())
        return QString();
    return m_convergence.value[band]->text();
}

void BandSummaryView::fillConvergence()
{
    const bool shown = !m_adequacy.isEmpty();
    m_convergence.caption->setVisible(shown);
    // Every label is reset first, so a band that the list does not reach, or that has neither a
    // converged change nor a note, shows a dash and not its earlier text.
    for (QLabel* l : m_convergence.value) {
        l->setVisible(shown);
        l->setText(QStringLiteral("—"));
    }
    for (int b = 0; b < std::min(m_bandCount, int(m_adequacy.size())); ++b) {
        const BandAdequacy& band = m_adequacy[b];
        const auto change = band.changePercent();
        // Both tests are needed: the text quotes the change, which may be absent even if the band
        // is taken as converged. A rise gets an explicit plus, as a negative number brings its own
        // sign.
        if (change && band.converged())
            m_convergence.value[b]->setText(tr("converged: %1 % with every segment halved")
                                                .arg((*change >= 0 ? QStringLiteral("+") : QString())
                                                     + kelvane::formatForUser(*change, 3)));
        else if (band.note.isSet())
            m_convergence.value[b]->setText(kelvane::words::necSentence(band.note));
    }
}

void BandSummaryView::fillMeasured()
{
    for (Row* r : {&m_measuredResonance, &m_measuredSwr}) {
        r->caption->setVisible(m_measured.has_value());
        for (QLabel* l : r->value) {
            l->setVisible(m_measured.has_value());
            l->setText(QStringLiteral("—"));
        }
    }
    // The rows have been hidden and reset by now, so the optional can be dereferenced from here
    // on.
    if (!m_measured)
        return;
    // Two frequencies at most are stored, so in a view of more bands the further columns keep
    // their dash.
    for (int b = 0; b < std::min(m_bandCount, int(m_bandsMhz.size())); ++b) {
        const double target = m_bandsMhz[std::size_t(b)];
        if (const auto hz = kelvane::measured::measuredResonanceHz(*m_measured, target * 1e6)) {
            // Targets are in MHz and the sweep in Hz. A resonance at 14.241 MHz for a target of
            // 14.1 gives 100 × (1.01 − 1), shown as +1.00%.
            const double off = 100 * (*hz / 1e6 / target - 1);
            m_measuredResonance.value[b]->setText(
                tr("%1 (%2% from f%3)")
                    .arg(mhz(*hz / 1e6), (off >= 0 ? QStringLiteral("+") : QString()) + kelvane::formatForUser(off, 2))
                    .arg(b + 1));
        } else {
            m_measuredResonance.value[b]->setText(tr("none in the sweep"));
        }
        const auto swr = kelvane::measured::measuredSwrAt(*m_measured, target * 1e6, m_reference);
        // Three outcomes: no value at this frequency, a value against m_reference, or one that is
        // not against it and is marked as the analyser's own so the two are not compared as
        // equals.
        if (!swr)
            m_measuredSwr.value[b]->setText(tr("f is outside the sweep"));
        else if (swr->againstReference)
            m_measuredSwr.value[b]->setText(swrText(swr->swr));
        else
            m_measuredSwr.value[b]->setText(tr("%1 (the analyser's own)").arg(swrText(swr->swr)));
    }
}

// Only the texts go. The report stays stored, so the next setReference() can fill these rows
// again.
void BandSummaryView::clearSwr()
{
    for (Row* r : {&m_swr, &m_swr2, &m_swr15})
        for (QLabel* l : r->value)
            l->setText(QStringLiteral("—"));
}

void BandSummaryView::clear()
{
    // Without this, a later setReference() would bring the old figures back. The measured and
    // convergence rows have their own sources and are left alone.
    m_report.reset();
    for (Row* r : {&m_resonance, &m_impedance, &m_swr, &m_swr2, &m_swr15, &m_gain, &m_takeOff, &m_efficiency, &m_loss})
        for (QLabel* l : r->value)
            l->setText(QStringLiteral("—"));
}

// Needs m_report to be set: showReport() sets it just before, and setReference() checks it.
void BandSummaryView::fill()
{
    const Shown& report = *m_report;
    const bool freeSpace = report.ground == Ground::FreeSpace;
    setCaption(m_gain, freeSpace ? tr("Broadside gain:") : tr("Peak gain (lowest lobe):"));
    for (int b = 0; b < m_bandCount; ++b) {
        // The report may have fewer bands than the view has columns; the columns left over are
        // blanked so that no figures of an earlier report remain.
        if (b >= report.bands.size()) {
            for (Row* r : {&m_resonance, &m_impedance, &m_swr, &m_swr2, &m_swr15, &m_gain, &m_takeOff, &m_efficiency, &m_loss})
                r->value[b]->setText(QStringLiteral("—"));
            continue;
        }
        const BandReport& band = report.bands[b];
        if (band.nonPhysical.isSet()) {
            // Numbers no antenna gives are not shown as if they were results.
            m_resonance.value[b]->setText(kelvane::words::necSentence(band.nonPhysical));
            for (Row* r : {&m_impedance, &m_swr, &m_swr2, &m_swr15, &m_gain, &m_takeOff, &m_efficiency, &m_loss})
                r->value[b]->setText(QStringLiteral("—"));
            continue;
        }
        if (band.resonanceMhz) {
            const double off = 100 * (*band.resonanceMhz / band.targetMhz - 1);
            m_resonance.value[b]->setText(tr("%1 (%2% from f%3)")
                                              .arg(mhz(*band.resonanceMhz), (off >= 0 ? QStringLiteral("+") : QString()) + kelvane::formatForUser(off, 2))
                                              .arg(b + 1));
        } else {
            m_resonance.value[b]->setText(kelvane::words::necSentence(band.resonanceNote));
        }
        m_impedance.value[b]->setText(impedanceText(band.atTarget.impedanceOhm));
        // Computed from the impedance on each fill, so unlike the bandwidths it needs no check of
        // which reference the report used.
        m_swr.value[b]->setText(swrText(standingWaveRatio(band.atTarget.impedanceOhm, m_reference)));

        // The check pinned the edges for its own reference impedance; for another
        // one they are read from the sweep it ran.
        const bool sameReference = std::abs(m_reference - report.referenceOhm) < 1e-9;
        const SwrBandwidth swr2 = sameReference ? band.swr2 : swrEdges(band.sweep, band.targetMhz, 2.0, m_reference).bandwidth;
        const SwrBandwidth swr15 = sameReference ? band.swr15 : swrEdges(band.sweep, band.targetMhz, 1.5, m_reference).bandwidth;
        m_swr2.value[b]->setText(bandwidthText(swr2));
        m_swr15.value[b]->setText(bandwidthText(swr15));

        m_gain.value[b]->setText(band.peakGainDbi ? kelvane::formatForUser(*band.peakGainDbi, 1) + QStringLiteral(" dBi") : tr("not reported"));
        // Free space is asked first, as there is no horizon to measure an angle from. Over ground,
        // a missing angle is taken to mean that no low lobe was found.
        if (freeSpace)
            m_takeOff.value[b]->setText(tr("none in free space"));
        else if (band.takeOffDeg)
            m_takeOff.value[b]->setText(kelvane::formatForUser(*band.takeOffDeg, 0) + QStringLiteral("°"));
        else
            m_takeOff.value[b]->setText(tr("no low lobe (the maximum points straight up)"));
        m_efficiency.value[b]->setText(band.efficiencyPercent ? percent(*band.efficiencyPercent) : tr("not reported"));
        if (band.trapLossPercent && band.wireLossPercent)
            m_loss.value[b]->setText(tr("traps %1, wire %2").arg(percent(*band.trapLossPercent), percent(*band.wireLossPercent)));
        else if (band.trapLossPercent)
            m_loss.value[b]->setText(tr("traps %1").arg(percent(*band.trapLossPercent)));
        else
            m_loss.value[b]->setText(tr("not reported"));
    }
}

} // namespace kelvane::neccheckviews
