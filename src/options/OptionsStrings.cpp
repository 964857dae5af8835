#include "options/OptionsStrings.h"

#include <QCoreApplication>

namespace OptionsStrings {

namespace {
#define MORVANE_OPT(text) QT_TRANSLATE_NOOP("JvStrHolder_TfrmOptions", text)
// Place 10 is kept empty so that every index names the same message in every
// language.
const char *const kTexts[Count] = {
    MORVANE_OPT("Definiu alarmes com o mesmo horário."),
    MORVANE_OPT("Deve alterar ou eliminar os alarmes repetidos."),
    MORVANE_OPT("Lista de alarmes activos"),
    MORVANE_OPT("Extensão de ficheiro desconhecida."),
    MORVANE_OPT("A tocar:"),
    MORVANE_OPT("O ficheiro '%s' não foi encontrado."),
    MORVANE_OPT("Eliminar o alarme de %dh %dm %ds?"),
    MORVANE_OPT("Ocorreu um erro ao eliminar."),
    MORVANE_OPT("Atenção..."),
    MORVANE_OPT("Cuidado..."),
    "",
    MORVANE_OPT("Falta o ficheiro de ajuda."),
    MORVANE_OPT("As alterações não foram guardadas. Guardar agora?"),
    MORVANE_OPT("Tem a certeza que quer alterar para"),
    MORVANE_OPT("Versão"),
};
#undef MORVANE_OPT
} // namespace

QString text(int index) {
    if (index < 0 || index >= Count || !*kTexts[index])
        return QString();
    return QCoreApplication::translate("JvStrHolder_TfrmOptions", kTexts[index]);
}

} // namespace OptionsStrings
