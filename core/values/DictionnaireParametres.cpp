#include "core/values/DictionnaireParametres.h"

#include "core/meta/Resultat.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

QString TDictionnaireParametres::TexteNomInconnu() { return QStringLiteral("Nom de paramètres inconnu"); }

void TDictionnaireParametres::Ajouter(const IPtr<ICustomParametre>& AParametre) {
    if (AParametre)
        Ajouter(AParametre->GetNom(), AParametre);
}

void TDictionnaireParametres::Ajouter(const QString& ANom, const IPtr<ICustomParametre>& AParametre) {
    if (AParametre)
        FParametres.insert(ANom, AParametre);
}

TCustomParametre* TDictionnaireParametres::GetParametre(const QString& ANomParametre) const {
    auto it = FParametres.constFind(ANomParametre);
    return it == FParametres.constEnd() ? nullptr : it.value()->GetObjet();
}

template <class P>
bool TDictionnaireParametres::TryGet(const QString& ANomParametre, typename P::Valeur& AValeur) const {
    TCustomParametre* p = GetParametre(ANomParametre);
    if (!p)
        return false;
    AValeur = ParametreDeClasse<P>(p)->GetValeur();
    return true;
}

template <class P>
typename P::Valeur TDictionnaireParametres::Get(const QString& ANomParametre) const {
    typename P::Valeur v{};
    if (!TryGet<P>(ANomParametre, v))
        throw EExceptionLectureFichier(IPtr<IResultat>(IPtr<IErreur>(Creer<TErreur>(TexteNomInconnu()))));
    return v;
}

bool TDictionnaireParametres::TryGetBoolean(const QString& ANomParametre, bool& AValeur) const {
    return TryGet<TParametreBooleen>(ANomParametre, AValeur);
}
bool TDictionnaireParametres::TryGetInteger(const QString& ANomParametre, int32_t& AValeur) const {
    return TryGet<TParametreInteger>(ANomParametre, AValeur);
}
bool TDictionnaireParametres::TryGetCardinal(const QString& ANomParametre, uint32_t& AValeur) const {
    return TryGet<TParametreCardinal>(ANomParametre, AValeur);
}
bool TDictionnaireParametres::TryGetChaine(const QString& ANomParametre, QString& AValeur) const {
    return TryGet<TParametreString>(ANomParametre, AValeur);
}
bool TDictionnaireParametres::TryGetReal(const QString& ANomParametre, double& AValeur) const {
    return TryGet<TParametreReal>(ANomParametre, AValeur);
}
bool TDictionnaireParametres::TryGetDateTime(const QString& ANomParametre, TDateTime& AValeur) const {
    return TryGet<TParametreDateTime>(ANomParametre, AValeur);
}
bool TDictionnaireParametres::TryGetInt64(const QString& ANomParametre, int64_t& AValeur) const {
    return TryGet<TParametreInt64>(ANomParametre, AValeur);
}
bool TDictionnaireParametres::TryGetDomaine(const QString& ANomParametre, TypeDomaine& AValeur) const {
    return TryGet<TParametreDomaine>(ANomParametre, AValeur);
}

bool TDictionnaireParametres::GetBoolean(const QString& ANomParametre) const {
    return Get<TParametreBooleen>(ANomParametre);
}
int32_t TDictionnaireParametres::GetInteger(const QString& ANomParametre) const {
    return Get<TParametreInteger>(ANomParametre);
}
uint32_t TDictionnaireParametres::GetCardinal(const QString& ANomParametre) const {
    return Get<TParametreCardinal>(ANomParametre);
}
QString TDictionnaireParametres::GetChaine(const QString& ANomParametre) const {
    return Get<TParametreString>(ANomParametre);
}
double TDictionnaireParametres::GetReal(const QString& ANomParametre) const {
    return Get<TParametreReal>(ANomParametre);
}
TDateTime TDictionnaireParametres::GetDateTime(const QString& ANomParametre) const {
    return Get<TParametreDateTime>(ANomParametre);
}
int64_t TDictionnaireParametres::GetInt64(const QString& ANomParametre) const {
    return Get<TParametreInt64>(ANomParametre);
}
TypeDomaine TDictionnaireParametres::GetDomaine(const QString& ANomParametre) const {
    return Get<TParametreDomaine>(ANomParametre);
}

} // namespace vsm
