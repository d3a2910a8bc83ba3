#pragma once

// A small, strict reader of one-port Touchstone 1.0 files, for the tests: what
// a NanoVNA program must be able to read from the exports.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <complex>
#include <numbers>

struct TouchstoneRow {
    double frequencyHz = 0;
    std::complex<double> s11;

    std::complex<double> impedance(double referenceOhm) const { return referenceOhm * (1.0 + s11) / (1.0 - s11); }
};

struct TouchstoneFile {
    QStringList comments;
    QString frequencyUnit = QStringLiteral("GHZ");  // the format's defaults
    QString parameter = QStringLiteral("S");
    QString format = QStringLiteral("MA");
    double referenceOhm = 50;
    QList<TouchstoneRow> rows;
    QString error;  // empty when the file is good
};

inline TouchstoneFile readTouchstone(const QByteArray& text)
{
    TouchstoneFile file;
    bool haveOptions = false;
    int lineNumber = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++lineNumber;
        QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1Char('!'))) {
            if (!haveOptions && file.rows.isEmpty())
                file.comments << line.mid(1).trimmed();
            continue;
        }
        line = line.section(QLatin1Char('!'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.first() == QLatin1String("#")) {
            if (haveOptions || !file.rows.isEmpty()) {
                file.error = QStringLiteral("line %1: a second option line").arg(lineNumber);
                return file;
            }
            haveOptions = true;
            for (int i = 1; i < tokens.size(); ++i) {
                const QString t = tokens[i].toUpper();
                if (t == QLatin1String("HZ") || t == QLatin1String("KHZ") || t == QLatin1String("MHZ") || t == QLatin1String("GHZ"))
                    file.frequencyUnit = t;
                else if (t == QLatin1String("S") || t == QLatin1String("Y") || t == QLatin1String("Z"))
                    file.parameter = t;
                else if (t == QLatin1String("RI") || t == QLatin1String("MA") || t == QLatin1String("DB"))
                    file.format = t;
                else if (t == QLatin1String("R") && i + 1 < tokens.size()) {
                    bool ok = false;
                    file.referenceOhm = tokens[++i].toDouble(&ok);
                    if (!ok) {
                        file.error = QStringLiteral("line %1: bad reference").arg(lineNumber);
                        return file;
                    }
                } else {
                    file.error = QStringLiteral("line %1: unknown option %2").arg(lineNumber).arg(tokens[i]);
                    return file;
                }
            }
            continue;
        }
        if (!haveOptions) {
            file.error = QStringLiteral("line %1: data before the option line").arg(lineNumber);
            return file;
        }
        if (tokens.size() != 3) {
            file.error = QStringLiteral("line %1: %2 numbers, a one-port row has 3").arg(lineNumber).arg(tokens.size());
            return file;
        }
        double v[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            v[i] = tokens[i].toDouble(&ok);
            if (!ok) {
                file.error = QStringLiteral("line %1: not a number: %2").arg(lineNumber).arg(tokens[i]);
                return file;
            }
        }
        const double scale = file.frequencyUnit == QLatin1String("HZ")    ? 1
                             : file.frequencyUnit == QLatin1String("KHZ") ? 1e3
                             : file.frequencyUnit == QLatin1String("MHZ") ? 1e6
                                                                          : 1e9;
        TouchstoneRow row;
        row.frequencyHz = v[0] * scale;
        if (file.format == QLatin1String("RI"))
            row.s11 = {v[1], v[2]};
        else {
            const double magnitude = file.format == QLatin1String("DB") ? std::pow(10.0, v[1] / 20) : v[1];
            row.s11 = std::polar(magnitude, v[2] * std::numbers::pi / 180);
        }
        if (!file.rows.isEmpty() && !(row.frequencyHz > file.rows.last().frequencyHz)) {
            file.error = QStringLiteral("line %1: frequencies must ascend").arg(lineNumber);
            return file;
        }
        file.rows << row;
    }
    if (!haveOptions)
        file.error = QStringLiteral("no option line");
    return file;
}
