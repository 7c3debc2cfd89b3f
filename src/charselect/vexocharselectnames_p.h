#ifndef VEXOCHARSELECTNAMES_P_H
#define VEXOCHARSELECTNAMES_P_H

#include <QString>

#include <optional>

// The names of the character database that no file holds: composed by rule or given by range.
namespace VexoCharSelectNames
{
std::optional<QString> rangeName(uint codePoint);
}

#endif
