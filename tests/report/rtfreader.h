#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// Just enough of an RTF reader to see what a writer put down: the text, the
// paragraphs and the character attributes of each run of text.
struct RtfRun {
    QString text;
    int halfPoints = 24;
    int font = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool superscript = false;
    bool subscript = false;
    int color = 0;      // index into the colour table, 0 = automatic
    int background = 0; // likewise, 0 = none
    int paragraph = 0;  // which paragraph the run stands in
};

struct RtfDocument {
    bool ok = false;
    QString error;
    QString text;           // paragraphs joined by "\n"
    QList<RtfRun> runs;     // text runs in order, split at attribute changes
    QStringList fonts;      // font table, by index
    QList<QColor> colors;   // colour table, index 0 = automatic (invalid)
    int paragraphs = 0;     // number of \par
};

RtfDocument readRtf(const QByteArray& rtf);
