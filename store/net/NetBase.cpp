#include "store/net/NetBase.h"

#include "core/meta/SousErreur.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetFormatter.h"
#include "store/net/NetXi.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QUuid>

namespace vsm {

TNetBase::TNetBase(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension,
                   int32_t ANumeroBase)
    : TObjetInterfacable(false), FBaseXi(ABaseXi), FListeFormatters(std::move(AListeFormatters)),
      FNumeroBase(ANumeroBase) {
    FObjetFichier = Creer<TFichierNetBase>(this, FListeFormatters, AExtension);
    FFichier = IPtr<IFichierNetBase>(static_cast<IFichierNetBase*>(FObjetFichier));
}

TNetBase::~TNetBase() {
    FFichier->Fermer();
    // Tables first in reverse declaration order, then the other blocks.
    for (auto it = FDonnees.rbegin(); it != FDonnees.rend(); ++it)
        (*it)->Detruire();
    FDonnees.clear();
    FFichier = nullptr;
    FObjetFichier->Detruire();
}

void TNetBase::AjouterDonnee(TCustomNetDonnee* ADonnee) {
    if (auto* table = dynamic_cast<TCustomNetTable*>(ADonnee))
        table->Preparer();
    FDonnees.push_back(ADonnee);
    FDonneesParNom.insert(ADonnee->Nom(), ADonnee);
    if (auto* netXi = dynamic_cast<TNetXi*>(ADonnee))
        FNetTables.push_back(netXi);
    FFichier->AjouterDonnee(ADonnee);
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNom(const QString& ANomDonnee) const {
    QString nom = ANomDonnee;
    if (IPtr<INetTranslateurNomNetDonnee> t = Supports<INetTranslateurNomNetDonnee>(FTranslateurNom))
        nom = t->TranslaterNomNetDonnee(ANomDonnee, FVersionFichier);
    return FDonneesParNom.value(nom, nullptr);
}

TNetXi* TNetBase::GetNetTableParNom(const QString& ANomTable) const {
    QString nom = ANomTable;
    if (IPtr<INetTranslateurNomNetDonnee> t = Supports<INetTranslateurNomNetDonnee>(FTranslateurNom))
        nom = t->TranslaterNomNetDonnee(ANomTable, FVersionFichier);
    for (TNetXi* t : FNetTables)
        if (t->Nom() == nom)
            return t;
    return nullptr;
}

QString TNetBase::GetIdentifiant() const {
    if (AEtat(ENB_EcritureFlux) || (FFlags & FlagSansIdentifiant))
        return QString();
    return FIdentifiant;
}

void TNetBase::NouvelIdentifiant() { FIdentifiant = QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

void TNetBase::AjouterEtat(TypeElementEtatNetBase AElement) {
    if (AEtat(AElement))
        return;
    FEtat |= 1u << AElement;
    if (AElement == ENB_EnvoiPartiel)
        for (TCustomNetDonnee* d : FDonnees)
            d->SetEnvoiPartiel(true);
}

void TNetBase::RetirerEtat(TypeElementEtatNetBase AElement) {
    if (!AEtat(AElement))
        return;
    FEtat &= ~(1u << AElement);
    if (AElement == ENB_EnvoiPartiel)
        for (TCustomNetDonnee* d : FDonnees)
            d->SetEnvoiPartiel(false);
}

void TNetBase::SetSessionDeTravail(IPtr<ISessionDeTravail> ASession) { FSession = std::move(ASession); }

void TNetBase::CreerConvertisseurs() { FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>(); }
void TNetBase::LibererConvertisseurs() { FConvertisseurs.reset(); }

void TNetBase::CreerFichier(const QString& AChemin) {
    FFichier->SetChemin(AChemin, false);
    AjouterEtat(ENB_CreationEnCours);
    IPtr<IErreur> e;
    FFichier->Creer(GOF_LectureEcriture, e);
    RetirerEtat(ENB_CreationEnCours);
    if (e)
        throw EExceptionEcritureFichier(IPtr<IResultat>(e.get()));
    Enregistrer();
}

void TNetBase::Ouvrir(const QString& AChemin, TypeModeOuvertureFichier AMode) {
    FFichier->SetChemin(AChemin, false);
    IPtr<IErreur> e;
    FFichier->Ouvrir(AMode, true, e);
    if (e)
        throw EExceptionFichierManquant(IPtr<IResultat>(e.get()));
    Charger();
}

void TNetBase::Charger() {
    RetirerEtat(ENB_BaseChargee);
    AjouterEtat(ENB_LectureEnCours);
    QStringList classes;
    IPtr<IErreur> erreur;
    try {
        FFichier->Lire(classes, erreur);
    } catch (...) {
        RetirerEtat(ENB_LectureEnCours);
        throw;
    }
    RetirerEtat(ENB_LectureEnCours);
    if (FConvertisseurs) {
        IPtr<IErreur> e = FConvertisseurs->TraiterPostLecture();
        AjouterSousErreur(e, erreur, QStringLiteral("Erreur lecture base"));
    }
    FVersionBase = FVersionFichier;
    if (erreur)
        throw EExceptionLectureFichier(IPtr<IResultat>(erreur.get()));
    AjouterEtat(ENB_BaseChargee);
}

void TNetBase::Enregistrer() {
    AjouterEtat(ENB_EcritureEnCours);
    IPtr<IErreur> erreur;
    try {
        FFichier->Ecrire(nullptr, erreur);
    } catch (...) {
        RetirerEtat(ENB_EcritureEnCours);
        throw;
    }
    RetirerEtat(ENB_EcritureEnCours);
    if (erreur)
        throw EExceptionEcritureFichier(IPtr<IResultat>(erreur.get()));
    if (FSession)
        FSession->Terminer();
}

void TNetBase::Fermer() { FFichier->Fermer(); }

void TNetBase::EcrireParametres(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetBase::LireParametres(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::ExecuterCommande(IInterface*, IPtr<IErreur>& AErreur) {
    AErreur = IPtr<IErreur>(Creer<TErreur>(QStringLiteral("Commande non prise en charge")));
}

} // namespace vsm
