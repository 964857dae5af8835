#include "clock/ClockStrings.h"

#include <QCoreApplication>

namespace ClockStrings {

namespace {
// Places 3 to 6 are kept empty so that every index names the same message in
// every language.
const char *const kTexts[Count] = {
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmMorvane", "O seu computador não tem placa de som."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmMorvane", "Atenção"),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmMorvane", "Falta o ficheiro de ajuda."),
    "",
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmMorvane", "Não há nova versão disponível."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmMorvane", "O programa está actualizado."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmMorvane", "Informação"),
};
} // namespace

QString text(int index) {
    if (index < 0 || index >= Count || !*kTexts[index])
        return QString();
    return QCoreApplication::translate("JvStrHolder_TfrmMorvane", kTexts[index]);
}

} // namespace ClockStrings
