#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <string_view>

namespace vexlo {

// The people a sample file's header names as its author, one drawn at random each time.
inline constexpr std::array<std::u16string_view, 11> sampleAuthors{
    u"Ilka Brennick",   u"Tomas Vareljan", u"Maren Osterholt", u"Dev Anaramy",
    u"Lucia Ferrando",  u"Oren Castell",   u"Sanna Moilavi",   u"Kofi Adjebeng",
    u"Priya Ramanathi", u"Jonah Wexley",   u"Elif Sarkaya",
};

// The comment header and import that every sample starts with, naming `author` and `date`.
QString sampleHeader(QStringView author, QDate date);
// The header with a random author and today's date in the user's time zone.
QString sampleHeader();

}  // namespace vexlo
