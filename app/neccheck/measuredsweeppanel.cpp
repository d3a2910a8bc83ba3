/*
 * Holds at most one measured sweep with its file name, and sends sweepChanged() when a file
 * replaces it or forget() drops it. The button and a drop on the watched window both end in
 * openFile(), which changes sweep, name and label together, and only once the file has been read
 * without a problem. Resonances are worked out from the sweep on request, so there is no derived
 * result to keep in step.
 */
#include "app/neccheck/measuredsweeppanel.h"

#include "app/measured/sweepanalysis.h"
#include "app/measured/sweepreader.h"
#include "app/measured/sweepwords.h"
#include "app/shell/filedialogs.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

namespace kelvane::neccheck {

namespace {

// The one local file a drop brings, or none.
QString droppedFile(const QMimeData* mime)
{
    // Two files dropped together count as none, and so does a web link. The order of the tests
    // matters: constFirst() is reached only when the list holds exactly one URL.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().constFirst().isLocalFile())
        return {};
    return mime->urls().constFirst().toLocalFile();
}

// Goes by the last suffix in either case, so "loop.S1P" passes. An empty path has no suffix and
// fails, so eventFilter() can hand over droppedFile()'s answer unchecked.
bool looksLikeSweep(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("s1p") || suffix == QLatin1String("s2p") || suffix == QLatin1String("csv")
           || suffix == QLatin1String("txt");
}

} // namespace

MeasuredSweepPanel::MeasuredSweepPanel(QWidget* parent) : QWidget(parent)
{
    m_open = new QPushButton(tr("Measured sweep…"));
    m_open->setObjectName(QStringLiteral("measuredSweepButton"));
    m_open->setToolTip(tr("Open the sweep of the built antenna that an antenna analyser or a NanoVNA program "
                          "saved (Touchstone .s1p or .s2p, or CSV), or drop it on the window"));
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("measuredSweepLabel"));
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_open);
    row->addWidget(m_label, 1);
    connect(m_open, &QPushButton::clicked, this, &MeasuredSweepPanel::chooseFile);
    // Gives the label its first text; with no sweep open before, no signal is sent.
    forget();
}

void MeasuredSweepPanel::acceptDropsOn(QWidget* window)
{
    m_window = window;
    // Without this Qt would not offer the window any drags, and the filter would have nothing to
    // see.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

void MeasuredSweepPanel::chooseFile()
{
    const QString path = kelvane::chooseOpenFile(
        this, {tr("Open a measured sweep"), tr("Sweeps (*.s1p *.s2p *.csv *.txt);;All files (*)")});
    if (!path.isEmpty())
        openFile(path);
}

bool MeasuredSweepPanel::openFile(const QString& path)
{
    kelvane::measured::SweepRead read = kelvane::measured::readSweepFile(path);
    if (!read.ok()) {
        kelvane::showFileProblem(window(), tr("“%1” is not a sweep Kelvane can read: %2")
                                               .arg(QFileInfo(path).fileName(),
                                                    kelvane::measured::sweepProblemSentence(read.problem)));
        return false;
    }
    m_sweep = std::move(read.sweep);
    m_fileName = QFileInfo(path).fileName();
    // front() and back() need at least one frequency, so this counts on a read that is ok() not
    // being empty.
    m_label->setText(tr("Measured: %1, %2 frequencies from %3 to %4")
                         .arg(m_fileName, kelvane::formatForUser(double(m_sweep->size()), 0),
                              kelvane::format::mhz(m_sweep->frequenciesHz.front() / 1e6, 3),
                              kelvane::format::mhz(m_sweep->frequenciesHz.back() / 1e6, 3)));
    emit sweepChanged();
    return true;
}

void MeasuredSweepPanel::forget()
{
    // Noted before the reset, so that the signal can go out last, when name and label are already
    // cleared.
    const bool had = m_sweep.has_value();
    m_sweep.reset();
    m_fileName.clear();
    m_label->setText(tr("No measured sweep open."));
    if (had)
        emit sweepChanged();
}

std::array<std::optional<double>, 2> MeasuredSweepPanel::resonancesMhz(const std::array<double, 2>& bandsMhz) const
{
    std::array<std::optional<double>, 2> found;
    if (!m_sweep)
        return found;
    for (std::size_t b = 0; b < 2; ++b) {
        // Each band is looked up by itself, in hertz, so one can have a resonance while the other
        // stays empty.
        if (const auto hz = kelvane::measured::measuredResonanceHz(*m_sweep, bandsMhz[b] * 1e6))
            found[b] = *hz / 1e6;
    }
    return found;
}

bool MeasuredSweepPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the event from the window's own handlers; whatever is not taken here
    // still reaches them.
    if (watched == m_window && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (looksLikeSweep(droppedFile(drag->mimeData()))) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == m_window && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (!path.isEmpty()) {
            // The drop counts as taken even if the file proves unreadable, as openFile() then
            // shows the problem itself.
            drop->acceptProposedAction();
            openFile(path);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kelvane::neccheck
