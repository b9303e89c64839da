#include "store/net/NetBase.h"

#include "core/crypto/CompresseurZip.h"
#include "core/invocation/ProxyServiceInvocable.h"
#include "core/journal/JournauxEvenements.h"
#include "core/meta/SousErreur.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/system/FichierSur.h"
#include "core/system/Fichiers.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/FSFichierCommandes.h"
#include "store/net/FournisseurFluxLecture.h"
#include "store/net/I_Progression.h"
#include "store/net/InstanciateurBase.h"
#include "store/net/NetFormatter.h"
#include "store/net/NetXi.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/BaseXi.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

namespace vsm {

namespace {

IPtr<IErreur> Erreur(const QString& ATexte) { return IPtr<IErreur>(Creer<TErreur>(ATexte)); }
IPtr<IResultat> Resultat(const IPtr<IErreur>& AErreur) { return IPtr<IResultat>(AErreur.get()); }

const QString TitreLecture = QStringLiteral("Erreur lecture base");
const QString TitreEcriture = QStringLiteral("Erreur écriture base");

// The service proxy list a store holds, as an interface.
class TAccesListeProxies : public TObjetInterfacable, public IAccesListeProxies {
    VSM_INTERFACES(TObjetInterfacable, IAccesListeProxies)
public:
    explicit TAccesListeProxies(TListeProxiesServicesInvocables* AListe) : FListe(AListe) {}
    TListeProxiesServicesInvocables* ListeProxies() override { return FListe; }
    void Detacher() { FListe = nullptr; }

private:
    TListeProxiesServicesInvocables* FListe;
};

IPtr<IAccesListeProxies> NouvelAcces(TListeProxiesServicesInvocables* AListe) {
    return AListe ? IPtr<IAccesListeProxies>(Creer<TAccesListeProxies>(AListe)) : nullptr;
}

void DetacherAcces(IPtr<IAccesListeProxies>& AAcces) {
    if (auto* a = dynamic_cast<TAccesListeProxies*>(AAcces.get()))
        a->Detacher();
    AAcces = nullptr;
}

// The control flags of a base as its work session holds them: forwards to
// the base while it lives, answers false after.
class TDelegueControleBase : public TObjetInterfacable, public IControleBase {
    VSM_INTERFACES(TObjetInterfacable, IControleBase)
public:
    explicit TDelegueControleBase(TNetBase* ABase) : FBase(ABase) {}
    bool GetControle1() override { return FBase && FBase->GetControle1(); }
    void SetControle1(bool AValeur) override {
        if (FBase)
            FBase->SetControle1(AValeur);
    }
    bool GetControle2() override { return FBase && FBase->GetControle2(); }
    void SetControle2(bool AValeur) override {
        if (FBase)
            FBase->SetControle2(AValeur);
    }
    void Detacher() { FBase = nullptr; }

private:
    TNetBase* FBase;
};

// The error a caught exception stands for: its result when it carries one, else its message.
void AjouterException(const std::exception& AException, IPtr<IErreur>& AErreur, const QString& ATitre) {
    if (const auto* r = dynamic_cast<const EResultat*>(&AException); r && r->Resultat()) {
        AjouterSousErreur(r->Resultat(), AErreur, ATitre);
        return;
    }
    if (const auto* e = dynamic_cast<const Exception*>(&AException)) {
        AjouterSousErreur(Erreur(e->Message()), AErreur, ATitre);
        return;
    }
    AjouterSousErreur(Erreur(QString::fromLocal8Bit(AException.what())), AErreur, ATitre);
}

// A file name part that cannot leave its folder: no separator, never "." or "..".
QString NomSur(const QString& ANom) {
    QString nom = ANom;
    nom.replace(u'/', u'_').replace(u'\\', u'_');
    bool queDesPoints = true;
    for (QChar c : nom)
        queDesPoints = queDesPoints && c == u'.';
    if (queDesPoints)
        nom.prepend(u'_');
    return nom;
}

// APath lies inside ADossier (after resolving "." and "..").
bool EstDans(const QString& AChemin, const QString& ADossier) {
    const QString dossier = QDir::cleanPath(QDir(ADossier).absolutePath());
    const QString chemin = QDir::cleanPath(QFileInfo(AChemin).absoluteFilePath());
    return chemin.startsWith(dossier + u'/');
}

// The path without its extension (the last one, after the last separator).
QString SansExtension(const QString& AChemin) {
    return AChemin.left(AChemin.size() - TListeNetFormatterClass::ExtensionDe(AChemin).size());
}

} // namespace

// --- Creation and destruction

TNetBase::TNetBase(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateursApplication,
                   IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptionsCreation, TBaseXi* ABaseXi)
    : TObjetInterfacable(false), FInvocateursApplication(AInvocateursApplication), FNumeroBase(ANumeroBase) {
    Initialiser(AOptionsCreation);
    FInstanciateurDonne = AInstanciateur;
    if (!AEtat(ENB_SansPersistance))
        FInstanciateur = AInstanciateur;
    if (AInstanciateur)
        AInstanciateur->GetListeFormatterClass(FListeFormatters);
    SetBaseXi(ABaseXi);
    if (AInstanciateur) {
        AInstanciateur->CreerContexteSerialisation(this, FContexte);
        IPtr<IFichierNetBase> fichier;
        AInstanciateur->CreerFichierNetBase(this, fichier);
        PrendreFichier(std::move(fichier));
        // The file object starts with no path.
        if (FFichier)
            FFichier->SetGestionnaireInvocateurs(AInvocateursApplication);
        if (FListeFormatters) {
            FFabriqueLectureEcriture = Extension<IFabriqueLectureEcritureCommandes>();
            if (FFabriqueLectureEcriture)
                FLectureEcriture = FFabriqueLectureEcriture->CreerLectureEcritureCommandes(FListeFormatters, FContexte);
        }
        AInstanciateur->CreerSessionDeTravail(FInvocateurs.get(), this, FDelegueControle.get(), FSession);
    }
    FControle1 = false;
    FControle2 = false;
}

TNetBase::TNetBase(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension,
                   int32_t ANumeroBase)
    : TNetBase(ABaseXi, std::move(AListeFormatters), AExtension, ANumeroBase, 0) {}

TNetBase::TNetBase(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension,
                   int32_t ANumeroBase, TypeEtatNetBase AOptionsCreation)
    : TObjetInterfacable(false), FNumeroBase(ANumeroBase) {
    Initialiser(AOptionsCreation);
    FListeFormatters = std::move(AListeFormatters);
    SetBaseXi(ABaseXi);
    PrendreFichier(IPtr<IFichierNetBase>(Creer<TFichierNetBase>(this, FListeFormatters, AExtension)));
}

void TNetBase::Initialiser(TypeEtatNetBase AOptionsCreation) {
    FInvocateurs = std::make_unique<TGestionnaireInvocateursMultiples>();
    FEtat = AOptionsCreation;
    FDelegueControle = IPtr<IControleBase>(Creer<TDelegueControleBase>(this));
    FProxiesLocaux = std::make_unique<TListeProxiesServicesInvocables>();
    FAccesLocal = NouvelAcces(FProxiesLocaux.get());
    FProxiesCourants = FProxiesLocaux.get();
}

void TNetBase::PrendreFichier(IPtr<IFichierNetBase> AFichier) {
    LibererFichier();
    FFichier = std::move(AFichier);
}

void TNetBase::LibererFichier() {
    if (!FFichier)
        return;
    FFichier->Fermer();
    TObjetInterfacable* objet = ObjetDe(FFichier.get());
    FFichier = nullptr;
    // A file object that does not free itself is the base's to destroy.
    if (objet && !objet->LiberationAutomatique() && !objet->EnDestruction())
        objet->Detruire();
}

TNetBase::~TNetBase() {
    LibererConvertisseurs();
    FControleursPostLecture.clear();
    FControleursPreEcriture.clear();
    if (FBaseXi && !AEtat(ENB_SansPersistance)) {
        const IInterface* tenue = FBaseXi->ListeProxies().get();
        if (tenue && (tenue == static_cast<IInterface*>(FAccesLocal.get()) ||
                      tenue == static_cast<IInterface*>(FAccesDistant.get())))
            TSetupBaseXi::DefinirProxies(FBaseXi, nullptr);
    }
    DetacherAcces(FAccesLocal);
    DetacherAcces(FAccesDistant);
    FProxiesCourants = nullptr;
    FProxiesDistants.reset();
    FProxiesLocaux.reset();
    LibererLectureEcriture();
    FFabriqueLectureEcriture = nullptr;
    RetirerVerifiable();
    FermerFichier();
    ViderDonnees();
    FBaseXi = nullptr;
    Notifier(evt_DestructionBase);
    if (auto* d = dynamic_cast<TDelegueControleBase*>(FDelegueControle.get()))
        d->Detacher();
    FSession = nullptr;
    LibererFichier();
    if (auto* c = dynamic_cast<TContexteSerialisationNetBase*>(FContexte.get()); c && c->NetBase() == this)
        c->Detacher();
    FContexte = nullptr;
    FInvocateurs.reset();
}

TFichierNetBase* TNetBase::ObjetFichier() const { return dynamic_cast<TFichierNetBase*>(FFichier.get()); }

IInvocateurMultiple<TEvenementNetBase>* TNetBase::EvenementsNetBase() {
    return FInvocateurs->Invocateur<TEvenementNetBase>().get();
}

void TNetBase::Notifier(TypeEvenementNetBase AEvenement) {
    if (FInvocateurs)
        FInvocateurs->Invocateur<TEvenementNetBase>()->Invocateur()(this, AEvenement);
}

void TNetBase::NotifierApplication(TypeOperationOuverture AOperation) {
    if (FInvocateursApplication)
        FInvocateursApplication->Invocateur<TNotifOpenCloseBaseXi>()->Invocateur()(FBaseXi, AOperation);
}

QString TNetBase::NomBase() const { return FNomAffichage.isEmpty() ? QFileInfo(FChemin).fileName() : FNomAffichage; }

// --- Data blocks

void TNetBase::AjouterDonnee(TCustomNetDonnee* ADonnee) {
    if (auto* table = dynamic_cast<TCustomNetTable*>(ADonnee); table && !table->Prepare())
        table->Preparer();
    FDonnees.push_back(ADonnee);
    FDonneesParNom.insert(ADonnee->Nom(), ADonnee);
    if (auto* netXi = dynamic_cast<TNetXi*>(ADonnee))
        FNetTables.push_back(netXi);
    if (FFichier)
        FFichier->AjouterDonnee(ADonnee);
}

void TNetBase::ViderDonnees() {
    // Tables first in reverse declaration order, then the other blocks.
    std::vector<TCustomNetDonnee*> donnees;
    donnees.swap(FDonnees);
    FDonneesParNom.clear();
    FNetTables.clear();
    for (auto it = donnees.rbegin(); it != donnees.rend(); ++it)
        (*it)->Detruire();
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

TNetXi* TNetBase::DeclarerTable(const TConstructeurNetXi& AConstructeur, std::type_index AClasseXi,
                                const std::vector<uint8_t>& ANumeros, const QString& ANom) {
    TXiClientServeur_* xi = FBaseXi ? FBaseXi->GetTableFromType(AClasseXi) : nullptr;
    if (AConstructeur && FVersionBase >= TypeVersion(ANumeros, QString())) {
        TNetXi* table = AConstructeur(this, ANumeros, FSession.get(), ANom, xi, FBaseXi);
        table->SetConvertisseurs(FConvertisseurs.get());
        AjouterDonnee(table);
        return table;
    }
    if (xi)
        xi->SetPersistance(IPtr<IPersistanceXi>(Creer<TPersistanceBidonPourIdentsAuto>(xi)));
    return nullptr;
}

// --- Identity, versions, state

QString TNetBase::GetIdentifiant() const {
    if (AEtat(ENB_EcritureFlux) || (FFlags & FlagSansIdentifiant))
        return QString();
    return FIdentifiant;
}

void TNetBase::NouvelIdentifiant() { FIdentifiant = QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AVersionFichier) {
    if (!EstLectureFluxComplet() && AVersionFichier && !AVersion.Numeros.empty() &&
        TypeVersion(AVersion, 3) != TypeVersion(FVersionCourante, 3) && !FConvertisseurs)
        CreerConvertisseurs();
    if (TypeVersion(AVersion, 3) == TypeVersion(FVersionBase, 3) &&
        AVersion.Numeros.empty() == FVersionBase.Numeros.empty()) {
        FVersionBase = AVersion;
        if (AVersionFichier)
            FVersionFichier = AVersion;
        return;
    }
    if (!FVersionBase.Numeros.empty() && FVersionBase < TypeVersion(AVersion, 2))
        NouvelIdentifiant();
    FVersionBase = AVersion;
    if (AVersionFichier)
        FVersionFichier = AVersion;
    AppliquerVersion();
}

void TNetBase::AppliquerVersion() {
    ViderDonnees();
    if (FVersionBase.Numeros.empty()) {
        FVersionFichier = TypeVersion();
        return;
    }
    DeclarerContenu();
    if (TypeVersion(FVersionBase, 3) < TypeVersion(FVersionCourante, 3))
        AjouterEtat(ENB_ConversionNecessaire);
    else
        RetirerEtat(ENB_ConversionNecessaire);
}

void TNetBase::AjouterEtat(TypeElementEtatNetBase AElement) {
    if (AEtat(AElement))
        return;
    for (TNetXi* t : FNetTables)
        t->AvantAjoutEtat(AElement);
    FEtat |= EtatNetBase(AElement);
    if (AElement == ENB_EnvoiPartiel) {
        if (IPtr<INetEnvoiPartiel> e = Supports<INetEnvoiPartiel>(FFichier))
            e->SetEnvoiPartiel(true);
        else
            for (TCustomNetDonnee* d : FDonnees)
                d->SetEnvoiPartiel(true);
    }
}

void TNetBase::RetirerEtat(TypeElementEtatNetBase AElement) {
    if (!AEtat(AElement))
        return;
    FEtat &= ~EtatNetBase(AElement);
    if (AElement == ENB_EnvoiPartiel) {
        if (IPtr<INetEnvoiPartiel> e = Supports<INetEnvoiPartiel>(FFichier))
            e->SetEnvoiPartiel(false);
        else
            for (TCustomNetDonnee* d : FDonnees)
                d->SetEnvoiPartiel(false);
    }
    for (TNetXi* t : FNetTables)
        t->ApresRetraitEtat(AElement);
}

// --- Control flags, writes and flushes

void TNetBase::SetControle2(bool AValeur) {
    const bool active = AValeur && !FControle2;
    FControle2 = AValeur;
    if (active && FControleurPostEcriture)
        FControleurPostEcriture->Controler(this);
}

bool TNetBase::EstNumerotee() { return FNumeroBase != 0; }

bool TNetBase::DebuterEcriture() {
    if (FGardeFlush)
        return false;
    FGardeFlush = true;
    return true;
}

void TNetBase::Flush() {
    FGardeFlush = false;
    if (!FFichier || !FFichier->EcrituresEnAttente())
        return;
    try {
        FFichier->Flush();
    } catch (const EExceptionEcritureFichierPhysique&) {
        if (IPtr<IJournauxEvenements> journaux = JournauxEvenements())
            journaux->AjouterEvenement(QStringLiteral("Base"), QStringLiteral("Anomalie"),
                                       QStringLiteral("Flush en erreur"),
                                       QStringLiteral("Erreur écriture fichier : fermeture base"), 1);
        FermerBase();
        throw EExceptionArretServeurNecessaire(Resultat(Erreur(QStringLiteral("Erreur écriture fichier : Flush"))));
    }
}

// --- Collaborators

void TNetBase::SetSessionDeTravail(IPtr<ISessionDeTravail> ASession) { FSession = std::move(ASession); }

void TNetBase::CreerConvertisseurs() { FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>(); }

void TNetBase::LibererConvertisseurs() {
    for (TNetXi* t : FNetTables)
        t->SetConvertisseurs(nullptr);
    FConvertisseurs.reset();
}

void TNetBase::SetLectureEcritureCommandes(TLectureEcritureCommandesModifications* ALectureEcriture,
                                           void (*ALiberer)(TLectureEcritureCommandesModifications*)) {
    LibererLectureEcriture();
    FLectureEcriture = ALectureEcriture;
    FLibererLectureEcriture = ALiberer;
}

void TNetBase::LibererLectureEcriture() {
    TLectureEcritureCommandesModifications* l = std::exchange(FLectureEcriture, nullptr);
    if (!l)
        return;
    if (FLibererLectureEcriture)
        FLibererLectureEcriture(l);
    else if (FFabriqueLectureEcriture)
        FFabriqueLectureEcriture->LibererLectureEcritureCommandes(l);
    FLibererLectureEcriture = nullptr;
}

void TNetBase::AjouterControleurPostLecture(IPtr<IControleurPostLecture> AControleur) {
    if (AControleur)
        FControleursPostLecture.push_back(std::move(AControleur));
}

void TNetBase::AjouterControleurPreEcriture(IPtr<IControleurPreEcriture> AControleur) {
    if (AControleur)
        FControleursPreEcriture.push_back(std::move(AControleur));
}

void TNetBase::ControlesPostLecture() {
    for (const IPtr<IControleurPostLecture>& c : std::vector<IPtr<IControleurPostLecture>>(FControleursPostLecture))
        c->Controler(this);
}

void TNetBase::ControlesPreEcriture() {
    for (const IPtr<IControleurPreEcriture>& c : std::vector<IPtr<IControleurPreEcriture>>(FControleursPreEcriture))
        c->Controler(this);
}

void TNetBase::InstallerVerifiable() {
    IPtr<IInterface> verifiable;
    if (FInstanciateur)
        FInstanciateur->GetVerifiable(this, verifiable);
    if (verifiable.get() == FVerifiable.get())
        return;
    RetirerVerifiable();
    FVerifiable = verifiable;
    if (FVerifiable)
        if (IPtr<IRegistreVerifiables> registre = Extension<IRegistreVerifiables>())
            registre->Ajouter(FVerifiable.get());
}

void TNetBase::RetirerVerifiable() {
    if (!FVerifiable)
        return;
    if (IPtr<IRegistreVerifiables> registre = Extension<IRegistreVerifiables>())
        registre->Enlever(FVerifiable.get());
    FVerifiable = nullptr;
}

// --- Service proxies

void TNetBase::SetListeProxiesLocale(std::unique_ptr<TListeProxiesServicesInvocables> AListe) {
    if (!AListe)
        AListe = std::make_unique<TListeProxiesServicesInvocables>();
    DetacherAcces(FAccesLocal);
    FProxiesLocaux = std::move(AListe);
    FAccesLocal = NouvelAcces(FProxiesLocaux.get());
    MettreAJourProxies();
}

void TNetBase::SetListeProxiesDistante(std::unique_ptr<TListeProxiesServicesInvocables> AListe) {
    DetacherAcces(FAccesDistant);
    FProxiesDistants = std::move(AListe);
    FAccesDistant = NouvelAcces(FProxiesDistants.get());
    MettreAJourProxies();
}

void TNetBase::SetNombreSimulations(int32_t ANombre) {
    FNombreSimulations = std::max(0, ANombre);
    MettreAJourProxies();
}

void TNetBase::MettreAJourProxies() {
    FProxiesCourants = FProxiesDistants ? FProxiesDistants.get() : FProxiesLocaux.get();
    if (!FBaseXi || AEtat(ENB_SansPersistance))
        return;
    const IPtr<IAccesListeProxies>& acces = FNombreSimulations > 0 || !FProxiesDistants ? FAccesLocal : FAccesDistant;
    TSetupBaseXi::DefinirProxies(FBaseXi, IPtr<IInterface>(acces.get()));
}

// --- Clones

TNetBase* TNetBase::NouvelleInstance(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateursApplication,
                                     IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptionsCreation,
                                     TBaseXi* ABaseXi) {
    return Creer<TNetBase>(ANumeroBase, AInvocateursApplication, std::move(AInstanciateur), AOptionsCreation, ABaseXi);
}

TNetBase* TNetBase::Cloner() {
    TNetBase* clone;
    if (FInstanciateurDonne) {
        clone = NouvelleInstance(FNumeroBase, FInvocateursApplication, FInstanciateurDonne,
                                 EtatNetBase(ENB_SansPersistance), FBaseXi);
    } else {
        // A base made without an instanciator gives its clone a file object like its own.
        clone = new TNetBase(FBaseXi, FListeFormatters, FFichier ? FFichier->GetExtension() : QString(), FNumeroBase,
                             EtatNetBase(ENB_SansPersistance));
        clone->MarquerConstruit();
        clone->FInvocateursApplication = FInvocateursApplication;
        clone->FContexte = FContexte;
    }
    clone->FIdentifiant = GetIdentifiant();
    clone->FValeurOpaque = FValeurOpaque;
    clone->FGestionnaireVerrouillage = FGestionnaireVerrouillage;
    clone->FVersionCourante = FVersionCourante;
    clone->CopierDepuis(this);
    return clone;
}

void TNetBase::CopierDepuis(TNetBase* ASource) {
    FBaseSource = ASource;
    CopierProprietes(ASource);
    SetVersion(ASource->FVersionBase, false);
}

// --- Hooks

bool TNetBase::EstChargee() { return AEtat(ENB_BaseChargee); }

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
    FBaseXi = ABaseXi;
    MettreAJourProxies();
}

void TNetBase::AvantLectureDonnees(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetBase::ApresLectureDonnees(IProgression*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetBase::FinChargement() {}
void TNetBase::ApresEnregistrerSous(const QString&, IProgression*) {}
void TNetBase::DeclarerContenu() { DeclarerTables(); }
void TNetBase::DeclarerTables() {}

void TNetBase::CopierProprietes(TNetBase* ASource) {
    FGenreProduit = ASource->FGenreProduit;
    if (FFichier && ASource->FFichier && FFichier->GetExtension() != ASource->FFichier->GetExtension())
        FFichier->SetExtension(ASource->FFichier->GetExtension());
}

void TNetBase::EvenementEcriture(TypeEvenementNetBase, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::VerifierVersion(const TypeVersion& AVersionFichier, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (TypeVersion(AVersionFichier, 3) > TypeVersion(GetVersionCourante(), 3))
        AErreur = Erreur(QStringLiteral("Lecture de base ultérieure impossible"));
}

void TNetBase::FichiersAExclure(QStringList& AExtensions) { AExtensions.clear(); }
bool TNetBase::AParametresUtilisateur(int32_t) { return false; }
bool TNetBase::PeutLireParametresUtilisateur() { return true; }

bool TNetBase::ChoisirNomEnregistrerSous(const QString&, QString& AChemin) {
    AChemin.clear();
    return false;
}

bool TNetBase::AvantOuverture() { return true; }
bool TNetBase::ApresLecture(const TypeVersion&, bool, IProgression*) { return true; }
void TNetBase::ApresFermeture() {}
void TNetBase::LireParametresUtilisateur(IFormatter*, IProgression*) {}
void TNetBase::ApresLectureParametresUtilisateur(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetBase::EcrireParametresUtilisateur(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetBase::ApresChargementParametresUtilisateur(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::EcrireParametres(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetBase::LireParametres(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::ExecuterCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) {
    if (auto commande = Supports<ICommandeExecutable>(ACommande))
        commande->Executer(AErreur);
    else
        AErreur = Erreur(QStringLiteral("Commande non prise en charge"));
}

void TNetBase::SauverCurseurs() {
    for (TNetXi* t : FNetTables)
        if (auto* xi = t->Xi(); xi && xi->GestionCourant())
            xi->GestionCourant()->Sauver();
}

void TNetBase::RestaurerCurseurs() {
    for (TNetXi* t : FNetTables)
        if (auto* xi = t->Xi(); xi && xi->GestionCourant())
            xi->GestionCourant()->Restaurer();
}

// --- The file set

QStringList TNetBase::ExtensionsCompagnons() {
    return {QStringLiteral(".sem"),  QStringLiteral(".bak"), QStringLiteral(".tmp"),
            QStringLiteral(".zip"),  QStringLiteral(".sav"), QStringLiteral(".ivb"),
            QStringLiteral(".arch"), QStringLiteral(".cfg"), QStringLiteral(".sauv")};
}

QString TNetBase::DossierPropre(const QString& ACheminBase) {
    const QFileInfo info(ACheminBase);
    return QDir(info.absolutePath()).filePath(NomSur(info.completeBaseName().trimmed()));
}

QString TNetBase::NomFichier() const { return FChemin; }

bool TNetBase::SetNomFichier(const QString& AChemin, bool ANomSeul) {
    const QString avant = FChemin;
    if (AChemin.isEmpty()) {
        FChemin.clear();
    } else {
        if (FFichier) {
            FFichier->SetChemin(AChemin, !ANomSeul);
            FChemin = FFichier->GetChemin();
        } else {
            FChemin = AChemin;
        }
    }
    if (FChemin != avant)
        Notifier(evt_NomBaseChange);
    return true;
}

QStringList TNetBase::ListerFichiersBase(const QString& AChemin, const TypeOptionsListeFichiersBase& AOptions,
                                         IFichierNetBase* AFichier) {
    QStringList fichiers;
    if (AChemin.isEmpty())
        return fichiers;
    const QFileInfo base(AChemin);
    const QString nom = base.completeBaseName();
    const QString exclu =
        QFileInfo(AFichier && !AFichier->GetChemin().isEmpty() ? AFichier->GetChemin() : AChemin).absoluteFilePath();
    if (AOptions.Exclure || !AOptions.Extensions.isEmpty()) {
        const QDir dossier(base.absolutePath());
        const QFileInfoList entrees =
            dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& f : entrees) {
            if (f.completeBaseName() != nom || f.absoluteFilePath() == exclu)
                continue;
            const QString extension = f.suffix().isEmpty() ? QString() : u'.' + f.suffix();
            const bool dansListe = AOptions.Extensions.contains(extension, Qt::CaseInsensitive);
            if (dansListe != AOptions.Exclure)
                fichiers << f.absoluteFilePath();
        }
    }
    if (AOptions.AvecFichiersUtilisateurs) {
        const QDir utilisateurs(QDir(DossierPropre(AChemin)).filePath(QLatin1String(DossierUtilisateurs)));
        for (const QFileInfo& f :
             utilisateurs.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name))
            fichiers << f.absoluteFilePath();
    }
    return fichiers;
}

void TNetBase::CopierFichiersBase(const QString& ASource, const QString& ADestination, IPtr<IErreur>& AErreur,
                                  const QStringList& AFichiers, IFichierNetBase* AFichier) {
    AErreur = nullptr;
    try {
        if (AFichier) {
            AFichier->ViderDestination(ADestination, AErreur);
            if (!AErreur)
                AFichier->CopierVers(ADestination, 1, AErreur);
            if (AErreur)
                return;
        }
        // Every file is taken from the source base's folder and lands in the
        // destination base's folder, under the same name relative to the base.
        const QString racineSource = QFileInfo(SansExtension(ASource)).absoluteFilePath();
        const QString racineDestination = QFileInfo(SansExtension(ADestination)).absoluteFilePath();
        const QString dossierSource = QFileInfo(ASource).absolutePath();
        const QString dossierDestination = QFileInfo(ADestination).absolutePath();
        for (const QString& f : AFichiers) {
            const QString source = QDir::cleanPath(QFileInfo(f).absoluteFilePath());
            if (!QFileInfo(source).isFile())
                continue;
            const QString cible = racineDestination + source.mid(racineSource.size());
            const QString texte = QStringLiteral("Erreur de copie du fichier %1 en %2").arg(source, cible);
            if (!source.startsWith(racineSource) || !EstDans(source, dossierSource) ||
                !EstDans(cible, dossierDestination))
                throw Exception(texte);
            QDir().mkpath(QFileInfo(cible).absolutePath());
            QFile lecture(source);
            QString detail;
            if (!lecture.open(QIODevice::ReadOnly) || !TFichierSur::Ecrire(cible, lecture.readAll(), &detail))
                throw Exception(texte);
        }
    } catch (const Exception& e) {
        AErreur = Erreur(e.Message());
    }
}

bool TNetBase::ZipperFichiersBase(TCompresseurZip* AZipper, const QStringList& AFichiers, IFichierNetBase* AFichier) {
    try {
        bool resultat = AFichier ? AFichier->AjouterAuZip(AZipper) : true;
        for (const QString& f : AFichiers)
            resultat = AZipper->AjouterFichier(f, false, f) && resultat;
        return resultat;
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionNet(Resultat(Erreur(e.Message())));
    }
}

bool TNetBase::SupprimerFichiersBase() {
    if (!FFichier)
        return false;
    const QString chemin = FFichier->GetChemin();
    FermerFichier();
    const bool supprime = FFichier->Supprimer();
    if (supprime) {
        TypeOptionsListeFichiersBase options;
        options.Exclure = true;
        for (const QString& f : ListerFichiersBase(chemin, options, FFichier.get()))
            QFile::remove(f);
    }
    return supprime;
}

void TNetBase::NomFichierUtilisateur(uint8_t AGenre, uint32_t ANumeroUtilisateur, QString& AChemin,
                                     uint8_t AGenreProduit, const QString& AExtension) {
    const QDir dossier(QDir(DossierPropre(FChemin)).filePath(QLatin1String(DossierUtilisateurs)));
    auto hex = [](uint32_t AValeur, int ALargeur) {
        return QStringLiteral("%1").arg(AValeur, ALargeur, 16, QLatin1Char('0')).toUpper();
    };
    AChemin = dossier.filePath(QStringLiteral("%1_%2_%3.%4")
                                   .arg(hex(AGenre, 2), hex(ANumeroUtilisateur, 8), hex(AGenreProduit, 2), AExtension));
    const QString ancien =
        dossier.filePath(QStringLiteral("%1_%2.%3").arg(hex(AGenre, 2), hex(ANumeroUtilisateur, 8), AExtension));
    if (QFileInfo(ancien).isFile())
        QFile::rename(ancien, AChemin);
}

void TNetBase::NomFichierParametresUtilisateur(uint8_t AGenre, uint32_t ANumeroUtilisateur, QString& AChemin,
                                               uint8_t AGenreProduit) {
    NomFichierUtilisateur(AGenre, ANumeroUtilisateur, AChemin, AGenreProduit, QStringLiteral("util"));
}

void TNetBase::NomFichierParametresImpression(uint8_t AGenre, uint32_t ANumeroUtilisateur, QString& AChemin,
                                              uint8_t AGenreProduit) {
    NomFichierUtilisateur(AGenre, ANumeroUtilisateur, AChemin, AGenreProduit, QStringLiteral("imp"));
}

// --- Opening the file with sharing modes

TypeModesOuvertureFichier TNetBase::ModesOuDefaut(const TypeModesOuvertureFichier& AModes) {
    TypeModesOuvertureFichier modes = AModes;
    if (modes.empty() && FInstanciateurDonne)
        FInstanciateurDonne->GetModesOuverture(this, modes);
    if (modes.empty())
        modes = {GOF_LectureEcriture};
    return modes;
}

bool TNetBase::TenterOuverture(TypeModeOuvertureFichier AMode) {
    const bool existe = FFichier->Existe();
    const bool creation = AEtat(ENB_CreationEnCours) || AEtat(ENB_CopieEnregistrement) || AEtat(ENB_EcritureEnCours);
    if (!existe && !creation)
        return true; // nothing to open: a base kept in memory
    auto verrou = std::make_unique<TVerrouFichierBase>();
    if (!verrou->Prendre(FFichier->GetChemin(), AMode))
        return false;
    IPtr<IErreur> e;
    try {
        if (existe)
            FFichier->Ouvrir(AMode, false, e);
        else
            FFichier->Creer(AMode, e);
    } catch (const std::exception&) {
        return false;
    }
    if (e)
        return false;
    FVerrou = std::move(verrou);
    return true;
}

void TNetBase::OuvrirFichiers(const TypeModesOuvertureFichier& AModes,
                              IGestionResultatVerrouillageFichier* AGestionnaire) {
    const TypeModesOuvertureFichier modes = ModesOuDefaut(AModes);
    IPtr<IGestionResultatVerrouillageFichier> gestionnaire =
        AGestionnaire ? IPtr<IGestionResultatVerrouillageFichier>(AGestionnaire) : FGestionnaireVerrouillage;
    if (!FFichier)
        return;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        FermerFichier();
        if (TenterOuverture(modes[i])) {
            FModeOuverture = modes[i];
            if (gestionnaire)
                gestionnaire->SuccesOuverture(this, modes[i]);
            return;
        }
        FermerFichier();
        if (gestionnaire)
            gestionnaire->EchecOuverture(this, modes[i], FFichier->GetChemin(),
                                         i + 1 < modes.size() ? modes[i + 1] : GOF_Aucun);
    }
}

void TNetBase::FermerFichier() {
    if (FFichier)
        FFichier->Fermer();
    FVerrou.reset();
}

bool TNetBase::VerrouTenu() const { return FVerrou && FVerrou->Tenu(); }

bool TNetBase::ReouvrirFichier(bool AReouvrir) {
    try {
        FFichier->Reouvrir(AReouvrir);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// --- Identifying and opening a base

int32_t TNetBase::IdentifierFichier(const QString& AChemin, const TClasseNetFormatter*& AClasse, uint8_t& AGenreProduit,
                                    TypeVersion& AVersion) {
    AClasse = nullptr;
    if (!FListeFormatters)
        return -1;
    return FListeFormatters->LireVersionFichier(AChemin, AClasse, AVersion, AGenreProduit);
}

void TNetBase::ControlerFormat(int32_t ACode, const TypeVersion& AVersion) {
    IPtr<IErreur> e;
    switch (ACode) {
    case 0:
        return;
    case 1:
        // The formatters' code for a file they read: only a later version is refused.
        VerifierVersion(AVersion, e);
        break;
    case -3:
        e = Erreur(QStringLiteral("Le fichier n'existe pas !"));
        break;
    case -2:
        e = Erreur(QStringLiteral("Le fichier est utilisé par un autre processus"));
        break;
    default:
        e = Erreur(QStringLiteral("Fichier invalide"));
        break;
    }
    if (e)
        throw EExceptionNet(Resultat(e));
}

void TNetBase::PreparerProgression(IProgression* AProgression) {
    if (!AProgression)
        return;
    const TypeVersion courante = GetVersionCourante();
    if (TypeVersion(FVersionFichier, 3) < TypeVersion(courante, 3) || AEtat(ENB_ConversionNecessaire))
        AProgression->SetTexte(
            QStringLiteral("Conversion de la base de %1 en %2")
                .arg(TypeVersion(FVersionFichier, 4).EnChaine(), TypeVersion(courante, 4).EnChaine()));
    else
        AProgression->SetTexte(QStringLiteral("Lecture de la base %1").arg(FChemin));
    AProgression->SetPosition(0);
    AProgression->SetMaximum(NombreNetTables() + 1);
    AProgression->Afficher();
}

void TNetBase::OuvrirBase(const QString& AChemin, const TypeModesOuvertureFichier& AModes, IPtr<IErreur>& AErreur,
                          IInterface* ADonnees, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                          IProgression* AProgression) {
    OuvrirBaseUneFois(AChemin, AModes, AErreur, ADonnees, AUtilisateur, AProgression, 0);
}

void TNetBase::OuvrirBaseUneFois(const QString& AChemin, const TypeModesOuvertureFichier& AModes,
                                 IPtr<IErreur>& AErreur, IInterface* ADonnees,
                                 const TypeArgumentsFichierUtilisateur& AUtilisateur, IProgression* AProgression,
                                 int ATentative) {
    AErreur = nullptr;
    FIdentifiant.clear();
    FValeurOpaque = 0;
    FModeOuverture = GOF_Aucun;

    const TClasseNetFormatter* classe = nullptr;
    uint8_t genre = 0;
    TypeVersion version;
    const int32_t code = IdentifierFichier(AChemin, classe, genre, version);
    ControlerFormat(code, version);
    FGenreProduit = genre;
    SetVersion(version, true);
    SetNomFichier(AChemin, false);

    // When every mode fails and the handler lets it be, the reading below
    // finds no open file ("Fichier %s non verrouillé") and is abandoned.
    OuvrirFichiers(AModes, nullptr);
    ViderTables();
    AvantOuverture();
    PreparerProgression(AProgression);

    try {
        IPtr<IFournisseurFluxLecture> fournisseur(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
        LireDonnees(fournisseur.get(), AProgression, AErreur);
        if (AParametresUtilisateur(1))
            LireParametresUtilisateurFichier(AUtilisateur, AProgression, AErreur);
        else if (PeutLireParametresUtilisateur()) {
            IPtr<IErreur> e;
            ApresLectureParametresUtilisateur(e);
        }
        if (AProgression)
            AProgression->Masquer();
        SetVersion(GetVersionCourante(), false);
        ControlesPostLecture();
        ApresLecture(FVersionFichier, false, AProgression);
        FinChargement();
        Notifier(evt_FinLectureBase);
        return;
    } catch (const EExceptionLectureCommandesSurConversion&) {
        // Compacted below, outside the handler.
    } catch (const EExceptionAbandonLecture& e) {
        if (AProgression)
            AProgression->Masquer();
        if (e.Resultat())
            AErreur = Supports<IErreur>(e.Resultat());
        FermerFichier();
        FermerBase();
        ApresFermeture();
        throw;
    } catch (...) {
        if (AProgression)
            AProgression->Masquer();
        FermerFichier();
        FermerBase();
        ApresFermeture();
        throw;
    }
    // Commands of an older layout: the file is compacted, then opened again.
    if (AProgression)
        AProgression->Masquer();
    FermerFichier();
    FermerBase();
    ApresFermeture();
    const bool compacte =
        FCompactage && ATentative == 0 && FCompactage->Compacter(AChemin, FGenreProduit, AProgression, FVersionFichier);
    if (!compacte)
        throw EExceptionAbandonLecture(ErreurInconnue, Resultat(AErreur));
    OuvrirBaseUneFois(AChemin, AModes, AErreur, ADonnees, AUtilisateur, AProgression, ATentative + 1);
}

void TNetBase::LireDonnees(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, IPtr<IErreur>& AErreur) {
    QStringList classesLues;
    TypeStyleProgression style = SPR_Normal;
    bool miseAJour = false;
    try {
        NotifierApplication(cNotifAvantOuverture);
        Notifier(evt_AvantLectureDonnees);
        if (AProgression)
            AProgression->SetPosition(0);
        IPtr<IErreur> e;
        AvantLectureDonnees(e);
        AjouterSousErreur(e, AErreur, TitreLecture);

        RetirerEtat(ENB_BaseChargee);
        if (FBaseXi) {
            FBaseXi->Publisher().InhiberEvenementsBase();
            miseAJour = true;
        }
        AjouterEtat(ENB_LectureEnCours);

        AFournisseur->Preparer(this);
        try {
            e = nullptr;
            FFichier->Lire(classesLues, e, AProgression);
            AjouterSousErreur(e, AErreur, TitreLecture);
            if (AProgression)
                AProgression->Pas();
        } catch (const EExceptionFormatFichierInconnu& x) {
            AFournisseur->Terminer(this);
            throw EExceptionAbandonLecture(ErreurInconnue, x.Resultat());
        } catch (const EExceptionLectureFichier& x) {
            AFournisseur->Terminer(this);
            throw EExceptionAbandonLecture(ErreurInconnue, x.Resultat());
        } catch (...) {
            AFournisseur->Terminer(this);
            throw;
        }
        AFournisseur->Terminer(this);

        if (FBaseXi) {
            for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
                TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i);
                if (!classesLues.contains(table->ToString()))
                    FBaseXi->CreerArticlesInitiaux(table->ClasseTable(), EstLectureFluxComplet());
            }
            FBaseXi->DeclarerValeursInterditesTables();
        }
        if (FConvertisseurs) {
            if (AProgression) {
                style = AProgression->GetStyle();
                AProgression->SetStyle(SPR_Indetermine);
            }
            AjouterSousErreur(FConvertisseurs->TraiterPostLecture(), AErreur, TitreLecture);
            if (AProgression)
                AProgression->SetStyle(style);
        }
        RetirerEtat(ENB_LectureEnCours);
        if (EstLectureFluxComplet() && FInstanciateur)
            FInstanciateur->ApresOuverture(this);
        Notifier(evt_FinLectureDonnees);
        InstallerVerifiable();

        if (AProgression) {
            style = AProgression->GetStyle();
            AProgression->SetStyle(SPR_Indetermine);
        }
        e = nullptr;
        EvenementEcriture(evt_FinLectureBase, e);
        AjouterSousErreur(e, AErreur, TitreLecture);
        e = nullptr;
        AppliquerPatchs(e);
        AjouterSousErreur(e, AErreur, TitreLecture);
        if (FInstanciateur) {
            IPtr<IControleFinLecture> controle;
            FInstanciateur->GetControleFinLecture(controle);
            if (controle) {
                e = nullptr;
                controle->Controler(this, e);
                AjouterSousErreur(e, AErreur, TitreLecture);
            }
        }
        if (FBaseXi)
            FBaseXi->MettreAJourApresLecture();
        e = nullptr;
        ApresLectureDonnees(AProgression, e);
        AjouterSousErreur(e, AErreur, TitreLecture);
        if (AProgression)
            AProgression->SetStyle(style);

        if (IPtr<IVerificationFinLecture> v = Supports<IVerificationFinLecture>(FVerifiable)) {
            e = nullptr;
            v->VerifierEnFinDeLecture(e);
            AjouterSousErreur(e, AErreur, TitreLecture);
        }

        AjouterEtat(ENB_BaseChargee);
        if (miseAJour) {
            miseAJour = false;
            FBaseXi->Publisher().DesinhiberEvenementsBase();
        }
        Notifier(evt_ChargementBaseChange);
        NotifierApplication(cNotifApresOuverture);
        LibererConvertisseurs();
    } catch (const EExceptionLectureCommandesSurConversion&) {
        LibererConvertisseurs();
        if (miseAJour)
            FBaseXi->Publisher().DesinhiberEvenementsBase();
        RetirerEtat(ENB_LectureEnCours);
        throw;
    } catch (const EExceptionAbandonLecture& x) {
        LibererConvertisseurs();
        if (miseAJour)
            FBaseXi->Publisher().DesinhiberEvenementsBase();
        RetirerEtat(ENB_LectureEnCours);
        AjouterSousErreur(x.Resultat(), AErreur, TitreLecture);
        throw EExceptionAbandonLecture(x.Cause(), Resultat(AErreur));
    } catch (const std::exception& x) {
        LibererConvertisseurs();
        if (miseAJour)
            FBaseXi->Publisher().DesinhiberEvenementsBase();
        RetirerEtat(ENB_LectureEnCours);
        AjouterException(x, AErreur, TitreLecture);
        throw EExceptionAbandonLecture(ErreurInconnue, Resultat(AErreur));
    }
}

void TNetBase::AppliquerPatchs(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FInstanciateur)
        return;
    std::vector<IPtr<IPatcheurBase>> patcheurs;
    FInstanciateur->GetPatcheurs(this, patcheurs);
    IPtr<IErreur> erreurs;
    for (const IPtr<IPatcheurBase>& p : patcheurs) {
        IPtr<IErreur> e;
        p->Appliquer(this, FVersionFichier, AEtat(ENB_ConversionNecessaire), e);
        AjouterSousErreur(e, erreurs, QStringLiteral("PATCHS CORRECTIFS"));
    }
    AErreur = erreurs;
}

void TNetBase::LireBaseDepuisStream(IFormatter* AFormatter, IFormatter* AFormatterParametresUtilisateur,
                                    IPtr<IErreur>& AErreur, IProgression* AProgression) {
    AErreur = nullptr;
    const QString titre = QStringLiteral("Erreurs LireBaseDepuisStream");
    AjouterEtat(ENB_LectureFlux);
    try {
        IPtr<IFournisseurFluxLecture> fournisseur(Creer<TFournisseurFluxLectureFluxAgglomere>(AFormatter));
        IPtr<IErreur> e;
        LireDonnees(fournisseur.get(), AProgression, e);
        AjouterSousErreur(e, AErreur, titre);
        if (AFormatterParametresUtilisateur) {
            e = nullptr;
            ChargerParametresUtilisateur(AFormatterParametresUtilisateur, AProgression, e, nullptr);
            AjouterSousErreur(e, AErreur, titre);
        }
        FinChargement();
        Notifier(evt_FinLectureBase);
    } catch (...) {
        RetirerEtat(ENB_LectureFlux);
        throw;
    }
    RetirerEtat(ENB_LectureFlux);
}

// --- New bases

void TNetBase::InitialiserNouvelleBase(const std::function<void(TNetBase*)>& ARemplisseur, bool ACharge,
                                       IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    bool miseAJour = false;
    try {
        const TClasseNetFormatter* classe = FListeFormatters ? FListeFormatters->ClasseCourante() : nullptr;
        if (classe)
            FGenreProduit = classe->GenreProduit(classe);
        SetVersion(GetVersionCourante(), true);
        if (FBaseXi) {
            FBaseXi->Publisher().InhiberEvenementsBase();
            miseAJour = true;
        }
        ViderTables();
        if (ARemplisseur)
            ARemplisseur(this);
        NouvelIdentifiant();
        if (FBaseXi) {
            FBaseXi->CreerArticlesInitiaux(std::nullopt, false);
            FBaseXi->DeclarerValeursInterditesTables();
        }
        IPtr<IErreur> e;
        ApresLectureParametresUtilisateur(e);
        if (ACharge) {
            AjouterEtat(ENB_BaseChargee);
            if (miseAJour) {
                miseAJour = false;
                FBaseXi->Publisher().DesinhiberEvenementsBase();
            }
            InstallerVerifiable();
            Notifier(evt_ChargementBaseChange);
            FinChargement();
            Notifier(evt_FinLectureBase);
            Notifier(evt_FinLectureParametresUtilisateurs);
        } else if (miseAJour) {
            miseAJour = false;
            FBaseXi->Publisher().DesinhiberEvenementsBase();
        }
    } catch (...) {
        if (miseAJour)
            FBaseXi->Publisher().DesinhiberEvenementsBase();
        FermerBase();
        throw;
    }
}

void TNetBase::NouvelleBase(const QString& AChemin, const TypeModesOuvertureFichier& AModes, IPtr<IErreur>& AErreur,
                            IInterface* ADonnees, bool, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                            const std::function<void(TNetBase*)>& ARemplisseur, IProgression* AProgression) {
    SetNomFichier(AChemin, false);
    InitialiserNouvelleBase(ARemplisseur, false, AErreur);
    CreerBase(AChemin, AModes, AErreur, AUtilisateur, ADonnees, AProgression);
}

void TNetBase::CreerBase(const QString& AChemin, const TypeModesOuvertureFichier& AModes, IPtr<IErreur>& AErreur,
                         const TypeArgumentsFichierUtilisateur& AUtilisateur, IInterface* ADonnees,
                         IProgression* AProgression) {
    AErreur = nullptr;
    try {
        SetNomFichier(AChemin, false);
        AjouterEtat(ENB_CreationEnCours);
        try {
            OuvrirFichiers(AModes, nullptr);
        } catch (...) {
            RetirerEtat(ENB_CreationEnCours);
            throw;
        }
        RetirerEtat(ENB_CreationEnCours);
        if (!FFichier || !FFichier->GetFichierReseau())
            throw EExceptionVerrouillageFichier(
                Resultat(Erreur(QStringLiteral("Impossible de créer le fichier %1").arg(FChemin))));
        if (AProgression) {
            AProgression->SetTexte(QStringLiteral("Création de la base %1").arg(FChemin));
            AProgression->Afficher();
        }
        Enregistrer(AUtilisateur, AErreur, ADonnees, 1, AProgression);
        PreparerProgression(AProgression);
        if (FInstanciateur)
            FInstanciateur->AvantFermeture(this);
        ViderTables();
        AvantOuverture();
        IPtr<IFournisseurFluxLecture> fournisseur(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
        LireDonnees(fournisseur.get(), AProgression, AErreur);
        if (AParametresUtilisateur(1))
            LireParametresUtilisateurFichier(AUtilisateur, AProgression, AErreur);
        try {
            ControlesPostLecture();
        } catch (const EExceptionAbandonLecture& e) {
            if (e.Resultat())
                AErreur = Supports<IErreur>(e.Resultat());
            throw;
        }
        ApresLecture(FVersionBase, false, AProgression);
        FinChargement();
        Notifier(evt_FinLectureBase);
        Notifier(evt_FinLectureParametresUtilisateurs);
        Enregistrer(AUtilisateur, AErreur, ADonnees, 1, AProgression);
        if (AProgression)
            AProgression->Masquer();
    } catch (...) {
        if (AProgression)
            AProgression->Masquer();
        Fermer(false, AUtilisateur, AProgression);
        ApresFermeture();
        throw;
    }
}

// --- Saving

void TNetBase::Enregistrer(const TypeArgumentsFichierUtilisateur& AUtilisateur, IPtr<IErreur>& AErreur,
                           IInterface* ADonnees, int32_t AModeUtilisateur, IProgression* AProgression) {
    AErreur = nullptr;
    if (AProgression)
        AProgression->SetTexte(QStringLiteral("Enregistrement base en cours"));
    EcrireBase(nullptr, AProgression, AErreur, ADonnees);
    if (AModeUtilisateur == 2 || (AModeUtilisateur == 1 && AParametresUtilisateur(0))) {
        IPtr<IErreur> ignoree;
        EcrireParametresUtilisateurFichier(AUtilisateur, AProgression, ignoree);
    }
}

void TNetBase::EcrireBase(IFormatter* ADestination, IProgression* AProgression, IPtr<IErreur>& AErreur, IInterface*) {
    AErreur = nullptr;
    ControlesPreEcriture();
    const bool propreFichier = ADestination == nullptr;
    if (propreFichier) {
        RetirerEtat(ENB_ConversionNecessaire);
        AjouterEtat(ENB_EcritureEnCours);
    }
    try {
        if (AProgression) {
            AProgression->SetPosition(0);
            AProgression->SetMaximum(NombreNetTables() + 1);
        }
        IPtr<IErreur> e;
        EvenementEcriture(evt_AvantEcritureBase, e);
        AjouterSousErreur(e, AErreur, TitreEcriture);
        Notifier(evt_AvantEcritureBase);
        e = nullptr;
        FFichier->Ecrire(ADestination, e, AProgression);
        AjouterSousErreur(e, AErreur, TitreEcriture);
        if (AProgression)
            AProgression->Pas();
        if (AErreur)
            throw EExceptionEcritureFichier(Resultat(AErreur));
        if (FSession)
            FSession->Terminer();
        if (propreFichier && FControle2 && FControleurPostEcriture)
            FControleurPostEcriture->Controler(this);
    } catch (const EExceptionEcritureFichier& x) {
        if (propreFichier)
            RetirerEtat(ENB_EcritureEnCours);
        if (x.Resultat() != Resultat(AErreur))
            AjouterSousErreur(x.Resultat(), AErreur, TitreEcriture);
        if (!AErreur)
            AjouterSousErreur(Erreur(x.Message()), AErreur, TitreEcriture);
        if (dynamic_cast<const EExceptionEcritureFichierPhysique*>(&x))
            throw EExceptionEcritureFichierPhysique(Resultat(AErreur));
        throw EExceptionEcritureFichier(Resultat(AErreur));
    } catch (const std::exception& x) {
        if (propreFichier)
            RetirerEtat(ENB_EcritureEnCours);
        AjouterException(x, AErreur, TitreEcriture);
        throw EExceptionEcritureFichier(Resultat(AErreur));
    }
    if (propreFichier)
        RetirerEtat(ENB_EcritureEnCours);
}

void TNetBase::EnregistrerSous(const TypeModesOuvertureFichier& AModes, IProgression* AProgression,
                               IPtr<IErreur>& AErreur, IInterface* ADonnees, TInfosFichierEnregistrerSous* AInfos,
                               const TypeOptionsListeFichiersBase& AOptions,
                               const TypeArgumentsFichierUtilisateur& AUtilisateur) {
    AErreur = nullptr;
    TNetBase* clone = Cloner();
    const QString ancienChemin = FChemin;
    bool nouvelleCible = false;
    try {
        QString fichierUtilisateur;
        QStringList aCopier;
        if (!ancienChemin.isEmpty()) {
            NomFichierParametresUtilisateur(AUtilisateur.Genre, AUtilisateur.NumeroUtilisateur, fichierUtilisateur,
                                            AUtilisateur.GenreProduit);
            aCopier = ListerFichiersBase(ancienChemin, AOptions, FFichier.get());
        }
        clone->AjouterEtat(ENB_CopieEnregistrement);
        const TypeModesOuvertureFichier modes = ModesOuDefaut(AModes);

        const bool choixImpose = AInfos && !AInfos->FChoixUtilisateur;
        QString cible;
        for (;;) {
            if (choixImpose)
                cible = AInfos->FNomFichierControle;
            else if (!ChoisirNomEnregistrerSous(AInfos ? AInfos->FInitialDir : ancienChemin, cible) || cible.isEmpty())
                throw EExceptionAbandonUtilisateur();
            if (cible.compare(ancienChemin, Qt::CaseInsensitive) == 0)
                break;
            try {
                clone->SetNomFichier(cible, false);
                const bool existait = clone->FFichier->Existe();
                clone->OuvrirFichiers(modes, nullptr);
                if (existait) {
                    if (!clone->SupprimerFichiersBase())
                        throw EExceptionEcritureFichier(
                            Resultat(Erreur(QStringLiteral("Impossible de supprimer le fichier %1").arg(cible))));
                    clone->OuvrirFichiers(modes, nullptr);
                }
                if (!clone->FFichier->GetFichierReseau())
                    throw EExceptionVerrouillageFichier(
                        Resultat(Erreur(QStringLiteral("Impossible de créer le fichier %1").arg(cible))));
                nouvelleCible = true;
                break;
            } catch (const std::exception&) {
                if (choixImpose)
                    throw;
            }
        }

        if (nouvelleCible) {
            AjouterEtat(ENB_EnregistrerSousEnCours);
            // The base takes the target: its path, its lock (held all along)
            // and its open file, reopened in the clone's mode.
            FermerFichier();
            SetNomFichier(clone->FChemin, false);
            const TypeModeOuvertureFichier mode = clone->FModeOuverture;
            std::unique_ptr<TVerrouFichierBase> verrou = std::move(clone->FVerrou);
            clone->FFichier->Fermer();
            IPtr<IErreur> e;
            FFichier->Ouvrir(mode, true, e);
            if (e)
                throw EExceptionEcritureFichier(Resultat(e));
            FVerrou = std::move(verrou);
            FModeOuverture = mode;
        }
        if (AProgression)
            AProgression->Afficher();
        Notifier(evt_DebutEnregistrerSous);
        Enregistrer(AUtilisateur, AErreur, ADonnees, 1, AProgression);
        if (nouvelleCible && !ancienChemin.isEmpty()) {
            if (AParametresUtilisateur(0) && !fichierUtilisateur.isEmpty())
                aCopier << fichierUtilisateur;
            CopierFichiersBase(ancienChemin, FChemin, AErreur, aCopier, nullptr);
        }
        Notifier(evt_FinEnregistrerSous);
        ApresEnregistrerSous(ancienChemin, AProgression);
    } catch (...) {
        RetirerEtat(ENB_EnregistrerSousEnCours);
        if (AProgression)
            AProgression->Masquer();
        clone->Detruire();
        throw;
    }
    RetirerEtat(ENB_EnregistrerSousEnCours);
    if (AProgression)
        AProgression->Masquer();
    clone->Detruire();
}

void TNetBase::EnregistrerUneCopieSous(const QString& AChemin, QString& AMessageDisque, IPtr<IErreur>& AErreur,
                                       bool ASupprimerAvant, const TypeOptionsListeFichiersBase& AOptions) {
    AErreur = nullptr;
    AMessageDisque.clear();
    if (AChemin.compare(FChemin, Qt::CaseInsensitive) == 0) {
        AErreur = Erreur(QStringLiteral("Appel EnregistrerUneCopieSous avec même fichier que la base source"));
        return;
    }
    try {
        if (!TDisqueInfos::LeDisqueEstPret(AChemin, &AMessageDisque, false)) {
            AErreur = Erreur(AMessageDisque);
            return;
        }
        try {
            ControlesPreEcriture();
        } catch (const EExceptionControlePreEcriture& e) {
            AErreur = Erreur(e.Resultat() ? e.Resultat()->Message() : e.Message());
            return;
        }
        TNetBase* clone = Cloner();
        bool ecrit = false;
        try {
            clone->SetNomFichier(AChemin, false);
            if (ASupprimerAvant && clone->FFichier->Existe() && !clone->SupprimerFichiersBase()) {
                AErreur = Erreur(QStringLiteral("Impossible de supprimer les fichiers de meme nom avant écriture"));
                clone->Detruire();
                return;
            }
            auto verrou = std::make_unique<TVerrouFichierBase>();
            if (!verrou->Prendre(clone->FFichier->GetChemin(), GOF_LectureEcriture))
                throw EExceptionVerrouillageFichier(Resultat(Erreur(
                    QStringLiteral("la base %1 est en cours d'utilisation.").arg(clone->FFichier->GetChemin()))));
            IPtr<IErreur> e;
            if (clone->FFichier->Existe())
                clone->FFichier->Ouvrir(GOF_LectureEcriture, false, e);
            else
                clone->FFichier->Creer(GOF_LectureEcriture, e);
            if (e) {
                AErreur = e;
                clone->Detruire();
                return;
            }
            clone->FVerrou = std::move(verrou);
            e = nullptr;
            clone->EvenementEcriture(evt_AvantEcritureBase, e);
            // The clone declared its own blocks; the copy writes this base's content through them.
            e = nullptr;
            clone->FFichier->Ecrire(nullptr, e);
            if (e)
                throw EExceptionEcritureFichier(Resultat(e));
            ecrit = true;
            clone->FermerFichier();
        } catch (...) {
            clone->FermerFichier();
            if (!ecrit && clone->FFichier)
                clone->FFichier->Supprimer();
            clone->Detruire();
            throw;
        }
        clone->Detruire();
        if (FFichier && FFichier->FichierValide()) {
            const QString cible = SansExtension(AChemin) + FFichier->GetExtension();
            if (cible.compare(FChemin, Qt::CaseInsensitive) != 0) {
                IPtr<IErreur> ignoree;
                CopierFichiersBase(FChemin, cible, ignoree, ListerFichiersBase(FChemin, AOptions, FFichier.get()),
                                   nullptr);
            }
        }
        AErreur = nullptr;
    } catch (const EResultat& e) {
        AErreur = e.Resultat() ? Supports<IErreur>(e.Resultat()) : nullptr;
        if (!AErreur)
            AErreur = Erreur(e.Message());
    } catch (const Exception& e) {
        AErreur = Erreur(e.Message());
    }
}

void TNetBase::EcrireVersFormateur(IFormatter* AFormatter, bool AReouvrir) {
    if (AReouvrir && !ReouvrirFichier(true))
        throw EExceptionEcritureFichier();
    FFichier->EcrireDans(AFormatter);
}

// --- Closing

void TNetBase::Fermer(bool AEcrireFichierUtilisateur, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                      IProgression* AProgression) {
    if (AEcrireFichierUtilisateur && AParametresUtilisateur(0)) {
        IPtr<IErreur> ignoree;
        try {
            EcrireParametresUtilisateurFichier(AUtilisateur, AProgression, ignoree);
        } catch (const std::exception&) {
        }
    }
    FermerBase();
}

void TNetBase::FermerBase() {
    NotifierApplication(cNotifAvantFermeture);
    Notifier(evt_AvantFermetureBase);
    LibererBase();
    if (FBaseXi) {
        FBaseXi->Vider();
        NotifierApplication(cNotifApresFermeture);
    }
}

void TNetBase::LibererBase() {
    if (FInstanciateur) {
        FInstanciateur->NotifierLiberation();
        FInstanciateur->AvantFermeture(this);
    }
    RetirerEtat(ENB_BaseChargee);
    Notifier(evt_ChargementBaseChange);
    // A closed base holds no file and no lock.
    FermerFichier();
    SetNomFichier(QString(), false);
    if (FProxiesLocaux)
        FProxiesLocaux->Vider();
    if (FProxiesDistants)
        FProxiesDistants->Vider();
}

void TNetBase::ViderTables() {
    if (FBaseXi) {
        FBaseXi->Vider();
        FBaseXi->Publisher().InhiberEvenementsBase();
        try {
            FBaseXi->ReinitialiserParametres();
        } catch (...) {
            FBaseXi->Publisher().DesinhiberEvenementsBase();
            throw;
        }
        FBaseXi->Publisher().DesinhiberEvenementsBase();
    }
    if (!EstLectureFluxComplet() && FInstanciateur)
        FInstanciateur->InitialiserBase(this);
}

bool TNetBase::EstFichierBase(const QString& AChemin) {
    try {
        const TClasseNetFormatter* classe = nullptr;
        uint8_t genre = 0;
        TypeVersion version;
        if (IdentifierFichier(AChemin, classe, genre, version) != 1 || !classe)
            return false;
        IPtr<IErreur> e;
        VerifierVersion(version, e);
        if (e)
            return false;
        // A file object of its own, read-only: this base's file and lock stay as they are.
        IPtr<IFichierNetBase> fichier(Creer<TFichierNetBase>(this, FListeFormatters, FFichier->GetExtension()));
        struct TGarde {
            IPtr<IFichierNetBase>& F;
            ~TGarde() {
                F->Fermer();
                TObjetInterfacable* o = ObjetDe(F.get());
                F = nullptr;
                if (o && !o->LiberationAutomatique())
                    o->Detruire();
            }
        } garde{fichier};
        fichier->SetChemin(AChemin, true);
        fichier->Ouvrir(GOF_LectureSeule, false, e);
        IFichierNetBase* brut = fichier.get();
        if (e || FListeFormatters->ClassePourFichier(brut) != classe)
            return false;
        TNetFormatter* f = classe->CreerSurFichier(classe, brut);
        IPtr<IInterface> gardeFormatter(f->Interface());
        f->SetContexte(FContexte);
        f->Flux()->SetPosition(0);
        IPtr<INetFormatter> net = Supports<INetFormatter>(f->Interface());
        const TypeVersion versionFichier = FVersionFichier;
        bool miseAJour = false;
        if (FBaseXi) {
            FBaseXi->Publisher().InhiberEvenementsBase();
            miseAJour = true;
        }
        bool lu = false;
        try {
            e = nullptr;
            net->LireEntete(e);
            lu = !e;
        } catch (const std::exception&) {
        }
        if (miseAJour)
            FBaseXi->Publisher().DesinhiberEvenementsBase();
        FVersionFichier = versionFichier;
        return lu;
    } catch (const std::exception&) {
        return false;
    }
}

// --- Per-user settings file

void TNetBase::EcrireParametresUtilisateurFichier(const TypeArgumentsFichierUtilisateur& AUtilisateur,
                                                  IProgression* AProgression, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    QString chemin;
    NomFichierParametresUtilisateur(AUtilisateur.Genre, AUtilisateur.NumeroUtilisateur, chemin,
                                    AUtilisateur.GenreProduit);
    if (AProgression)
        AProgression->SetTexte(QStringLiteral("Enregistrement des paramètres utilisateurs"));
    QString message;
    if (!TDisqueInfos::LeDisqueEstPret(chemin, &message, false)) {
        AErreur = Erreur(message);
        return;
    }
    try {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        // Built in memory, then saved crash-safe: a failure keeps the previous settings file.
        TFichierReseau memoire;
        IPtr<IErreur> e;
        IPtr<IFormatter> formatter = Supports<IFormatter>(memoire.Formatter()->Interface());
        EcrireParametresUtilisateur(formatter.get(), e);
        if (e) {
            AErreur = e;
            return;
        }
        QString detail;
        if (!TFichierSur::Ecrire(chemin, static_cast<TFluxMemoire*>(memoire.Flux())->Octets(), &detail))
            AErreur = Erreur(detail);
    } catch (const Exception& x) {
        AErreur = Erreur(x.Message());
    }
}

void TNetBase::LireParametresUtilisateurFichier(const TypeArgumentsFichierUtilisateur& AUtilisateur,
                                                IProgression* AProgression, IPtr<IErreur>& AErreur) {
    QString chemin;
    NomFichierParametresUtilisateur(AUtilisateur.Genre, AUtilisateur.NumeroUtilisateur, chemin,
                                    AUtilisateur.GenreProduit);
    QByteArray contenu;
    IPtr<IErreur> precedente;
    if (QFileInfo(chemin).isFile()) {
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly))
            contenu = f.readAll();
        if (f.error() != QFileDevice::NoError)
            precedente = Erreur(QStringLiteral("Exception (%1) en accédant aux fichiers des paramètres utilisateurs.")
                                    .arg(f.errorString()));
    }
    TFichierReseau memoire(contenu);
    IPtr<IFormatter> formatter = Supports<IFormatter>(memoire.Formatter()->Interface());
    ChargerParametresUtilisateur(formatter.get(), AProgression, AErreur, precedente);
}

void TNetBase::ChargerParametresUtilisateur(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur,
                                            IPtr<IErreur> AErreurPrecedente) {
    AErreur = AErreurPrecedente;
    const bool vide = !AFormatter || !AFormatter->Flux() || AFormatter->Flux()->Size() == 0;
    if (!AErreur && !vide) {
        if (AProgression)
            AProgression->SetTexte(QStringLiteral("Chargement des paramètres utilisateur"));
        try {
            LireParametresUtilisateur(AFormatter, AProgression);
        } catch (const Exception& e) {
            AErreur = Erreur(
                QStringLiteral("Exception (%1) en lisant le flux des paramètres utilisateurs.").arg(e.Message()));
        }
    }
    if (AErreur || vide) {
        IPtr<IErreur> e;
        ApresLectureParametresUtilisateur(e);
    }
    Notifier(evt_FinLectureParametresUtilisateurs);
    IPtr<IErreur> e;
    ApresChargementParametresUtilisateur(e);
}

// --- The base's own convenience forms

void TNetBase::CreerFichier(const QString& AChemin) {
    SetNomFichier(AChemin, false);
    AjouterEtat(ENB_CreationEnCours);
    try {
        OuvrirFichiers({GOF_LectureEcriture}, FGestionnaireVerrouillage
                                                  ? FGestionnaireVerrouillage.get()
                                                  : IPtr<IGestionResultatVerrouillageFichier>(
                                                        Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>())
                                                        .get());
    } catch (...) {
        RetirerEtat(ENB_CreationEnCours);
        throw;
    }
    RetirerEtat(ENB_CreationEnCours);
    if (!FFichier->GetFichierReseau())
        throw EExceptionEcritureFichier(
            Resultat(Erreur(QStringLiteral("Impossible de créer le fichier %1").arg(FFichier->GetChemin()))));
    Enregistrer();
}

void TNetBase::Ouvrir(const QString& AChemin, TypeModeOuvertureFichier AMode) {
    SetNomFichier(AChemin, false);
    if (!FFichier->Existe())
        throw EExceptionFichierManquant(
            Resultat(Erreur(QStringLiteral("Le fichier %1 n'existe pas").arg(FFichier->GetChemin()))));
    OuvrirFichiers({AMode}, FGestionnaireVerrouillage.get());
    if (!FFichier->GetFichierReseau())
        throw EExceptionFichierManquant(
            Resultat(Erreur(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(FFichier->GetChemin()))));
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
        AjouterSousErreur(e, erreur, TitreLecture);
    }
    FVersionBase = FVersionFichier;
    if (erreur)
        throw EExceptionLectureFichier(Resultat(erreur));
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
        throw EExceptionEcritureFichier(Resultat(erreur));
    if (FSession)
        FSession->Terminer();
}

void TNetBase::Fermer() { FermerFichier(); }

} // namespace vsm
