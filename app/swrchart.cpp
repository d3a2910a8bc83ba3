#include "app/swrchart.h"

#include "nec/swr.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

SwrChart::SwrChart(const QString& title, QWidget* parent)
    : QChartView(parent),
      // The view's own chart: replacing it with setChart() would leave the first one behind.
      m_chart(chart()),
      m_r(new QLineSeries),
      m_x(new QLineSeries),
      m_swr(new QLineSeries),
      m_marker(new QLineSeries),
      m_frequency(new QValueAxis),
      m_ohm(new QValueAxis),
      m_swrAxis(new QLogValueAxis)
{
    m_chart->setTitle(title);
    m_r->setName(QStringLiteral("R (Ω)"));
    m_x->setName(QStringLiteral("X (Ω)"));
    m_swr->setName(QStringLiteral("SWR"));
    QPen swrPen(QColor(0xc0, 0x30, 0x30));
    swrPen.setWidthF(2.5);
    m_swr->setPen(swrPen);
    QPen markerPen(Qt::gray);
    markerPen.setStyle(Qt::DashLine);
    m_marker->setPen(markerPen);

    m_frequency->setTitleText(QStringLiteral("MHz"));
    m_frequency->setLabelFormat(QStringLiteral("%.2f"));
    m_ohm->setTitleText(QStringLiteral("Ω"));
    m_ohm->setLabelFormat(QStringLiteral("%.0f"));
    m_swrAxis->setTitleText(QStringLiteral("SWR"));
    m_swrAxis->setBase(10);
    m_swrAxis->setRange(1, largestSwrShown);
    m_swrAxis->setMinorTickCount(8);
    m_swrAxis->setLabelFormat(QStringLiteral("%g"));

    m_chart->addAxis(m_frequency, Qt::AlignBottom);
    m_chart->addAxis(m_ohm, Qt::AlignLeft);
    m_chart->addAxis(m_swrAxis, Qt::AlignRight);
    for (QLineSeries* s : {m_r, m_x, m_marker}) {
        m_chart->addSeries(s);
        s->attachAxis(m_frequency);
        s->attachAxis(m_ohm);
    }
    m_chart->addSeries(m_swr);
    m_swr->attachAxis(m_frequency);
    m_swr->attachAxis(m_swrAxis);
    for (QLegendMarker* marker : m_chart->legend()->markers(m_marker))
        marker->setVisible(false);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));

    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 260);
    clear();
}

void SwrChart::showSweep(const QList<kelvane::nec::FeedPoint>& sweep, double targetMhz, double referenceOhm)
{
    m_sweep = sweep;
    m_reference = referenceOhm;
    if (sweep.isEmpty()) {
        clear();
        return;
    }
    QList<QPointF> r;
    QList<QPointF> x;
    double low = 0;
    double high = 100;
    for (const auto& p : sweep) {
        r << QPointF(p.frequencyMhz, p.impedanceOhm.real());
        x << QPointF(p.frequencyMhz, p.impedanceOhm.imag());
        low = std::min({low, p.impedanceOhm.real(), p.impedanceOhm.imag()});
        high = std::max({high, p.impedanceOhm.real(), p.impedanceOhm.imag()});
    }
    // Near an anti-resonance the impedance runs into kilohms; keep the band readable.
    low = std::max(low, -largestOhmShown);
    high = std::min(high, largestOhmShown);
    m_r->replace(r);
    m_x->replace(x);
    m_frequency->setRange(sweep.first().frequencyMhz, sweep.last().frequencyMhz);
    m_ohm->setRange(low, high);
    m_ohm->applyNiceNumbers();
    m_marker->replace({QPointF(targetMhz, m_ohm->min()), QPointF(targetMhz, m_ohm->max())});
    fillSwr();
}

void SwrChart::setReference(double referenceOhm)
{
    m_reference = referenceOhm;
    fillSwr();
}

void SwrChart::fillSwr()
{
    QList<QPointF> swr;
    for (const auto& p : m_sweep) {
        const double s = kelvane::nec::standingWaveRatio(p.impedanceOhm, m_reference);
        swr << QPointF(p.frequencyMhz, std::clamp(s, 1.0, largestSwrShown));
    }
    m_swr->replace(swr);
}

void SwrChart::clear()
{
    m_sweep.clear();
    for (QLineSeries* s : {m_r, m_x, m_swr, m_marker})
        s->clear();
    m_frequency->setRange(0, 1);
    m_ohm->setRange(0, 100);
}

int SwrChart::pointCount() const
{
    return int(std::min({m_r->count(), m_x->count(), m_swr->count()}));
}

QList<QPointF> SwrChart::swrPoints() const
{
    return m_swr->points();
}
