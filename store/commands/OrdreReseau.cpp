#include "store/commands/OrdreReseau.h"

#include "core/meta/FSParInterface.h"
#include "core/meta/I_Formatter.h"
#include "platform/rtl/Format.h"
#include "store/commands/ParametresComplementaires.h"

namespace vsm {

namespace {

// The class name of any object: its serialisable class when it has one.
QString NomDeClasseObjet(TObjetInterfacable* AObjet) {
    if (auto* s = dynamic_cast<TObjetSerialisable*>(AObjet))
        return QString::fromUtf8(s->ClasseSerialisable()->Nom);
    return AObjet ? AObjet->ClassName() : QStringLiteral("nil");
}

IPtr<IResultat> Erreur(const QString& AMessage) {
    return IPtr<IResultat>(Creer<TErreur>(AMessage)->InterfaceResultat());
}

IPtr<IResultat> NonImplemente(const TClasseComportement* AComportement) {
    return Erreur(Format(QStringLiteral("Le comportement client serveur %s n'est pas implémenté par la classe"),
                         {QString::fromUtf8(AComportement->Nom)}));
}

IPtr<IResultat> ExecuterAbstrait(const TClasseComportement*, TObjetInterfacable*, IInterface*, void*) {
    throw EAbstractError(QStringLiteral("Erreur abstraite"));
}

IPtr<IResultat> PasUnOrdre(TObjetInterfacable* AObjet) {
    return Erreur(Format(QStringLiteral("L'objet de classe %s n'est pas un TOrdreReseau"), {NomDeClasseObjet(AObjet)}));
}

IPtr<IResultat> ExecuterLocal(const TClasseComportement*, TObjetInterfacable* AOrdre, IInterface*, void*) {
    if (auto* ordre = dynamic_cast<TOrdreReseau*>(AOrdre))
        return ordre->TraiterLocalement();
    return PasUnOrdre(AOrdre);
}

// Hands the order to the context's channel I; an order that carries the
// channel itself belongs to a mechanism that is no longer supported.
template <class I, class F>
IPtr<IResultat> ExecuterParCanal(const TClasseComportement* AComportement, TObjetInterfacable* AObjet,
                                 IInterface* AContexte, F AEnvoyer) {
    if (!AContexte)
        return nullptr;
    auto* ordre = dynamic_cast<TOrdreReseau*>(AObjet);
    if (IPtr<I> canal = Supports<I>(AContexte))
        return ordre ? AEnvoyer(canal.get(), ordre) : PasUnOrdre(AObjet);
    if (AObjet && Supports<I>(AObjet->Interface()))
        return Erreur(QStringLiteral("Le mécanisme de traitement des ordres par l'ordre lui-même est obsolète"));
    return NonImplemente(AComportement);
}

IPtr<IResultat> ExecuterSynchrone(const TClasseComportement* AComportement, TObjetInterfacable* AOrdre,
                                  IInterface* AContexte, void* AArgument) {
    return ExecuterParCanal<IComportementSynchrone>(
        AComportement, AOrdre, AContexte, [AArgument](IComportementSynchrone* ACanal, TOrdreReseau* AOrdreReseau) {
            return ACanal->EnvoyerEtAttendre(AOrdreReseau, AArgument);
        });
}

IPtr<IResultat> ExecuterAsynchrone(const TClasseComportement* AComportement, TObjetInterfacable* AOrdre,
                                   IInterface* AContexte, void* AArgument) {
    return ExecuterParCanal<IComportementAsynchrone>(
        AComportement, AOrdre, AContexte, [AArgument](IComportementAsynchrone* ACanal, TOrdreReseau* AOrdreReseau) {
            return ACanal->Envoyer(AOrdreReseau, AArgument);
        });
}

// Restores the response flag of the current sending when the execution ends.
class TRestaurationReponse {
public:
    explicit TRestaurationReponse(bool& AFlag) : FFlag(AFlag), FValeur(AFlag) {}
    ~TRestaurationReponse() { FFlag = FValeur; }
    TRestaurationReponse(const TRestaurationReponse&) = delete;
    TRestaurationReponse& operator=(const TRestaurationReponse&) = delete;

private:
    bool& FFlag;
    bool FValeur;
};

} // namespace

constinit const TInfoFormatSerialisation TFSModeRequete = {
    {"TFSModeRequete", &TFSComplet},
    &SerialiserParInterface<IFSModeRequete, &IFSModeRequete::EcrireRequete>,
    &DeserialiserParInterface<IFSModeRequete, &IFSModeRequete::LireRequete>};
constinit const TInfoFormatSerialisation TFSModeReponse = {
    {"TFSModeReponse", &TFSComplet},
    &SerialiserParInterface<IFSModeReponse, &IFSModeReponse::EcrireReponse>,
    &DeserialiserParInterface<IFSModeReponse, &IFSModeReponse::LireReponse>};

constinit const TClasseComportement TComportementCS = {{"TComportementCS", &ClasseTObject}, &ExecuterAbstrait};
constinit const TClasseComportement TComportementLocal = {{"TComportementLocal", &TComportementCS}, &ExecuterLocal};
constinit const TClasseComportement TComportementSynchrone = {{"TComportementSynchrone", &TComportementCS},
                                                              &ExecuterSynchrone};
constinit const TClasseComportement TComportementAsynchrone = {{"TComportementAsynchrone", &TComportementCS},
                                                               &ExecuterAsynchrone};

// TOrdreReseau

TOrdreReseau::TOrdreReseau(bool ALiberationAutomatique) : TSerializable(ALiberationAutomatique) {}

TOrdreReseau::TOrdreReseau(IInterface* AContexte, bool ALiberationAutomatique)
    : TSerializable(ALiberationAutomatique), FContexte(AContexte) {}

TOrdreReseau::~TOrdreReseau() = default;

void TOrdreReseau::DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse) {
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurOrdreReseau>(AClasse)));
    AMetaInfoClasse->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurOrdreReseau>(AClasse)));
}

bool TOrdreReseau::EstParametreRequete(int AIndice, TypeClasseFormatSerialisation&) { return AIndice != 0; }

bool TOrdreReseau::EstParametreReponse(int AIndice, TypeClasseFormatSerialisation&) { return AIndice == 0; }

void TOrdreReseau::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    AFormatter->EcrireBooleen(FReponseEnvoi);
    const std::vector<IPtr<ICustomParametre>>& parametres = Parametres();
    for (int i = 0; i < int(parametres.size()); ++i) {
        TypeClasseFormatSerialisation format = AFormat;
        if (EstParametreRequete(i, format))
            vsm::Serialiser(format, parametres[size_t(i)].get(), AFormatter);
    }
}

void TOrdreReseau::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    AFormatter->LireBooleen(FReponseEnvoi);
    const std::vector<IPtr<ICustomParametre>>& parametres = Parametres();
    for (int i = 0; i < int(parametres.size()); ++i) {
        TypeClasseFormatSerialisation format = AFormat;
        if (EstParametreRequete(i, format))
            vsm::Deserialiser(format, parametres[size_t(i)].get(), AFormatter);
    }
}

void TOrdreReseau::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    const std::vector<IPtr<ICustomParametre>>& parametres = Parametres();
    for (int i = 0; i < int(parametres.size()); ++i) {
        TypeClasseFormatSerialisation format = AFormat;
        if (EstParametreReponse(i, format))
            vsm::Serialiser(format, parametres[size_t(i)].get(), AFormatter);
    }
}

void TOrdreReseau::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    const std::vector<IPtr<ICustomParametre>>& parametres = Parametres();
    for (int i = 0; i < int(parametres.size()); ++i) {
        TypeClasseFormatSerialisation format = AFormat;
        if (EstParametreReponse(i, format))
            vsm::Deserialiser(format, parametres[size_t(i)].get(), AFormatter);
    }
}

IPtr<IResultat> TOrdreReseau::TraiterLocalement() {
    AvantTraitement();
    IPtr<IResultat> resultat = Traiter();
    SetResultatTraiter(resultat);
    ApresTraitement();
    return resultat;
}

IPtr<IResultat> TOrdreReseau::Executer(TypeClasseComportement AComportement, void* AArgument) {
    TypeClasseComportement comportement = AComportement;
    if (!comportement)
        if (IPtr<IContexteOrdres> contexte = Supports<IContexteOrdres>(FContexte.get()))
            comportement = contexte->ComportementParDefaut();
    if (!comportement)
        return nullptr;
    TRestaurationReponse restauration(FReponseEnvoi);
    FReponseEnvoi = FReponseCreation || comportement->HeriteDe(&TComportementSynchrone);
    return comportement->Executer(comportement, this, FContexte.get(), AArgument);
}

QString TOrdreReseau::GetNomOrdre() const { return QString::fromUtf8(ClasseSerialisable()->Nom); }

IPtr<IResultat> TOrdreReseau::ResultatTraiter() { return Supports<IResultat>(GetInterface(0).get()); }

void TOrdreReseau::SetResultatTraiter(const IPtr<IResultat>& AResultat) {
    SetInterface(0, IPtr<IInterface>(AResultat.get()));
}

// TCommandeReseau

TCommandeReseau::TCommandeReseau(IInterface* AContexte, bool ALiberationAutomatique)
    : TOrdreReseau(AContexte, ALiberationAutomatique) {
    SetReponseAttendue(false);
}

// TInstanciateurOrdreReseau

TObjetInterfacable* TInstanciateurOrdreReseau::Instancier() { return InstancierObjet(true); }

} // namespace vsm
