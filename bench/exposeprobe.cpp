#include "bench/exposeprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

ExposeProbe::ExposeProbe(Verdict verdict, QObject* parent)
    : QObject(parent)
    , m_verdict(std::move(verdict))
{
}

void ExposeProbe::install(Verdict verdict)
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ExposeProbe(std::move(verdict), application));
}

bool ExposeProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_done && event->type() == QEvent::Expose) {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->isExposed()) {
            m_done = true;
            // The event loop ends after this event, so the window's first
            // paint, which the expose event itself triggers, is still done.
            QCoreApplication::exit(m_verdict());
        }
    }
    return false;
}
