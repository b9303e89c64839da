#include "model/settings/ParametresBaseAmb.h"

#include "core/meta/ListeMetaInfo.h"
#include "core/values/Parametre.h"
#include "platform/rtl/NomDeClasse.h"

#include <typeinfo>

namespace vsm {

TParametresBaseAmb::TParametresBaseAmb() {
    TVerrouMetaInfo verrou;
    DeclarerTypesParametres();
}

TParametresBaseAmb::~TParametresBaseAmb() = default;

void TParametresBaseAmb::DeclarerTypesParametres() {
    for (const TClasseParametre* c :
         {&TParametreBooleen::Classe, &TParametreInteger::Classe, &TParametreCardinal::Classe,
          &TParametreString::Classe, &TParametreReal::Classe, &TParametreDateTime::Classe, &TParametreInt64::Classe,
          &TParametreDomaine::Classe})
        TCustomParametre::DeclarerMetaInfoClasse(c);
}

void TParametresBaseAmb::AppliquerModificationParametre(int32_t ANumeroParametre,
                                                        const TDictionnaireParametres& AParametres) {
    if (ANumeroParametre >= 0)
        AppliquerModification(uint32_t(ANumeroParametre), AParametres);
}

QStringList TParametresBaseAmb::CheminParametreBase(const QString& AClasse, TypeOperation AOperation,
                                                    const QString& ANomParametre) {
    QStringList chemin{QString(cEvtParamBase), AClasse};
    if (AOperation != cNotifGenerique)
        chemin << NomTypeOperation(AOperation);
    if (!ANomParametre.isEmpty())
        chemin << ANomParametre;
    return chemin;
}

QStringList TParametresBaseAmb::CheminParametreBase(TypeOperation AOperation, const QString& ANomParametre) const {
    return CheminParametreBase(NomClasse(), AOperation, ANomParametre);
}

QString TParametresBaseAmb::NomClasse() const { return NomDeClasse(typeid(*this)); }

bool TParametresBaseAmb::GestionAbonnementParametreBase(bool AAbonner, TypeOperation AOperation,
                                                        const QString& ANomParametre,
                                                        const TypeCallbackNotification& ACallback) {
    TPublisher* publisher = Publisher();
    if (!publisher)
        return false;
    const QStringList chemin = CheminParametreBase(AOperation, ANomParametre);
    return publisher->AbonnerOuDesabonner(AAbonner, chemin, int(chemin.size()) - 1, ACallback);
}

void TParametresBaseAmb::JournaliserValeur(uint32_t AIndex, IPtr<ICustomParametre> AParametre) {
    if (!SansJournalisation())
        JournaliserModification(AIndex, {std::move(AParametre)});
}

void TParametresBaseAmb::NotifierApresModification(const QString& ANomParametre, void* AArg) {
    NotifierParametreBase(Publisher(), this, cNotifApresModification, AArg, ANomParametre);
}

void NotifierParametreBase(TPublisher* APublisher, const TParametresBaseAmb* AParametreBase, TypeOperation AOperation,
                           void* AArg, const QString& ANomParametre) {
    if (!APublisher || !AParametreBase)
        return;
    const QStringList chemin = AParametreBase->CheminParametreBase(AOperation, ANomParametre);
    APublisher->Notifier(chemin, int(chemin.size()) - 1, AArg);
}

namespace {
template <class P, class V>
IPtr<ICustomParametre> Boite(const V& AValeur, const QString& ANom) {
    return IPtr<ICustomParametre>(Creer<P>(ANom, typename P::Valeur(AValeur)));
}
} // namespace

IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreBooleen(bool AValeur, const QString& ANom) {
    return Boite<TParametreBooleen>(AValeur, ANom);
}
IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreInteger(int32_t AValeur, const QString& ANom) {
    return Boite<TParametreInteger>(AValeur, ANom);
}
IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreCardinal(uint32_t AValeur, const QString& ANom) {
    return Boite<TParametreCardinal>(AValeur, ANom);
}
IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreString(const QString& AValeur, const QString& ANom) {
    return Boite<TParametreString>(AValeur, ANom);
}
IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreReal(double AValeur, const QString& ANom) {
    return Boite<TParametreReal>(AValeur, ANom);
}
IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreDateTime(TDateTime AValeur, const QString& ANom) {
    return Boite<TParametreDateTime>(AValeur, ANom);
}
IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreInt64(int64_t AValeur, const QString& ANom) {
    return Boite<TParametreInt64>(AValeur, ANom);
}
IPtr<ICustomParametre> TParametresBaseAmb::CreerParametreDomaine(const TypeDomaine& AValeur, const QString& ANom) {
    return Boite<TParametreDomaine>(AValeur, ANom);
}

} // namespace vsm
