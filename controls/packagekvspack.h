#pragma once

// The component package "kvspack": the decimal entry field and the digits entry
// field, offered together on the designer palette page "kv Tools".
namespace kelvane {

// Records "kvspack" and its registration procedure with the package list, and
// does nothing else: no unit is registered, no page made, no class put on one.
// main() calls it first thing, as the package's start-up; the fields work
// without it. Only the first call records; later calls do nothing.
//
// A designer looks the package up in registeredPackages() and runs its
// procedure, which registers the units "DecimalNumberEdit" then "NumberEdit"
// through RegisterUnit(); each unit procedure, when the designer runs it, puts
// its one class on "kv Tools".
void registerKvsPack();

} // namespace kelvane
