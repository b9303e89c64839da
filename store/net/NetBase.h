#pragma once
// The stored form of one base, in the share this library holds so far: it
// binds a store (TBaseXi) to its base file, keeps the base's versions,
// identity, flags and state, owns its data blocks by stored name and its
// stored tables in declaration order, and saves and loads the whole base
// through its file object. Transactions, clones, save-as, companion-file
// operations, the locking protocol and the list of open bases come on top.

#include "store/net/FichierNetBase.h"
#include "store/net/NetDonnee.h"

#include <QtCore/QHash>

#include <memory>

namespace vsm {

class TBaseXi;
class TNetXi;
class TDictionnaireConvertisseurs;
struct ISessionDeTravail;

enum TypeElementEtatNetBase : uint8_t {
    ENB_LectureEnCours = 0,
    ENB_CreationEnCours = 2,
    ENB_ConversionNecessaire = 3,
    ENB_ImportEnCours = 6,
    ENB_EnvoiPartiel = 8,
    ENB_SansPersistance = 9,
    ENB_CopieEnregistrement = 10,
    ENB_LectureFlux = 11,
    ENB_SourceImport = 12,
    ENB_EcritureFlux = 13,
    ENB_EcritureEnCours = 14,
    ENB_BaseChargee = 15,
    ENB_EnregistrerSousEnCours = 16,
};

class TNetBase : public TObjetInterfacable, public IInfosNetBase {
    VSM_INTERFACES(TObjetInterfacable, IInfosNetBase)
public:
    // The flag of the saved flags word that keeps the identity out of the file.
    static constexpr int32_t FlagSansIdentifiant = 0x2000;

    // ABaseXi is not owned. The formatter list's current class writes.
    TNetBase(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension,
             int32_t ANumeroBase = 0);
    ~TNetBase() override;

    TBaseXi* BaseXi() const { return FBaseXi; }
    IFichierNetBase* Fichier() const { return FFichier.get(); }
    TFichierNetBase* ObjetFichier() const { return FObjetFichier; }
    IListeNetFormatterClass* ListeFormatters() const { return FListeFormatters.get(); }

    // --- Data blocks
    // Takes ownership of ADonnee, prepares it when it is a table, files it by
    // its stored name (a later one replaces an earlier of the same name in the
    // name map) and registers it with the base file.
    void AjouterDonnee(TCustomNetDonnee* ADonnee);
    TCustomNetDonnee* GetNetDonneeParNom(const QString& ANomDonnee) const;
    TNetXi* GetNetTableParNom(const QString& ANomTable) const;
    TNetXi* GetNetTableParNum(int32_t AIndice) const { return FNetTables.at(std::size_t(AIndice)); }
    int32_t NombreNetTables() const { return int32_t(FNetTables.size()); }
    // The number of blocks declared, which is the number of "DATA" sections written.
    int32_t NombreNetDonnees() const { return int32_t(FDonnees.size()); }
    // While reading, translates the block names of an older file.
    void SetTranslateurNom(IPtr<IInterface> ATranslateur) { FTranslateurNom = std::move(ATranslateur); }

    // --- Identity, versions, state
    QString GetIdentifiant() const;
    void SetIdentifiant(const QString& AIdentifiant) { FIdentifiant = AIdentifiant; }
    void NouvelIdentifiant();
    int32_t Flags() const { return FFlags; }
    void SetFlags(int32_t AFlags) { FFlags = AFlags; }
    void SetVersionCourante(const TypeVersion& AVersion) { FVersionCourante = AVersion; }
    void SetVersionFichier(const TypeVersion& AVersion) { FVersionFichier = AVersion; }
    void AjouterEtat(TypeElementEtatNetBase AElement);
    void RetirerEtat(TypeElementEtatNetBase AElement);
    bool AEtat(TypeElementEtatNetBase AElement) const { return (FEtat >> AElement) & 1u; }
    uint8_t GenreProduit() const { return FGenreProduit; }
    void SetGenreProduit(uint8_t AGenre) { FGenreProduit = AGenre; }

    TypeVersion GetVersionFichier() override { return FVersionFichier; }
    TypeVersion GetVersionBase() override { return FVersionBase; }
    TypeVersion GetVersionCourante() override { return FVersionCourante; }
    uint32_t GetEtat() override { return FEtat; }
    int32_t GetNumeroBase() override { return FNumeroBase; }
    bool EstLectureFluxComplet() override { return AEtat(ENB_LectureFlux) && !AEtat(ENB_SourceImport); }

    const IPtr<IContexteSerialisation>& Contexte() const { return FContexte; }
    void SetContexte(IPtr<IContexteSerialisation> AContexte) { FContexte = std::move(AContexte); }
    ISessionDeTravail* SessionDeTravail() const { return FSession.get(); }
    void SetSessionDeTravail(IPtr<ISessionDeTravail> ASession);
    // Only while an older base is read.
    TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs.get(); }
    void CreerConvertisseurs();
    void LibererConvertisseurs();

    // --- Files
    // Creates a new base file at AChemin and writes the base into it.
    void CreerFichier(const QString& AChemin);
    // Opens an existing base file in AMode (bounded retries), then loads it.
    void Ouvrir(const QString& AChemin, TypeModeOuvertureFichier AMode = GOF_LectureEcriture);
    // Reads the whole base from the open file; raises one exception carrying every error.
    void Charger();
    // Saves the whole base over its file (crash-safe); raises on failure.
    void Enregistrer();
    void Fermer();

    // The parameter blocks, written in and read from the "PARAM" section; nothing here.
    virtual void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    virtual void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    // Executes a command read from the file; refused here.
    virtual void ExecuterCommande(IInterface* ACommande, IPtr<IErreur>& AErreur);

private:
    TBaseXi* FBaseXi;
    IPtr<IListeNetFormatterClass> FListeFormatters;
    IPtr<IFichierNetBase> FFichier;
    TFichierNetBase* FObjetFichier;
    IPtr<ISessionDeTravail> FSession;
    IPtr<IContexteSerialisation> FContexte;
    std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
    IPtr<IInterface> FTranslateurNom;
    std::vector<TCustomNetDonnee*> FDonnees;
    QHash<QString, TCustomNetDonnee*> FDonneesParNom;
    std::vector<TNetXi*> FNetTables;
    QString FIdentifiant;
    TypeVersion FVersionBase;
    TypeVersion FVersionFichier;
    TypeVersion FVersionCourante;
    uint32_t FEtat = 0;
    int32_t FFlags = 0;
    int32_t FNumeroBase;
    uint8_t FGenreProduit = 0;
};

} // namespace vsm
