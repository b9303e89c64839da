#include "core/application/CmdLine.h"

#include "platform/win/Arguments.h"

namespace vsm {

namespace {
// The count of own arguments, -1 until counted, and the recording it was counted on.
int gNombreParametres = -1;
int gGenerationComptee = -1;

// The arguments after the program path.
int NombreTotal() { return win::NombreArguments() > 0 ? win::NombreArguments() - 1 : 0; }
} // namespace

int TCmdLine::ParamCount() {
    if (gNombreParametres >= 1 && gGenerationComptee == win::GenerationArguments())
        return gNombreParametres;
    const int generation = win::GenerationArguments();
    const int total = NombreTotal();
    int compte = 0;
    while (compte < total && win::Argument(compte + 1) != QLatin1String("--"))
        ++compte;
    gNombreParametres = compte;
    gGenerationComptee = generation;
    return compte;
}

QString TCmdLine::ParamStr(int APosition) {
    if (APosition > ParamCount())
        return QString();
    return win::Argument(APosition);
}

bool TCmdLine::IemeParametreEst(int APosition, const QString& aCommutateur) {
    const QString p = ParamStr(APosition);
    return p == u'-' + aCommutateur || p == u'/' + aCommutateur;
}

bool TCmdLine::ValeurParam(const QString& aCommutateur, QString& aValeur) {
    const int n = ParamCount();
    for (int i = 0; i <= n; ++i)
        if (IemeParametreEst(i, aCommutateur)) {
            aValeur = ParamStr(i + 1);
            return true;
        }
    return false;
}

QStringList TCmdLine::ParamsDbg() {
    const int propres = ParamCount();
    int n = NombreTotal() - propres;
    if (n > 0)
        --n;
    QStringList resultat;
    for (int i = 0; i < n; ++i)
        resultat.append(win::Argument(propres + 2 + i));
    return resultat;
}

} // namespace vsm
