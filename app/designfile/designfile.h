#pragma once

#include "app/design/designvalue.h"
#include "app/design/lengthstobuild.h"
#include "app/design/multibandvalue.h"
#include "app/design/wireashung.h"
#include "calc/trapbuilder.h"
#include "nec/design.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvane::designfile {

inline constexpr char formatName[] = "kelvane-design";
// The newest version this program reads and writes. A file is written with the
// oldest version that holds what it keeps: 1 for a design (and the NEC-2
// check's settings), 2 once it keeps the trap builder's settings, 3 once it
// keeps refined lengths, 4 once the wire hangs as an inverted V or is
// insulated, 5 once it keeps a design of three to six bands, so that a file
// without them still opens in a program that knows an older version only.
inline constexpr int formatVersion = 5;
inline constexpr int trapBuilderVersion = 2;
inline constexpr int lengthsToBuildVersion = 3;
inline constexpr int wireAsHungVersion = 4;
inline constexpr int multibandVersion = 5;
inline constexpr char suffix[] = "kelvane";
// A design of fewer bands is the window's own, not one of several bands.
inline constexpr int fewestMultibandBands = 3;

// The settings of the NEC-2 check that a file keeps. Each is optional: a file
// that does not name one leaves the check as it is.
struct NecCheckSettings {
    std::optional<nec::Ground> ground;
    std::optional<double> referenceImpedanceOhm;
    friend bool operator==(const NecCheckSettings&, const NecCheckSettings&) = default;
};

// Everything a design file holds.
struct DesignFile {
    design::Inputs inputs = design::Inputs::defaults();
    // How the wire hangs and what covers it: optional keys of the design group.
    design::WireAsHung wire;
    std::optional<NecCheckSettings> necCheck;
    // The trap builder's settings, once it has been used or a file held them.
    std::optional<calc::TrapBuilderSettings> trapBuilder;
    // The refined lengths to cut, for the inputs above.
    std::optional<design::LengthsToBuild> lengthsToBuild;
    // A design of three to six bands, on the design's wire.
    std::optional<design::MultibandValue> multiband;
    friend bool operator==(const DesignFile&, const DesignFile&) = default;
};

// A design file's contents, or one sentence that says what is wrong with them.
struct ReadResult {
    std::optional<DesignFile> file;
    QString problem;
    bool ok() const { return file.has_value(); }
};

// Reads a design file's bytes. Every key and value is checked before anything
// is returned, so a file is taken as a whole or not at all. Depends on nothing
// but its arguments. newestVersion is the newest version taken: this
// program's, or an older one's to see a file as a Kelvane of that version does.
ReadResult readDesignFile(const QByteArray& bytes, int newestVersion = formatVersion);

// The bytes of a design file: JSON, numbers with all their digits.
QByteArray writeDesignFile(const DesignFile& file);

// The names a file uses for the grounds of the NEC-2 check ("free", "perfect",
// "average"), also those of the command line.
QString groundKey(nec::Ground ground);
std::optional<nec::Ground> groundFromKey(const QString& key);

// The key of an input in the file ("f1_MHz", ...).
QString inputKey(calc::Quantity q);

} // namespace kelvane::designfile
