// The twelve user-interface languages by number (1 Portuguese .. 12 Turkish):
// everything that belongs to a language and is the same whatever language the
// program is shown in.
#pragma once

#include <QString>

namespace Languages {
constexpr int Count = 12;

struct Language {
    int number;
    const char *code;           // translation file suffix, also Qt's locale name
    const char *dispatcherName; // "PORTUGUESE", as the settings and dispatcher name it
    const char *ownName;        // the language's own name, UTF-8; its action's caption
    const char *hint;           // its action's hint, UTF-8, with the leading bar
    const char *actionName;     // ActionPortuguese ...
    const char *buttonName;     // LMDsbPortuguese ...
};

bool isValid(int number);
// number must be valid.
const Language &at(int number);
QString code(int number);
QString ownName(int number);
QString hint(int number);
// ":/flags/<code>.png"
QString flagResource(int number);
} // namespace Languages
