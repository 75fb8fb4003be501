// Pairs of names, from many languages, that differ in one letter or accent: each name of a
// pair is a record of its own.
#pragma once

#include <utility>

namespace testing_support {

inline constexpr std::pair<const char*, const char*> kNamesApart[] = {
    {"M\xC3\xB6ller", "M\xC3\xBCller"},                           // German
    {"Gr\xC3\xB6\xC3\x9F" "e", "Gr\xC3\xBC\xC3\x9F" "e"},          // Größe, Grüße
    {"J\xC3\xB6rgen", "J\xC3\xBCrgen"},                           // Swedish
    {"\xC3\x85sa", "\xC3\x84sa"},                                 // Åsa, Äsa
    {"S\xC3\xB8ren", "Soren"},                                    // Danish
    {"\xC5\x81ukasz", "\xC4\x86ukasz"},                           // Polish
    {"\xC5\xA0t\xC4\x9Bp\xC3\xA1n", "\xC5\xA0tep\xC3\xA1n"},      // Czech: Štěpán, Štepán
    {"I\xC5\x9F\xC4\xB1k", "Isik"},                               // Turkish: Işık
    {"\xC4\xB0lker", "Ilker"},                                    // İlker
    {"Nguy\xE1\xBB\x85n V\xC4\x83n An", "Nguy\xC3\xAAn V\xC4\x83n An"},  // Vietnamese
    {"Zo\xC3\xA9 cup", "Zo\xC3\xAB cup"},                         // French
    {"Jos\xC3\xAB", "Jos\xC3\xA9"},
    {"Pe\xC3\xB1" "a", "Pena"},                                      // Spanish
    {"Se\xC3\xA1n \xC3\x93 Br\xC3\xA9", "Sean O Bre"},              // Irish
    {"Anne-Marie M\xC3\xB6ller", "Anne-Marie M\xC3\xBCller"},     // hyphenated
    {"\xD0\xBF", "_-43f-"},                                       // a key spelled in ASCII
};

}  // namespace testing_support
