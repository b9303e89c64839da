#pragma once
// The stored form of one base: it binds a store (TBaseXi) to a base file and
// its companion files, keeps the base's versions, identity, control flags and
// state, owns its data blocks by stored name and its stored tables in
// declaration order, opens the base file with a sequence of sharing modes
// (each attempt reported to a lock-result handler), and moves the base
// between memory and files: opening, reading (from the locked file or from a
// stream), creating, saving, saving as, saving a copy, the per-user settings
// file, closing and flushing.
//
// The lock of the file set lives on the companion ".sem" file (a save
// replaces the base file by a rename, so a lock on the base file itself would
// stay on the old file): every opening of the base file takes it first with
// the same mode.
//
// Names of companion and per-user files are built from the base file's own
// name: whatever a caller gives as a base name, no companion ever lands
// outside the base file's folder (or its "UTILISATEURS" sub-folder).

#include "core/objects/Type_PublishSubscribeStd.h"
#include "store/net/FichierNetBase.h"
#include "store/net/GestionnaireResultatVerrouillage.h"
#include "store/net/I_CompactageNetBase.h"
#include "store/net/I_PersonnalisationNetBase.h"
#include "store/net/NetDonnee.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <typeindex>

namespace vsm {

class TBaseXi;
class TNetBase;
class TNetXi;
class TXiClientServeur_;
class TDictionnaireConvertisseurs;
class TListeProxiesServicesInvocables;
class TInfosFichierEnregistrerSous;
class TCompresseurZip;
// The command reader-writer lives in the command library, above this one: a
// base holds it opaquely (see IFabriqueLectureEcritureCommandes).
class TLectureEcritureCommandesModifications;
struct ISessionDeTravail;
struct IFournisseurFluxLecture;
struct IProgression;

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
// A set of TypeElementEtatNetBase, bit n for element n.
using TypeEtatNetBase = uint32_t;
inline constexpr TypeEtatNetBase EtatNetBase(TypeElementEtatNetBase AElement) {
    return TypeEtatNetBase(1u) << AElement;
}

// What a base tells its listeners, with itself.
enum TypeEvenementNetBase : uint8_t {
    evt_NomBaseChange = 0,
    evt_ChargementBaseChange = 1,
    evt_AvantLectureDonnees = 2,
    evt_FinLectureDonnees = 3,
    evt_FinLectureBase = 4,
    evt_FinLectureParametresUtilisateurs = 5,
    evt_DebutEnregistrerSous = 6,
    evt_FinEnregistrerSous = 7,
    evt_AvantEcritureBase = 8,
    evt_AvantFermetureBase = 9,
    evt_DestructionBase = 10,
};

using TEvenementNetBase = TEvenement<void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)>;
// Told to the application's invokers around the opening and closing of a store.
using TNotifOpenCloseBaseXi = TEvenement<void(TBaseXi* ABase, TypeOperationOuverture AEvenement)>;

// The three arguments that name a per-user file: the user's kind, number and
// the product kind of the program.
struct TypeArgumentsFichierUtilisateur {
    uint8_t Genre = 0;
    uint32_t NumeroUtilisateur = 0;
    uint8_t GenreProduit = 0;
};

// Which companion files a listing takes (ListerFichiersBase).
struct TypeOptionsListeFichiersBase {
    // The extensions (dot included) taken, or with Exclure left out.
    QStringList Extensions;
    // Every file of the base's "UTILISATEURS" folder is added.
    bool AvecFichiersUtilisateurs = false;
    bool Exclure = false;
};

struct IBaseDeDonnees : IInterface {
    static constexpr TGUID IID = "{A7C3E2F1-6D58-4B09-9E14-2F8B5C7D1A63}"_guid;
    // The base has a number other than 0 in the list of open bases.
    virtual bool EstNumerotee() = 0;
    // Always 0.
    virtual int32_t Reserve() = 0;
    // False when a write is already begun, else begins one.
    virtual bool DebuterEcriture() = 0;
    // Ends the write and flushes what the base file has pending.
    virtual void Flush() = 0;
};

struct IControleBase : IInterface {
    static constexpr TGUID IID = "{C81F4A96-0E2B-4D7C-B3A5-91D6E8F02B47}"_guid;
    virtual bool GetControle1() = 0;
    virtual void SetControle1(bool AValeur) = 0;
    // EcritureDirecteEtDiffusionActives: commands are written and broadcast as they are validated.
    virtual bool GetControle2() = 0;
    // Turning it on runs the post-write controller.
    virtual void SetControle2(bool AValeur) = 0;
};

// The service proxies a base gives its store, as an interface the store can hold.
struct IAccesListeProxies : IInterface {
    static constexpr TGUID IID = "{3B9D6E12-7A4C-4F85-8C20-E5F1A6B7D904}"_guid;
    virtual TListeProxiesServicesInvocables* ListeProxies() = 0;
};

// Makes and frees the command reader-writer of a base. The command library
// registers one in the extension registry under this IID; without one a base
// has no reader-writer.
struct IFabriqueLectureEcritureCommandes : IInterface {
    static constexpr TGUID IID = "{6E04B8C5-1F97-4A3D-B26E-D84C0A5F93E1}"_guid;
    virtual TLectureEcritureCommandesModifications*
    CreerLectureEcritureCommandes(IPtr<IListeNetFormatterClass> AListe, IPtr<IContexteSerialisation> AContexte) = 0;
    virtual void LibererLectureEcritureCommandes(TLectureEcritureCommandesModifications* ALectureEcriture) = 0;
};

class TNetBase : public TObjetInterfacable, public IInfosNetBase, public IBaseDeDonnees, public IControleBase {
    VSM_INTERFACES(TObjetInterfacable, IInfosNetBase, IBaseDeDonnees, IControleBase)
public:
    // The flag of the saved flags word that keeps the identity out of the file.
    static constexpr int32_t FlagSansIdentifiant = 0x2000;
    // The per-user files' folder under the base's own folder.
    static constexpr const char* DossierUtilisateurs = "UTILISATEURS";

    // The base as an edition makes it: its number in the list of open bases,
    // the application's invokers (not owned; may be null), the instanciator
    // (not kept with ENB_SansPersistance), the creation options (the initial
    // state) and the store (not owned).
    TNetBase(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateursApplication,
             IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptionsCreation, TBaseXi* ABaseXi);
    // A base without an instanciator: it makes its own file object with this
    // formatter list (whose current class writes) and extension. ABaseXi is not owned.
    TNetBase(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension,
             int32_t ANumeroBase = 0);
    ~TNetBase() override;

    TBaseXi* BaseXi() const { return FBaseXi; }
    IFichierNetBase* Fichier() const { return FFichier.get(); }
    // The file object when it is the standard one.
    TFichierNetBase* ObjetFichier() const;
    IListeNetFormatterClass* ListeFormatters() const { return FListeFormatters.get(); }
    IPersonnalisationNetBase* Instanciateur() const { return FInstanciateur.get(); }
    TGestionnaireInvocateursMultiples* InvocateursApplication() const { return FInvocateursApplication; }
    // The base's own listeners (TEvenementNetBase and TSessionDeTravailChangeEvent among them).
    TGestionnaireInvocateursMultiples* Invocateurs() const { return FInvocateurs.get(); }
    IInvocateurMultiple<TEvenementNetBase>* EvenementsNetBase();
    TNetBase* BaseSource() const { return FBaseSource; }
    const QString& NomAffichage() const { return FNomAffichage; }
    void SetNomAffichage(const QString& ANom) { FNomAffichage = ANom; }
    // The display name, else the file name of the path.
    QString NomBase() const;

    // --- Data blocks
    // Takes ownership of ADonnee, prepares it when it is a table, files it by
    // its stored name (a later one replaces an earlier of the same name in the
    // name map), appends it to the stored tables when it is one and registers
    // it with the base file.
    void AjouterDonnee(TCustomNetDonnee* ADonnee);
    TCustomNetDonnee* GetNetDonneeParNom(const QString& ANomDonnee) const;
    TNetXi* GetNetTableParNom(const QString& ANomTable) const;
    TNetXi* GetNetTableParNum(int32_t AIndice) const { return FNetTables.at(std::size_t(AIndice)); }
    int32_t NombreNetTables() const { return int32_t(FNetTables.size()); }
    // The number of blocks declared, which is the number of "DATA" sections written.
    int32_t NombreNetDonnees() const { return int32_t(FDonnees.size()); }
    // While reading, translates the block names of an older file.
    void SetTranslateurNom(IPtr<IInterface> ATranslateur) { FTranslateurNom = std::move(ATranslateur); }
    // Empties the registry of stored tables and blocks (they are freed).
    void ViderDonnees();

    // A stored-table class: its virtual constructor (the base, the layout
    // version, the work session, the stored name, the store table, the store).
    using TConstructeurNetXi =
        std::function<TNetXi*(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, ISessionDeTravail* ASession,
                              const QString& ANom, TXiClientServeur_* AXi, TBaseXi* ABaseXi)>;
    // The stored table of the store table of class AClasseXi when the base
    // version reaches ANumeros; otherwise the store table (when it exists)
    // gets identifiers from a placeholder persistence and the answer is null.
    virtual TNetXi* DeclarerTable(const TConstructeurNetXi& AConstructeur, std::type_index AClasseXi,
                                  const std::vector<uint8_t>& ANumeros, const QString& ANom);

    // --- Identity, versions, state
    QString GetIdentifiant() const;
    void SetIdentifiant(const QString& AIdentifiant) { FIdentifiant = AIdentifiant; }
    void NouvelIdentifiant();
    int32_t Flags() const { return FFlags; }
    void SetFlags(int32_t AFlags) { FFlags = AFlags; }
    void SetVersionCourante(const TypeVersion& AVersion) { FVersionCourante = AVersion; }
    void SetVersionFichier(const TypeVersion& AVersion) { FVersionFichier = AVersion; }
    // Takes AVersion as base version (and file version with AVersionFichier),
    // making a converter dictionary for an older file, then applies it.
    void SetVersion(const TypeVersion& AVersion, bool AVersionFichier);
    // Declares the content for the base version and tells whether a conversion is needed.
    void AppliquerVersion();
    void AjouterEtat(TypeElementEtatNetBase AElement);
    void RetirerEtat(TypeElementEtatNetBase AElement);
    bool AEtat(TypeElementEtatNetBase AElement) const { return (FEtat >> AElement) & 1u; }
    uint8_t GenreProduit() const { return FGenreProduit; }
    void SetGenreProduit(uint8_t AGenre) { FGenreProduit = AGenre; }
    TypeModeOuvertureFichier ModeOuverture() const { return FModeOuverture; }
    // The 32-bit value carried into clones and cleared at each opening.
    uint32_t ValeurOpaque() const { return FValeurOpaque; }
    void SetValeurOpaque(uint32_t AValeur) { FValeurOpaque = AValeur; }

    TypeVersion GetVersionFichier() override { return FVersionFichier; }
    TypeVersion GetVersionBase() override { return FVersionBase; }
    TypeVersion GetVersionCourante() override { return FVersionCourante; }
    uint32_t GetEtat() override { return FEtat; }
    int32_t GetNumeroBase() override { return FNumeroBase; }
    bool EstLectureFluxComplet() override { return AEtat(ENB_LectureFlux) && !AEtat(ENB_SourceImport); }

    // --- Control flags
    bool GetControle1() override { return FControle1; }
    void SetControle1(bool AValeur) override { FControle1 = AValeur; }
    bool GetControle2() override { return FControle2; }
    void SetControle2(bool AValeur) override;
    bool Controle1() const { return FControle1; }
    bool EcritureDirecteEtDiffusionActives() const { return FControle2; }
    void SetEcritureDirecteEtDiffusionActives(bool AValeur) { SetControle2(AValeur); }

    // --- IBaseDeDonnees
    bool EstNumerotee() override;
    int32_t Reserve() override { return 0; }
    bool DebuterEcriture() override;
    // EExceptionArretServeurNecessaire "Erreur écriture fichier : Flush" when
    // the disk refuses: the failure is journaled and the base closed first.
    void Flush() override;

    // --- Collaborators
    const IPtr<IContexteSerialisation>& Contexte() const { return FContexte; }
    void SetContexte(IPtr<IContexteSerialisation> AContexte) { FContexte = std::move(AContexte); }
    ISessionDeTravail* SessionDeTravail() const { return FSession.get(); }
    void SetSessionDeTravail(IPtr<ISessionDeTravail> ASession);
    // Only while an older base is read.
    TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs.get(); }
    void CreerConvertisseurs();
    void LibererConvertisseurs();
    // Null when no command library registered a maker, or the base has no formatter list.
    TLectureEcritureCommandesModifications* LectureEcritureCommandes() const { return FLectureEcriture; }
    // Replaces the reader-writer; ALiberer frees it with the base (or at the next replacement).
    void SetLectureEcritureCommandes(TLectureEcritureCommandesModifications* ALectureEcriture,
                                     void (*ALiberer)(TLectureEcritureCommandesModifications*));
    IGestionResultatVerrouillageFichier* GestionnaireVerrouillage() const { return FGestionnaireVerrouillage.get(); }
    void SetGestionnaireVerrouillage(IPtr<IGestionResultatVerrouillageFichier> AGestionnaire) {
        FGestionnaireVerrouillage = std::move(AGestionnaire);
    }
    void SetCompactage(IPtr<ICompactageNetBase> ACompactage) { FCompactage = std::move(ACompactage); }
    void SetControleurPostEcriture(IPtr<IControleurPostEcriture> AControleur) {
        FControleurPostEcriture = std::move(AControleur);
    }
    void AjouterControleurPostLecture(IPtr<IControleurPostLecture> AControleur);
    void AjouterControleurPreEcriture(IPtr<IControleurPreEcriture> AControleur);
    // The verifier installed by the last reading (none by default).
    IInterface* Verifiable() const { return FVerifiable.get(); }

    // --- Service proxies
    // The local list (owned, never null), the remote list (owned, may be null)
    // and the current list: the remote one when there is one, else the local one.
    TListeProxiesServicesInvocables* ListeProxiesLocale() const { return FProxiesLocaux.get(); }
    TListeProxiesServicesInvocables* ListeProxiesDistante() const { return FProxiesDistants.get(); }
    TListeProxiesServicesInvocables* ListeProxiesCourante() const { return FProxiesCourants; }
    // Replacing a list frees the previous one.
    void SetListeProxiesLocale(std::unique_ptr<TListeProxiesServicesInvocables> AListe);
    void SetListeProxiesDistante(std::unique_ptr<TListeProxiesServicesInvocables> AListe);
    // Open simulation transactions; changing the count recomputes the proxies.
    int32_t NombreSimulations() const { return FNombreSimulations; }
    void SetNombreSimulations(int32_t ANombre);
    void IncNombreSimulations(int32_t ADelta) { SetNombreSimulations(FNombreSimulations + ADelta); }
    // Recomputes the current list and gives the store the list it uses: the
    // local one while a simulation is open, else the current one.
    void MettreAJourProxies();

    // --- Clones
    // A base of the same class, number, invokers and instanciator, without
    // persistence, over the same store, with this base's identity, opaque
    // value, lock handler, properties and version. The caller frees it (Detruire).
    TNetBase* Cloner();
    void CopierDepuis(TNetBase* ASource);

    // --- The file set
    // The nine companion extensions, in order.
    static QStringList ExtensionsCompagnons();
    // The folder of a base's own files: the base file's folder plus its
    // trimmed name without extension.
    static QString DossierPropre(const QString& ACheminBase);
    // Companion files of the base at AChemin (see TypeOptionsListeFichiersBase),
    // never the base file itself (AFichier's path, else AChemin).
    QStringList ListerFichiersBase(const QString& AChemin, const TypeOptionsListeFichiersBase& AOptions,
                                   IFichierNetBase* AFichier = nullptr);
    // Copies the base file (with AFichier) and each listed file that exists
    // from the source base's name to the destination's; the first failure
    // ends the copy as AErreur.
    void CopierFichiersBase(const QString& ASource, const QString& ADestination, IPtr<IErreur>& AErreur,
                            const QStringList& AFichiers, IFichierNetBase* AFichier = nullptr);
    // EExceptionNet when the zipper raises.
    bool ZipperFichiersBase(TCompresseurZip* AZipper, const QStringList& AFichiers, IFichierNetBase* AFichier);
    // Deletes the base file, then (when that worked) every companion file.
    virtual bool SupprimerFichiersBase();
    virtual void NomFichierParametresUtilisateur(uint8_t AGenre, uint32_t ANumeroUtilisateur, QString& AChemin,
                                                 uint8_t AGenreProduit);
    virtual void NomFichierParametresImpression(uint8_t AGenre, uint32_t ANumeroUtilisateur, QString& AChemin,
                                                uint8_t AGenreProduit);
    // Sets the base file's path (the base's extension kept unless ANomSeul is
    // false and the path has one); evt_NomBaseChange when it changed. False
    // for a path that names no file.
    virtual bool SetNomFichier(const QString& AChemin, bool ANomSeul = false);
    QString NomFichier() const;
    // Tries AModes in order (the instanciator's when empty); each attempt is
    // reported to AGestionnaire (else the base's). No exception when every
    // mode fails: the handler decides what the user is told.
    virtual void OuvrirFichiers(const TypeModesOuvertureFichier& AModes,
                                IGestionResultatVerrouillageFichier* AGestionnaire = nullptr);
    // Closes the base file and releases the file set's lock.
    void FermerFichier();
    // Reopens the base file; false instead of raising.
    bool ReouvrirFichier(bool AReouvrir);
    // Whether the file set's lock is held, and in which mode.
    bool VerrouTenu() const;

    // --- Opening, reading, writing
    // -3 missing, -2 unreadable, -1 not recognised, else the formatter's code.
    int32_t IdentifierFichier(const QString& AChemin, const TClasseNetFormatter*& AClasse, uint8_t& AGenreProduit,
                              TypeVersion& AVersion);
    // Raises EExceptionNet with the message of a code other than 0.
    void ControlerFormat(int32_t ACode, const TypeVersion& AVersion);
    void OuvrirBase(const QString& AChemin, const TypeModesOuvertureFichier& AModes, IPtr<IErreur>& AErreur,
                    IInterface* ADonnees, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                    IProgression* AProgression);
    virtual void LireDonnees(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, IPtr<IErreur>& AErreur);
    void LireBaseDepuisStream(IFormatter* AFormatter, IFormatter* AFormatterParametresUtilisateur,
                              IPtr<IErreur>& AErreur, IProgression* AProgression);
    // AFiller fills the new base in memory (may be empty).
    virtual void InitialiserNouvelleBase(const std::function<void(TNetBase*)>& ARemplisseur, bool ACharge,
                                         IPtr<IErreur>& AErreur);
    void NouvelleBase(const QString& AChemin, const TypeModesOuvertureFichier& AModes, IPtr<IErreur>& AErreur,
                      IInterface* ADonnees, bool AFlag, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                      const std::function<void(TNetBase*)>& ARemplisseur, IProgression* AProgression);
    virtual void CreerBase(const QString& AChemin, const TypeModesOuvertureFichier& AModes, IPtr<IErreur>& AErreur,
                           const TypeArgumentsFichierUtilisateur& AUtilisateur, IInterface* ADonnees,
                           IProgression* AProgression);
    // AModeUtilisateur: 0 no user settings file, 1 when the base has one, 2 always.
    void Enregistrer(const TypeArgumentsFichierUtilisateur& AUtilisateur, IPtr<IErreur>& AErreur, IInterface* ADonnees,
                     int32_t AModeUtilisateur, IProgression* AProgression);
    // Writes into ADestination, or over the base's own file when null.
    // EExceptionEcritureFichier carrying every error.
    virtual void EcrireBase(IFormatter* ADestination, IProgression* AProgression, IPtr<IErreur>& AErreur,
                            IInterface* ADonnees);
    void EnregistrerSous(const TypeModesOuvertureFichier& AModes, IProgression* AProgression, IPtr<IErreur>& AErreur,
                         IInterface* ADonnees, TInfosFichierEnregistrerSous* AInfos,
                         const TypeOptionsListeFichiersBase& AOptions,
                         const TypeArgumentsFichierUtilisateur& AUtilisateur);
    void EnregistrerUneCopieSous(const QString& AChemin, QString& AMessageDisque, IPtr<IErreur>& AErreur,
                                 bool ASupprimerAvant, const TypeOptionsListeFichiersBase& AOptions);
    void EcrireVersFormateur(IFormatter* AFormatter, bool AReouvrir);
    virtual void Fermer(bool AEcrireFichierUtilisateur, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                        IProgression* AProgression);
    void FermerBase();
    // The base forgets its content and its path (not Liberer: that name is
    // the object's own release).
    virtual void LibererBase();
    virtual void ViderTables();
    bool EstFichierBase(const QString& AChemin);
    virtual void SauverCurseurs();
    virtual void RestaurerCurseurs();

    // --- Per-user settings file
    void EcrireParametresUtilisateurFichier(const TypeArgumentsFichierUtilisateur& AUtilisateur,
                                            IProgression* AProgression, IPtr<IErreur>& AErreur);
    void LireParametresUtilisateurFichier(const TypeArgumentsFichierUtilisateur& AUtilisateur,
                                          IProgression* AProgression, IPtr<IErreur>& AErreur);
    void ChargerParametresUtilisateur(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur,
                                      IPtr<IErreur> AErreurPrecedente);

    // --- The base's own convenience forms (tests, tools)
    // Creates a new base file at AChemin, read-write, and writes the base into it.
    void CreerFichier(const QString& AChemin);
    // Opens an existing base file in AMode (its lock first), then loads it.
    // EExceptionFichierManquant "Le fichier %s n'existe pas", or "Impossible
    // d'ouvrir le fichier %s" when the file set is held by another opening
    // that does not share AMode (the lock handler, when set, is told first).
    void Ouvrir(const QString& AChemin, TypeModeOuvertureFichier AMode = GOF_LectureEcriture);
    // Reads the whole base from the open file; raises one exception carrying every error.
    void Charger();
    // Saves the whole base over its file (crash-safe); raises on failure.
    void Enregistrer();
    // Closes the base file (the content stays in memory).
    void Fermer();

    // The parameter blocks, written in and read from the "PARAM" section; nothing here.
    virtual void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    virtual void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    // Executes a command read from the file (a command that can execute itself).
    virtual void ExecuterCommande(IInterface* ACommande, IPtr<IErreur>& AErreur);

    // --- Hooks for descendants
    virtual bool EstChargee();
    // Keeps the store and recomputes the proxies.
    virtual void SetBaseXi(TBaseXi* ABaseXi);
    virtual void AvantLectureDonnees(IPtr<IErreur>& AErreur);
    virtual void ApresLectureDonnees(IProgression* AProgression, IPtr<IErreur>& AErreur);
    virtual void FinChargement();
    virtual void ApresEnregistrerSous(const QString& AAncienChemin, IProgression* AProgression);
    // DeclarerTables.
    virtual void DeclarerContenu();
    // Descendants create their stored tables and blocks here.
    virtual void DeclarerTables();
    // Takes the source's product kind and its file extension when different.
    virtual void CopierProprietes(TNetBase* ASource);
    // Called with evt_AvantEcritureBase before writing and evt_FinLectureBase after loading.
    virtual void EvenementEcriture(TypeEvenementNetBase AEvenement, IPtr<IErreur>& AErreur);
    // "Lecture de base ultérieure impossible" for a file newer than the program.
    virtual void VerifierVersion(const TypeVersion& AVersionFichier, IPtr<IErreur>& AErreur);
    virtual void FichiersAExclure(QStringList& AExtensions);
    virtual bool AParametresUtilisateur(int32_t AGenre);
    virtual bool PeutLireParametresUtilisateur();
    // Asks where to save as; false: no path.
    virtual bool ChoisirNomEnregistrerSous(const QString& ANomPropose, QString& AChemin);
    virtual bool AvantOuverture();
    virtual bool ApresLecture(const TypeVersion& AVersion, bool AFlag, IProgression* AProgression);
    virtual void ApresFermeture();
    virtual void LireParametresUtilisateur(IFormatter* AFormatter, IProgression* AProgression);
    virtual void ApresLectureParametresUtilisateur(IPtr<IErreur>& AErreur);
    virtual void EcrireParametresUtilisateur(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    virtual void ApresChargementParametresUtilisateur(IPtr<IErreur>& AErreur);

protected:
    // The virtual constructor of Cloner: descendants create their own class.
    virtual TNetBase* NouvelleInstance(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateursApplication,
                                       IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptionsCreation,
                                       TBaseXi* ABaseXi);
    void Notifier(TypeEvenementNetBase AEvenement);
    void NotifierApplication(TypeOperationOuverture AOperation);
    void ControlesPostLecture();
    void ControlesPreEcriture();
    void AppliquerPatchs(IPtr<IErreur>& AErreur);
    void PreparerProgression(IProgression* AProgression);
    void InstallerVerifiable();
    void RetirerVerifiable();

private:
    // The base without an instanciator, with its creation options (its clones).
    TNetBase(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension,
             int32_t ANumeroBase, TypeEtatNetBase AOptionsCreation);
    void Initialiser(TypeEtatNetBase AOptionsCreation);
    void PrendreFichier(IPtr<IFichierNetBase> AFichier);
    void LibererFichier();
    void LibererLectureEcriture();
    void OuvrirBaseUneFois(const QString& AChemin, const TypeModesOuvertureFichier& AModes, IPtr<IErreur>& AErreur,
                           IInterface* ADonnees, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                           IProgression* AProgression, int ATentative);
    TypeModesOuvertureFichier ModesOuDefaut(const TypeModesOuvertureFichier& AModes);
    bool TenterOuverture(TypeModeOuvertureFichier AMode);
    void NomFichierUtilisateur(uint8_t AGenre, uint32_t ANumeroUtilisateur, QString& AChemin, uint8_t AGenreProduit,
                               const QString& AExtension);

    TGestionnaireInvocateursMultiples* FInvocateursApplication = nullptr;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FInvocateurs;
    bool FGardeFlush = false;
    IPtr<IInterface> FVerifiable;
    IPtr<ISessionDeTravail> FSession;
    IPtr<IFichierNetBase> FFichier;
    std::unique_ptr<TVerrouFichierBase> FVerrou;
    bool FControle1 = false;
    bool FControle2 = false;
    IPtr<IGestionResultatVerrouillageFichier> FGestionnaireVerrouillage;
    IPtr<ICompactageNetBase> FCompactage;
    IPtr<IControleurPostEcriture> FControleurPostEcriture;
    IPtr<IContexteSerialisation> FContexte;
    // Freed by FLibererLectureEcriture, else by the maker that made it.
    TLectureEcritureCommandesModifications* FLectureEcriture = nullptr;
    void (*FLibererLectureEcriture)(TLectureEcritureCommandesModifications*) = nullptr;
    IPtr<IFabriqueLectureEcritureCommandes> FFabriqueLectureEcriture;
    TypeEtatNetBase FEtat = 0;
    QString FIdentifiant;
    IPtr<IInterface> FTranslateurNom;
    std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
    TNetBase* FBaseSource = nullptr;
    std::vector<IPtr<IControleurPostLecture>> FControleursPostLecture;
    std::vector<IPtr<IControleurPreEcriture>> FControleursPreEcriture;
    TBaseXi* FBaseXi = nullptr;
    IPtr<IPersonnalisationNetBase> FInstanciateur;
    // Kept for clones even when the base does not hold it (no persistence).
    IPtr<IPersonnalisationNetBase> FInstanciateurDonne;
    IPtr<IListeNetFormatterClass> FListeFormatters;
    int32_t FNumeroBase = 0;
    TypeModeOuvertureFichier FModeOuverture = GOF_Aucun;
    std::unique_ptr<TListeProxiesServicesInvocables> FProxiesLocaux;
    std::unique_ptr<TListeProxiesServicesInvocables> FProxiesDistants;
    TListeProxiesServicesInvocables* FProxiesCourants = nullptr;
    IPtr<IAccesListeProxies> FAccesLocal;
    IPtr<IAccesListeProxies> FAccesDistant;
    // What the work session holds of the base: a counted reference to the base
    // itself would keep it alive for ever.
    IPtr<IControleBase> FDelegueControle;
    QString FChemin;
    int32_t FNombreSimulations = 0;
    TypeVersion FVersionBase;
    TypeVersion FVersionFichier;
    TypeVersion FVersionCourante;
    uint8_t FGenreProduit = 0;
    QString FNomAffichage;
    std::vector<TCustomNetDonnee*> FDonnees;
    QHash<QString, TCustomNetDonnee*> FDonneesParNom;
    std::vector<TNetXi*> FNetTables;
    int32_t FFlags = 0;
    uint32_t FValeurOpaque = 0;
};

} // namespace vsm
