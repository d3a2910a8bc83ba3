#include "nec/output/pattern.h"

#include "nec/output/outputtext.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kelvane::nec {

namespace {

using outputtext::number;
using outputtext::tokens;
using outputtext::quoted;

using PatternsResult = Outcome<QList<PatternTable>>;

// The engine's mark for "no field at all".
constexpr double nullGain = -999.0;

// Where the columns are, from the table's heading: the data rows put their
// numbers in the order of these names. Only columns before the polarisation's
// sense are used, as that one is blank for some directions.
struct Columns {
    qsizetype theta = -1;
    qsizetype phi = -1;
    qsizetype total = -1;
};

std::optional<Columns> columnsOf(const QList<QByteArrayView>& heading)
{
    Columns c;
    qsizetype sense = heading.size();
    for (qsizetype i = 0; i < heading.size(); ++i) {
        if (heading[i] == "THETA" && c.theta < 0)
            c.theta = i;
        else if (heading[i] == "PHI" && c.phi < 0)
            c.phi = i;
        else if (heading[i] == "TOTAL" && c.total < 0)
            c.total = i;
        else if (heading[i] == "SENSE")
            sense = std::min(sense, i);
    }
    if (c.theta < 0 || c.phi < 0 || c.total < 0 || std::max({c.theta, c.phi, c.total}) >= sense)
        return std::nullopt;
    return c;
}

bool same(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// Angles into [0, 360).
double turn(double deg)
{
    const double t = std::fmod(deg, 360.0);
    return t < 0 ? t + 360.0 : t;
}

double level(const PatternPoint& p)
{
    return p.gainDbi.value_or(-std::numeric_limits<double>::infinity());
}

} // namespace

Outcome<QList<PatternTable>> readPatterns(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        lines << text.sliced(start, end - start);
        start = end + 1;
    }

    QList<PatternTable> tables;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("RADIATION PATTERNS"))
            continue;
        // The heading with the column names comes within a few lines.
        std::optional<Columns> columns;
        qsizetype row = i + 1;
        for (; row < lines.size() && row <= i + 6 && !columns; ++row) {
            const QList<QByteArrayView> t = tokens(lines[row]);
            if (t.contains(QByteArrayView("THETA")) && t.contains(QByteArrayView("PHI")))
                columns = columnsOf(t);
        }
        if (!columns)
            return PatternsResult::failure(because(ReasonCode::PatternWithoutHeading));
        // Then a line of units, then one row per direction up to the first line
        // that is not one.
        if (row < lines.size() && tokens(lines[row]).value(0) == "DEGREES")
            ++row;
        PatternTable table;
        const qsizetype needed = std::max({columns->theta, columns->phi, columns->total}) + 1;
        for (; row < lines.size(); ++row) {
            const QList<QByteArrayView> t = tokens(lines[row]);
            if (t.isEmpty() || !number(t[0]))
                break;
            const auto theta = t.size() >= needed ? number(t[columns->theta]) : std::nullopt;
            const auto phi = t.size() >= needed ? number(t[columns->phi]) : std::nullopt;
            const auto gain = t.size() >= needed ? number(t[columns->total]) : std::nullopt;
            if (!theta || !phi || !gain)
                return PatternsResult::failure(because(ReasonCode::GarbledPatternRow, {}, QStringList{quoted(lines[row])}));
            PatternSample s{*theta, *phi, std::nullopt};
            if (*gain > nullGain)
                s.gainDbi = *gain;
            table << s;
        }
        if (table.isEmpty())
            return PatternsResult::failure(because(ReasonCode::PatternWithoutRows));
        tables << table;
        i = row - 1;
    }
    return tables;
}

std::optional<PatternPoint> PatternCut::maximum() const
{
    std::optional<PatternPoint> best;
    for (const PatternPoint& p : points)
        if (p.gainDbi && (!best || *p.gainDbi > *best->gainDbi))
            best = p;
    return best;
}

PatternCut elevationCut(const PatternTable& table, double phiDeg)
{
    PatternCut cut;
    cut.kind = PatternCut::Kind::Elevation;
    cut.fixedDeg = phiDeg;
    for (const PatternSample& s : table) {
        // A direction at phi + 180 is the same plane seen from behind.
        double angle = 0;
        if (same(turn(s.phiDeg), turn(phiDeg)))
            angle = 90.0 - s.thetaDeg;
        else if (same(turn(s.phiDeg), turn(phiDeg + 180)))
            angle = 90.0 + s.thetaDeg;
        else
            continue;
        cut.points << PatternPoint{angle, s.gainDbi};
    }
    std::stable_sort(cut.points.begin(), cut.points.end(),
                     [](const PatternPoint& a, const PatternPoint& b) { return a.angleDeg < b.angleDeg; });
    return cut;
}

PatternCut azimuthCut(const PatternTable& table)
{
    PatternCut cut;
    cut.kind = PatternCut::Kind::Azimuth;
    if (table.isEmpty())
        return cut;
    cut.fixedDeg = 90.0 - table.first().thetaDeg;
    for (const PatternSample& s : table)
        if (same(s.thetaDeg, table.first().thetaDeg))
            cut.points << PatternPoint{s.phiDeg, s.gainDbi};
    return cut;
}

std::optional<Lobe> lowestLobe(const PatternCut& elevation)
{
    // Up from the horizon in front to the zenith.
    QList<PatternPoint> up;
    for (const PatternPoint& p : elevation.points)
        if (p.angleDeg >= -1e-9 && p.angleDeg <= 90 + 1e-9)
            up << p;
    if (up.isEmpty())
        return std::nullopt;

    // Runs of equal values (the engine prints hundredths of a dB) count as one
    // sample: a lobe is a run higher than the runs on both sides of it.
    qsizetype i = 0;
    while (i < up.size()) {
        qsizetype j = i;
        while (j + 1 < up.size() && level(up[j + 1]) == level(up[i]))
            ++j;
        const bool risesInto = i == 0 || level(up[i - 1]) < level(up[i]);
        const bool fallsAfter = j + 1 == up.size() || level(up[j + 1]) < level(up[i]);
        if (up[i].gainDbi && risesInto && fallsAfter) {
            Lobe lobe{(up[i].angleDeg + up[j].angleDeg) / 2, *up[i].gainDbi};
            // A sharp peak: the vertex of the parabola through it and its
            // neighbours, which lies between them (the samples need not be
            // evenly spaced, and one out of order gives no parabola).
            if (i == j && i > 0 && j + 1 < up.size() && up[i - 1].gainDbi && up[j + 1].gainDbi) {
                const double d0 = up[i - 1].angleDeg - up[i].angleDeg;
                const double d2 = up[i + 1].angleDeg - up[i].angleDeg;
                const double g0 = *up[i - 1].gainDbi;
                const double g1 = *up[i].gainDbi;
                const double g2 = *up[i + 1].gainDbi;
                if (d0 < 0 && d2 > 0) {
                    const double slope0 = (g0 - g1) / d0;
                    const double slope2 = (g2 - g1) / d2;
                    const double curve = (slope0 - slope2) / (d0 - d2);
                    if (curve < 0) {
                        const double b = slope0 - curve * d0;
                        const double t = std::clamp(-b / (2 * curve), d0, d2);
                        lobe.elevationDeg = up[i].angleDeg + t;
                        lobe.gainDbi = g1 + b * t + curve * t * t;
                    }
                }
            }
            // Only a lobe starting from the horizon's first rise counts; the
            // zenith end of a rising curve is the lobe when nothing peaks lower.
            return lobe;
        }
        i = j + 1;
    }
    return std::nullopt;
}

} // namespace kelvane::nec
