/*
 * Keeps the options window's messages as source strings marked with QT_TRANSLATE_NOOP, which only
 * records them for translation tools, and translates each one on request in text().
 */
#include "options/OptionsStrings.h"

#include <QCoreApplication>

namespace OptionsStrings {

namespace {
// Place 10 is kept empty so that every index names the same message in every
// language.
const char *const kTexts[Count] = {
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Definiu alarmes com o mesmo horário."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Deve alterar ou eliminar os alarmes repetidos."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Lista de alarmes activos"),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Extensão de ficheiro desconhecida."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "A tocar:"),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "O ficheiro '%s' não foi encontrado."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Eliminar o alarme de %dh %dm %ds?"),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Ocorreu um erro ao eliminar."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Atenção..."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Cuidado..."),
    "",
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Falta o ficheiro de ajuda."),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions",
                      "As alterações não foram guardadas. Guardar agora?"),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Tem a certeza que quer alterar para"),
    QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", "Versão"),
};
} // namespace

// Gives an empty string for an index outside 0..Count-1 or for the empty place: text(10) and
// text(15) both return QString(), while text(8) returns the translation of "Atenção...".
QString text(int index) {
    if (index < 0 || index >= Count || !*kTexts[index])
        return QString();
    // The context must match the one in kTexts' marks; otherwise no translation is found and the
    // source text comes back unchanged.
    return QCoreApplication::translate("JvStrHolder_TfrmOptions", kTexts[index]);
}

} // namespace OptionsStrings
