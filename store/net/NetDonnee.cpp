#include "store/net/NetDonnee.h"

#include "core/crypto/ChiffreurAES128.h"
#include "core/invocation/SerialisationAuto.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/SousErreur.h"
#include "store/net/NetBase.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

TypeParametresChiffrementNetTable& ParametresChiffrementNetTable() {
    static TypeParametresChiffrementNetTable parametres;
    return parametres;
}

// --- TCustomNetDonnee

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ANetBase, const QString& ANom)
    : TObjetSerialisable(false), FEcouteursDestruction(TInvocateurMultiple::Creer<TOnDeleteCustomNetDonnee>()),
      FNom(ANom), FNetBase(ANetBase) {
    if (ANetBase)
        FInfosNetBase = Supports<IInfosNetBase>(ANetBase->Interface()).get();
}

TCustomNetDonnee::~TCustomNetDonnee() {
    if (FEcouteursDestruction)
        FEcouteursDestruction->Invocateur()(this);
    FInfosNetBase = nullptr;
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
    if (AValeur == FEnvoiPartiel)
        return;
    FEnvoiPartiel = AValeur;
    if (AValeur)
        DebutEnvoiPartiel();
    else
        FinEnvoiPartiel();
}

void TCustomNetDonnee::AppliquerCommande(IInterface*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TCustomNetDonnee::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    IPtr<IErreur> erreur;
    const QString titre = QStringLiteral("Erreur de sérialisation NetDonnee %s");
    IPtr<IErreur> e;
    AvantEcriture(e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    e = nullptr;
    EcrireEnTeteDonnee(AFormatter, e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    e = nullptr;
    EcrireContenuDonnee(AFormatter, e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    e = nullptr;
    ApresEcriture(e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    if (erreur)
        throw EExceptionSerializationNetDonnee(IPtr<IResultat>(erreur.get()));
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    IPtr<IErreur> erreur;
    const QString titre = QStringLiteral("Erreur de désérialisation NetDonnee %s");
    IPtr<IErreur> e;
    AvantLecture(e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    e = nullptr;
    LireEnTeteDonnee(AFormatter, e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    e = nullptr;
    LireContenuDonnee(AFormatter, e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    e = nullptr;
    ApresLecture(e);
    AjouterSousErreur(e, erreur, titre, {FNom});
    if (erreur)
        throw EExceptionDeserializationNetDonnee(IPtr<IResultat>(erreur.get()));
}

// --- TCustomNetTable

TCustomNetTable::TCustomNetTable(TNetBase* ANetBase, const QString& ANom, const std::vector<uint8_t>& ANumeros)
    : TCustomNetDonnee(ANetBase, ANom) {
    SetVersion(ANumeros);
}

TCustomNetTable::~TCustomNetTable() {
    FFormatterChiffrement = nullptr;
    FGardeFormatterChiffrement = nullptr;
    FFluxChiffrement.reset();
    FChiffreur.reset();
    if (FSerialisateur && FEnregistrement)
        FSerialisateur->DetruireConteneur(FEnregistrement, true);
    FEnregistrement = nullptr;
}

void TCustomNetTable::Preparer() {
    if (FSerialisateur)
        return;
    FOptions = OptionsParDefaut();
    FSerialisateur = CreerSerialisateurEnregistrement(FOptions.Valeur());
    if (!FSerialisateur)
        throw EInvalidOperation(QStringLiteral("Aucun sérialiseur d'enregistrement pour %1").arg(Nom()));
    FEnregistrement = FSerialisateur->CreerConteneur(ClassName());
    if (FOptions.Chiffrement) {
        FFluxChiffrement = std::make_unique<TFluxMemoire>();
        FFormatterChiffrement = Creer<TBinaryFormatter>(EncodageUTF8(), true, FFluxChiffrement.get(), false);
        FGardeFormatterChiffrement = IPtr<IInterface>(FFormatterChiffrement->Interface());
        const TypeParametresChiffrementNetTable& p = ParametresChiffrementNetTable();
        FChiffreur = std::make_unique<TChiffreurAES128>(p.Cle, CRYPT_MODE_CBC);
        FChiffreur->SetVecteurInitialisation(p.VecteurInitialisation);
    }
}

void* TCustomNetTable::ValeurTravail() const { return FEnregistrement ? FEnregistrement->AdresseValeur() : nullptr; }

void TCustomNetTable::ConvertirEnregistrementLu(void* AEnregistrement, IPtr<IErreur>& AErreur, bool AFlag) {
    ConvertirDepuisStockage(ValeurTravail(), AEnregistrement, AErreur, AFlag);
}

void TCustomNetTable::ConvertirEnregistrementAEcrire(const void* AEnregistrement, IPtr<IErreur>& AErreur, void* AExtra,
                                                     bool AFlag) {
    FSerialisateur->ReinitialiserMemoire(ValeurTravail(), false);
    ConvertirVersStockage(AEnregistrement, ValeurTravail(), AErreur, AExtra, AFlag);
}

int32_t TCustomNetTable::TailleEnregistrement() const { return FSerialisateur ? FSerialisateur->TailleMemoire() : 0; }

IPtr<ISerialisateurParametre> TCustomNetTable::CreerSerialisateurDepuisType(const TTypeInfo* ATypeInfo, int32_t,
                                                                            uint32_t) {
    return SerialisateurDeType(ATypeInfo);
}

} // namespace vsm
