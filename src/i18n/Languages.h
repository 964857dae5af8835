// The twelve user-interface languages by number (1 Portuguese .. 12 Turkish):
// everything that belongs to a language and is the same whatever language the
// program is shown in.
#pragma once

#include <QList>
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
    // The face its texts are drawn in, in place of the design's own faces;
    // nullptr keeps the design's.
    const char *font;
    // Its own help file beside the program; nullptr: the English one.
    const char *helpFile;
    // Its flag button's top-left corner on the language page.
    int pageLeft;
    int pageTop;
};

bool isValid(int number);
// number must be valid.
const Language &at(int number);
QString code(int number);
QString ownName(int number);
QString hint(int number);
// The numbers in the order of the language page's buttons: row by row.
QList<int> byPagePlace();
// ":/flags/<code>.png"
QString flagResource(int number);
} // namespace Languages
