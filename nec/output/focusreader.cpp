#include "nec/output/focusreader.h"

#include "nec/output/outputtext.h"

#include <QString>

#include <charconv>
#include <cmath>

namespace kelvane::nec {

namespace {

using outputtext::number;
using outputtext::tokens;

using FocusResult = Outcome<FocusOutput>;

// After "LABEL =" (or "LABEL=" run together with the number's sign), the number.
std::optional<double> valueAfterEquals(QByteArrayView line)
{
    const qsizetype at = line.indexOf('=');
    if (at < 0)
        return std::nullopt;
    const QList<QByteArrayView> t = tokens(line.sliced(at + 1));
    return t.isEmpty() ? std::nullopt : number(t.first());
}

} // namespace

Outcome<FocusOutput> readFocusOutput(QByteArrayView text)
{
    qsizetype from = 0;
    for (qsizetype at = text.indexOf("FREQUENCY :"); at >= 0; at = text.indexOf("FREQUENCY :", at + 1))
        from = at;
    const QByteArrayView tail = text.sliced(from);

    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < tail.size();) {
        qsizetype end = tail.indexOf('\n', start);
        if (end < 0)
            end = tail.size();
        lines << tail.sliced(start, end - start);
        start = end + 1;
    }

    FocusOutput out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView trimmed = lines[i].trimmed();
        if (trimmed.contains("CURRENTS AND LOCATION") && out.currents.isEmpty()) {
            // The heading that names the columns: "No: No: X Y Z LENGTH REAL IMAGINARY MAGN PHASE".
            qsizetype row = i + 1;
            qsizetype seg = -1, tag = -1, y = -1, re = -1, im = -1;
            for (; row < lines.size() && row <= i + 6; ++row) {
                const QList<QByteArrayView> t = tokens(lines[row]);
                if (!t.contains(QByteArrayView("IMAGINARY")) || !t.contains(QByteArrayView("Y")))
                    continue;
                for (qsizetype k = 0; k < t.size(); ++k) {
                    if (t[k] == "No:" && seg < 0)
                        seg = k;
                    else if (t[k] == "No:" && tag < 0)
                        tag = k;
                    else if (t[k] == "Y")
                        y = k;
                    else if (t[k] == "REAL")
                        re = k;
                    else if (t[k] == "IMAGINARY")
                        im = k;
                }
                ++row;
                break;
            }
            if (seg < 0 || tag < 0 || y < 0 || re < 0 || im < 0)
                return FocusResult::failure(because(ReasonCode::CurrentsWithoutHeading));
            const qsizetype needed = std::max({seg, tag, y, re, im}) + 1;
            for (; row < lines.size(); ++row) {
                const QList<QByteArrayView> t = tokens(lines[row]);
                if (t.size() < needed || !number(t[0]))
                    break;
                const auto s = number(t[seg]);
                const auto g = number(t[tag]);
                const auto yy = number(t[y]);
                const auto r = number(t[re]);
                const auto x = number(t[im]);
                if (!s || !g || !yy || !r || !x)
                    return FocusResult::failure(because(ReasonCode::GarbledCurrents));
                out.currents << SegmentCurrent{int(*s), int(*g), *yy, {*r, *x}};
            }
            i = row - 1;
        } else if (trimmed.startsWith("INPUT POWER")) {
            out.inputPowerW = valueAfterEquals(trimmed);
        } else if (trimmed.startsWith("STRUCTURE LOSS")) {
            out.structureLossW = valueAfterEquals(trimmed);
        } else if (trimmed.startsWith("EFFICIENCY")) {
            out.efficiencyPercent = valueAfterEquals(trimmed);
        }
    }
    return out;
}

} // namespace kelvane::nec
