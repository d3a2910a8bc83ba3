#include "app/multiband/multibandtrimpanel.h"

#include "app/measured/sweepanalysis.h"
#include "app/measured/sweepreader.h"
#include "app/measured/sweepwords.h"
#include "app/multiband/multibandsession.h"
#include "app/shell/filedialogs.h"
#include "app/windowfit/accessiblenames.h"
#include "app/windowfit/entermovesfocus.h"
#include "app/windowfit/valuelabel.h"
#include "app/words/necwords.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"
#include "nec/studies/multibandtrimming.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace kelvane::multiband {

MultibandTrimPanel::MultibandTrimPanel(const MultibandSession& session, QWidget* parent)
    : QGroupBox(tr("Trim the antenna as built"), parent), m_session(session)
{
    setObjectName(QStringLiteral("trimPanel"));
    auto* top = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Type where the antenna as built resonates on each band, or take it from a sweep "
                                "measured at the feed; the trim of each section brings every band home."));
    intro->setWordWrap(true);
    top->addWidget(intro);
    m_rows = new QGridLayout;
    top->addLayout(m_rows);
    m_sweep = new QPushButton(tr("Take from a measured sweep…"));
    m_sweep->setObjectName(QStringLiteral("trimSweepButton"));
    m_sweep->setToolTip(tr("Read an analyser's sweep (Touchstone or CSV) and take where it resonates near each band."));
    connect(m_sweep, &QPushButton::clicked, this, &MultibandTrimPanel::chooseSweep);
    auto* sweepRow = new QHBoxLayout;
    sweepRow->addWidget(m_sweep);
    m_sweepNote = new kelvane::windowfit::ValueLabel(tr("Measured sweep"));
    m_sweepNote->setObjectName(QStringLiteral("trimSweepLabel"));
    m_sweepNote->setWordWrap(true);
    sweepRow->addWidget(m_sweepNote, 1);
    top->addLayout(sweepRow);
    m_advice = new kelvane::windowfit::ValueLabel(tr("How much to trim"));
    m_advice->setObjectName(QStringLiteral("trimAdviceLabel"));
    m_advice->setWordWrap(true);
    m_advice->setTextFormat(Qt::PlainText);
    top->addWidget(m_advice);
    showBands();
}

QList<QWidget*> MultibandTrimPanel::controls() const
{
    QList<QWidget*> order;
    for (QDoubleSpinBox* spin : m_measured)
        order << spin;
    order << m_sweep << m_sweepNote << m_advice;
    return order;
}

void MultibandTrimPanel::showBands()
{
    const std::vector<double>& bands = m_session.value().inputs.bandsMhz;
    if (m_measured.size() != qsizetype(bands.size())) {
        while (QLayoutItem* item = m_rows->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        m_measured.clear();
        for (std::size_t b = 0; b < bands.size(); ++b) {
            auto* spin = new QDoubleSpinBox;
            spin->setObjectName(QStringLiteral("measured%1Spin").arg(b + 1));
            spin->setRange(0, 99.999);
            spin->setDecimals(3);
            spin->setSuffix(QStringLiteral(" ") + kelvane::format::unit("MHz"));
            spin->setSpecialValueText(tr("not measured"));
            kelvane::windowfit::EnterMovesFocus::install(*spin);
            connect(spin, &QDoubleSpinBox::valueChanged, this, &MultibandTrimPanel::showAdvice);
            auto* caption = new QLabel;
            caption->setObjectName(QStringLiteral("measured%1Caption").arg(b + 1));
            m_rows->addWidget(caption, int(b), 0);
            m_rows->addWidget(spin, int(b), 1);
            m_measured << spin;
        }
        m_rows->setColumnStretch(2, 1);
    }
    for (std::size_t b = 0; b < bands.size(); ++b) {
        auto* caption = findChild<QLabel*>(QStringLiteral("measured%1Caption").arg(b + 1));
        caption->setText(tr("Resonance measured near f%1 (%2):").arg(b + 1).arg(kelvane::format::mhz(bands[b], 3)));
        kelvane::windowfit::bindCaption(*caption, *m_measured[qsizetype(b)], tr("in %1").arg(kelvane::format::unit("MHz")));
    }
    showAdvice();
}

void MultibandTrimPanel::showTable()
{
    showAdvice();
}

void MultibandTrimPanel::chooseSweep()
{
    const QString path = kelvane::chooseOpenFile(
        this, {tr("Open a measured sweep"), tr("Sweeps (*.s1p *.s2p *.csv *.txt);;All files (*)")});
    if (!path.isEmpty())
        openSweep(path);
}

// The resonance near each band as the check of a measured sweep finds it; a
// band the sweep shows none near is left unmeasured.
bool MultibandTrimPanel::openSweep(const QString& path)
{
    const kelvane::measured::SweepRead read = kelvane::measured::readSweepFile(path);
    const QString name = QFileInfo(path).fileName();
    if (!read.ok()) {
        kelvane::showFileProblem(window(), tr("“%1” is not a sweep Kelvane can read: %2")
                                               .arg(name, kelvane::measured::sweepProblemSentence(read.problem)));
        return false;
    }
    const std::vector<double>& bands = m_session.value().inputs.bandsMhz;
    QStringList missing;
    {
        const QScopedValueRollback filling(m_filling, true);
        for (std::size_t b = 0; b < bands.size() && qsizetype(b) < m_measured.size(); ++b) {
            const std::optional<double> hz = kelvane::measured::measuredResonanceHz(*read.sweep, bands[b] * 1e6);
            m_measured[qsizetype(b)]->setValue(hz ? *hz / 1e6 : 0);
            if (!hz)
                missing << tr("f%1").arg(b + 1);
        }
    }
    m_sweepNote->setText(missing.isEmpty()
                             ? tr("From “%1”.").arg(name)
                             : tr("From “%1”; it shows no resonance near %2.").arg(name, missing.join(QStringLiteral(", "))));
    showAdvice();
    return true;
}

void MultibandTrimPanel::showAdvice()
{
    if (m_filling)
        return;
    const std::optional<nec::MultibandTrimTable>& table = m_session.trimTable();
    m_shownAdvice.reset();
    m_advice->setProperty("problem", false);
    m_advice->setStyleSheet(QString());
    if (!table) {
        m_advice->setText(m_session.phase() == MultibandSession::Phase::Trim
                              ? tr("Measuring how each section moves every band...")
                              : tr("No trim table for the design shown: press \"Trim…\" to measure it."));
        return;
    }
    QList<double> measured;
    for (QDoubleSpinBox* spin : m_measured)
        measured << spin->value();
    // Until every band has its resonance there is nothing wrong, only something to do.
    if (measured.contains(0.0)) {
        m_advice->setText(tr("Type the resonance measured near every band, or take them from a sweep."));
        return;
    }
    const nec::Outcome<nec::MultibandTrimAdvice> advice = nec::solveTrim(*table, measured);
    if (!advice.ok()) {
        m_advice->setText(kelvane::words::necSentence(advice.error()));
        m_advice->setProperty("problem", true);
        m_advice->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
        return;
    }
    m_shownAdvice = advice.value();
    QStringList lines{tr("On both legs, from the feed out:")};
    for (qsizetype k = 0; k < advice->changeCm.size(); ++k) {
        const double cm = advice->changeCm[k];
        const QString section = tr("section %1").arg(k + 1);
        const QString change = std::abs(cm) < 0.05
                                   ? tr("leave %1 as it is").arg(section)
                                   : cm < 0 ? tr("take %1 cm off %2").arg(kelvane::formatForUser(-cm, 1), section)
                                            : tr("add %1 cm to %2").arg(kelvane::formatForUser(cm, 1), section);
        lines << tr("%1: it becomes %2.").arg(change, kelvane::format::metres(advice->newLengthM[k], 3));
    }
    m_advice->setText(lines.join(QLatin1Char('\n')));
}

} // namespace kelvane::multiband
