#include "store/commands/CommandeModification.h"

#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/ListeMetaInfo.h"
#include "core/objects/ReferencementMutuelDInterfaces.h"
#include "core/values/Methodes.h"
#include "store/net/ContexteSerialisation.h"
#include "store/net/NetDonnee.h"
#include "store/net/NetFormatter.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

namespace {

TObjetSerialisable* AucuneInstance(bool) { return nullptr; }

// The data block named ANom in a formatter's context.
TCustomNetDonnee* NetDonneeDuContexte(IContexteSerialisation* AContexte, const QString& ANom) {
    IPtr<IContexteSerialisationObjets> contexte = Supports<IContexteSerialisationObjets>(AContexte);
    if (!contexte)
        TContexteSerialisation::ErreurNomAbsent(ANom);
    TCustomNetDonnee* donnee = contexte->GetObjet(ANom).Comme<TCustomNetDonnee>();
    if (!donnee)
        ErreurTranstypage();
    return donnee;
}

// Answers, for a class entry, the tag entry at the other end of the pairing.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public IAvecAliasCommande {
    VSM_INTERFACES(TObjetInterfacable, IAvecAliasCommande)
public:
    explicit TDelegueAvecAliasCommande(IPtr<ILienInterfaces> ALien) : FLien(std::move(ALien)) {}
    IPtr<IMetaInfo> GetAliasCommande() override { return Supports<IMetaInfo>(FLien->GetInterface()); }

private:
    IPtr<ILienInterfaces> FLien;
};

// Answers, for a tag entry, the class entry at the other end of the pairing.
class TDelegueAliasCommande : public TObjetInterfacable, public IAliasCommande {
    VSM_INTERFACES(TObjetInterfacable, IAliasCommande)
public:
    explicit TDelegueAliasCommande(IPtr<ILienInterfaces> ALien) : FLien(std::move(ALien)) {}
    IPtr<IMetaInfo> GetMetaInfoCommande() override { return Supports<IMetaInfo>(FLien->GetInterface()); }

private:
    IPtr<ILienInterfaces> FLien;
};

} // namespace

constinit const TClasseCommandeModification TCommandeModification::Classe = {
    {{"TCommandeModification", &TObjetSerialisable::Classe}, &AucuneInstance, nullptr}};

TCommandeModification::TCommandeModification(TCustomNetDonnee* ACible, TypeActionsCommandeSerialisee AActions)
    : FCible(ACible), FActions(AActions) {}

TCommandeModification::~TCommandeModification() = default;

IPtr<IMetaInfoClasse> TCommandeModification::GetMetaInfoClasse() {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TObjetSerialisable::GetMetaInfoClasse();
    if (mi && !Supports<IAvecAliasCommande>(mi)) {
        IPtr<IMetaInfo> alias = GetMetaInfoAlias();
        LierAlias(mi.get(), alias.get());
    }
    return mi;
}

void TCommandeModification::LierAlias(IMetaInfoClasse* AMetaInfoClasse, IMetaInfo* AMetaInfoAlias) {
    TVerrouMetaInfo verrou;
    if (!AMetaInfoClasse || !AMetaInfoAlias || Supports<IAvecAliasCommande>(AMetaInfoClasse))
        return;
    // The registry of the two links frees itself with its last link, which
    // the two delegates hold for as long as the entries live.
    auto* registre = new TReferencementMutuelDInterfaces;
    IPtr<ILienInterfaces> lienClasse = registre->GetLienInterfaces(IAvecAliasCommande::IID);
    IPtr<ILienInterfaces> lienAlias = registre->GetLienInterfaces(IAliasCommande::IID);
    lienClasse->SetInterface(static_cast<IMetaInfo*>(AMetaInfoClasse));
    lienAlias->SetInterface(AMetaInfoAlias);
    AMetaInfoClasse->AjouterExtension(IAvecAliasCommande::IID,
                                      static_cast<IAvecConteneur*>(Creer<TDelegueAvecAliasCommande>(lienAlias)));
    AMetaInfoAlias->AjouterExtension(IAliasCommande::IID,
                                     static_cast<IAvecConteneur*>(Creer<TDelegueAliasCommande>(lienClasse)));
}

IPtr<IMetaInfo> TCommandeModification::DeclarerAlias(const TGUID& AGuid, const QString& ATag) {
    return TSingletonMetaInfo::GetMetaInfo(AGuid, ATag);
}

void TCommandeModification::DeclarerClasse(const TClasseObjetSerialisable* AClasse) {
    TObjetSerialisable* commande = AClasse->Create(true);
    if (!commande)
        return;
    IPtr<IInterface> garde(commande->Interface());
    commande->GetMetaInfoClasse();
}

void TCommandeModification::EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    AFormatter->EcrireChaine(FCible ? FCible->Nom() : QString());
}

void TCommandeModification::LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    QString nom;
    AFormatter->LireChaine(nom);
    FCible = NetDonneeDuContexte(AFormatter->GetContexte().get(), nom);
}

void TCommandeModification::Executer(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FCible) {
        AErreur = IPtr<IErreur>(Creer<TErreur>(QStringLiteral("Commande sans cible")));
        return;
    }
    FCible->AppliquerCommande(static_cast<IFSFichierCommandes*>(this), AErreur);
}

// --- Reader-writer

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(
    IPtr<IListeNetFormatterClass> AListeNetFormatterClass, IPtr<IContexteSerialisation> AContexteSerialisation)
    : FListeNetFormatterClass(std::move(AListeNetFormatterClass)), FStreamTravail(std::make_unique<TFluxMemoire>()),
      FContexteSerialisation(std::move(AContexteSerialisation)) {
    FFormatter = Creer<TBinaryFormatter>(EncodageUTF8(), true, FStreamTravail.get(), false);
    FGardeFormatter = IPtr<IInterface>(FFormatter->Interface());
    const TClasseNetFormatter* classe = FListeNetFormatterClass ? FListeNetFormatterClass->ClasseCourante() : nullptr;
    if (classe && classe->CreerSurFormatter) {
        FNetFormatter = classe->CreerSurFormatter(classe, FFormatter);
        FGardeNetFormatter = IPtr<IInterface>(FNetFormatter->Interface());
        FNetFormatter->SetContexte(FContexteSerialisation);
    }
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications() {
    FGardeNetFormatter.reset();
    FGardeFormatter.reset();
}

TypeCommandeSerialisee TLectureEcritureCommandesModifications::SerialiserCommande(TCommandeModification* ACommande) {
    if (!FNetFormatter)
        throw EExceptionEcritureCommande();
    TypeCommandeSerialisee resultat;
    FStreamTravail->Vider();
    try {
        IPtr<IErreur> erreur;
        FNetFormatter->EcrireCommande(static_cast<IFSFichierCommandes*>(ACommande), erreur);
        if (erreur)
            throw EExceptionEcritureCommande(IPtr<IResultat>(erreur));
        resultat.Flux = FStreamTravail->Octets();
        resultat.Actions = ACommande->Actions();
    } catch (...) {
        FStreamTravail->Vider();
        throw;
    }
    FStreamTravail->Vider();
    return resultat;
}

void TLectureEcritureCommandesModifications::LireCommandes(const QByteArray& AOctets) {
    if (!FNetFormatter)
        return;
    FStreamTravail->Vider();
    try {
        FStreamTravail->Write(AOctets.constData(), AOctets.size());
        FStreamTravail->SetPosition(0);
        while (FNetFormatter->EstSurCommande()) {
            IPtr<IInterface> objet;
            IPtr<IErreur> erreur;
            FNetFormatter->LireCommande(objet, erreur);
            if (erreur)
                throw EExceptionLectureStream(IPtr<IResultat>(erreur));
            // What is read from a file is only trusted once it is a command.
            TCommandeModification* commande = dynamic_cast<TCommandeModification*>(ObjetDe(objet.get()));
            if (!commande) {
                LibererObjetLu(objet);
                throw EExceptionLectureStream(IPtr<IResultat>(
                    Creer<TErreur>(QStringLiteral("La section de commande ne contient pas une commande"))
                        ->InterfaceResultat()));
            }
            IPtr<IErreur> erreurExecution;
            try {
                commande->Executer(erreurExecution);
            } catch (...) {
                LibererObjetLu(objet);
                throw;
            }
            LibererObjetLu(objet);
        }
    } catch (...) {
        FStreamTravail->Vider();
        throw;
    }
    FStreamTravail->Vider();
}

} // namespace vsm
