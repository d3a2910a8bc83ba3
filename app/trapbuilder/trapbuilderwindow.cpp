#include "app/trapbuilder/trapbuilderwindow.h"

#include "app/trapbuilder/builderfields.h"
#include "app/trapbuilder/coaxpage.h"
#include "app/trapbuilder/coilpage.h"
#include "app/windowfit/accessiblenames.h"
#include "app/windowfit/valuelabel.h"
#include "controls/numberformatting.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvane::trapbuilder {

using kelvane::calc::TrapBuilderSettings;
using kelvane::calc::TrapDesign;
using kelvane::calc::TrapKind;
using kelvane::formatForUser;

TrapBuilderWindow::TrapBuilderWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("trapBuilder"));
    setWindowTitle(tr("Trap builder"));

    m_designLine = new kelvane::windowfit::ValueLabel(tr("Design"));
    m_designLine->setObjectName(QStringLiteral("design"));
    m_designLine->setWordWrap(true);

    m_coil = new CoilPage;
    m_coax = new CoaxPage;
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addTab(m_coil, tr("Air-wound coil"));
    m_pages->addTab(m_coax, tr("Coax trap"));

    m_content = new QWidget;
    auto* layout = new QVBoxLayout(m_content);
    layout->addWidget(m_designLine);
    layout->addWidget(m_pages, 1);
    // On a small screen the window shrinks to it and the content scrolls.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // Tab goes from control to control and the area scrolls to each.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(m_coil, &CoilPage::settingsChanged, this, &TrapBuilderWindow::recalculate);
    connect(m_coax, &CoaxPage::settingsChanged, this, &TrapBuilderWindow::recalculate);
    connect(m_coil, &CoilPage::settingsChanged, this, &TrapBuilderWindow::reportEdit);
    connect(m_coax, &CoaxPage::settingsChanged, this, &TrapBuilderWindow::reportEdit);
    connect(m_pages, &QTabWidget::currentChanged, this, &TrapBuilderWindow::reportEdit);
    connect(m_coil, &CoilPage::useInDesign, this, &TrapBuilderWindow::qChosen);
    connect(m_coax, &CoaxPage::useInDesign, this, &TrapBuilderWindow::capacitanceChosen);
    connect(m_coax, &CoaxPage::refineRequested, this, &TrapBuilderWindow::refineRequested);

    // The lists' captions name them, as the fields' captions do.
    kelvane::windowfit::nameFieldsAfterBuddies(*this);
    showDesign();
    recalculate();
}

TrapBuilderWindow::~TrapBuilderWindow() = default;

void TrapBuilderWindow::setDesign(const TrapDesign& design)
{
    // The offer speaks of the capacitor it was made for.
    if (const auto offered = m_coax->refinementOfferedFor(); offered && *offered != design.capacitancePf)
        m_coax->withdrawRefinement();
    m_design = design;
    showDesign();
    recalculate();
}

void TrapBuilderWindow::offerRefinement(std::optional<double> droppedForPf)
{
    m_coax->offerRefinement(m_design.capacitancePf, droppedForPf);
}

void TrapBuilderWindow::withdrawRefinement()
{
    m_coax->withdrawRefinement();
}

bool TrapBuilderWindow::offersRefinement() const
{
    return m_coax->refinementOfferedFor().has_value();
}

TrapBuilderSettings TrapBuilderWindow::settings() const
{
    TrapBuilderSettings s;
    s.kind = m_pages->currentWidget() == m_coax ? TrapKind::Coax : TrapKind::Coil;
    s.coil = m_coil->settings();
    s.coax = m_coax->settings();
    return s;
}

void TrapBuilderWindow::setSettings(const TrapBuilderSettings& settings)
{
    const QScopedValueRollback<bool> loading(m_loading, true);
    m_pages->setCurrentWidget(settings.kind == TrapKind::Coax ? static_cast<QWidget*>(m_coax) : m_coil);
    m_coil->setSettings(settings.coil);
    m_coax->setSettings(settings.coax);
}

void TrapBuilderWindow::reportEdit()
{
    if (!m_loading)
        emit settingsEdited();
}

void TrapBuilderWindow::recalculate()
{
    m_results = kelvane::calc::buildTrap(settings(), m_design);
    m_coil->showResult(m_results.coil, m_design);
    m_coax->showResult(m_results.coax, m_design);
}

void TrapBuilderWindow::showDesign()
{
    const TrapDesign& d = m_design;
    const QString unknown = kelvane::trapbuilder::noResult();
    const auto shown = [&](double x, int decimals) { return x > 0 ? formatForUser(x, decimals) : unknown; };
    m_designLine->setText(tr("The design: f0 %1 MHz, L %2 µH, C %3 pF, Q %4; f1 %5 MHz, f2 %6 MHz.")
                              .arg(shown(d.f0Mhz, 3), shown(d.inductanceUh, 2), shown(d.capacitancePf, 1),
                                   formatForUser(d.q, 0), shown(d.f1Mhz, 3), shown(d.f2Mhz, 3)));
}

void TrapBuilderWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        placeOnScreen();
    }
}

// The first time it opens: its natural size where the screen allows, beside
// the calculator, and all of it on the screen.
void TrapBuilderWindow::placeOnScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    // Before the window is mapped the frame is unknown; allow for a title bar.
    const QSize decoration = frameExtra.isEmpty() ? QSize(16, 40) : frameExtra;
    const QSize room = available.size() - decoration;
    // A scroll area asks for little; the window wants what its content does.
    const QSize wanted = m_content->sizeHint();
    resize(std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height()));

    QPoint topLeft = available.center() - QPoint(width() / 2, height() / 2);
    if (parentWidget()) {
        // Beside the calculator where there is room; moved back onto the screen below.
        const QRect calculator = parentWidget()->frameGeometry();
        topLeft = QPoint(calculator.right() + 8, calculator.top());
    }
    QRect frame(topLeft, size() + decoration);
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    move(frame.topLeft());
}

} // namespace kelvane::trapbuilder
