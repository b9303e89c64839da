#include "services/staff/KorDroitFonctionnel.h"

#include "core/containers/Stockage.h"
#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/settings/ParametresMonoposte.h"
#include "model/tables/I_GestionBaseUtilisateurs.h"
#include "model/tables/I_GestionUtilisateurConnecte.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationStageProfesseur.h"
#include "model/tables/TableAmb_Service.h"
#include "platform/rtl/DateTime.h"
#include "store/net/ListeNetBases.h"

#include <functional>

namespace vsm::KorDroitFonctionnel {

namespace {

struct TEtat {
    uint32_t Professeur = 0;
    uint32_t IdentProfesseur = 0;
    bool ProfesseurPrincipal = false;
    bool OptionMoyenneNiveau = false;
};

TEtat& Etat() {
    static TEtat etat;
    return etat;
}

// Runs a read that must never raise: a failure answers AParDefaut and goes to
// the developer trace.
template <class R>
R SansException(R AParDefaut, const std::function<R()>& ALecture) {
    try {
        return ALecture();
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Droits fonctionnels : %1").arg(e.Message()));
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("Droits fonctionnels : %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        DebugLogger().logln(QStringLiteral("Droits fonctionnels : erreur inconnue"));
    }
    return AParDefaut;
}

// The number of the teacher the default teacher stands for when no base is loaded.
constexpr uint32_t cProfesseurSansBase = 1;

// --- The connected user's login and its users-base group

QString LoginEnClair() {
    IPtr<IGestionUtilisateurConnecte> gestion;
    if (!I_GestionUtilisateurConnecte::EssayerGestionUtilisateurConnecte(gestion))
        return QString();
    IPtr<ILectureUtilisateurConnecte> lecture = Supports<ILectureUtilisateurConnecte>(gestion);
    if (!lecture)
        return QString();
    return lecture->LoginUtilisateurConnecte().GetEnClair();
}

// The group of the connected user's login in the current server profile;
// false when the users base, the user or the group is missing.
bool GroupeUtilisateurConnecte(const QString& ALogin, TypeGroupeUtilisateurs& AGroupe) {
    TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::GetTableUtilisateurs();
    TXiGroupeUtilisateurs* groupes = I_GestionBaseUtilisateurs::GetTableGroupesUtilisateurs();
    TAffectationsUtilisateurs* affectations = I_GestionBaseUtilisateurs::GetAffectationsUtilisateurs();
    if (!utilisateurs || !groupes || !affectations)
        return false;
    TXiProfilServeur* profils = I_GestionBaseUtilisateurs::GetTableProfilsServeur();
    const uint32_t profil = profils ? profils->NumeroProfilCourant() : 0;
    TypeLoginChiffre login;
    login.SetEnClair(ALogin);
    const uint32_t utilisateur = utilisateurs->ChercherParLogin(login);
    if (utilisateur == 0)
        return false;
    const uint32_t groupe = affectations->GroupeDeUtilisateur(utilisateur, profil);
    return groupe != 0 && groupes->LireArticleSiExiste(groupe, AGroupe);
}

bool EstUtilisateurDuGroupe(const char* ANomGroupe) {
    if (ProfesseurEstConnecte() || PersonnelEstConnecte())
        return false;
    return SansException<bool>(false, [&] {
        const QString login = LoginEnClair();
        if (login.isEmpty())
            return false;
        TypeGroupeUtilisateurs groupe;
        return GroupeUtilisateurConnecte(login, groupe) && groupe.Nom == QString::fromUtf8(ANomGroupe);
    });
}

// --- The current base

// The current school base when it is loaded, else null.
TBaseXiAmb* BaseAmb() {
    return SansException<TBaseXiAmb*>(nullptr, [] {
        const int32_t numero = int32_t(BaseCourante());
        if (!EstBaseChargee(numero))
            return static_cast<TBaseXiAmb*>(nullptr);
        return dynamic_cast<TBaseXiAmb*>(GetBaseXi(numero));
    });
}

uint32_t NumeroProfesseurParDefaut(TBaseXiAmb& ABase) {
    TXiProfesseur* profs = ABase.GetTableDeClasse<TXiProfesseur>();
    return profs ? profs->NumeroProfesseurParDefaut() : 0;
}

// The teacher's profile: false with no base, no profile table or teacher 0.
bool LireProfil(uint32_t AProfesseur, TypeAutorisationProfesseur& AProfil) {
    if (AProfesseur == 0)
        return false;
    TBaseXiAmb* base = BaseAmb();
    if (!base)
        return false;
    return SansException<bool>(false, [&] {
        TXiAutorisationProfesseur* profils = base->GetTableDeClasse<TXiAutorisationProfesseur>();
        TXiProfesseur* profs = base->GetTableDeClasse<TXiProfesseur>();
        if (!profils || !profs)
            return false;
        const TypeProfesseur* prof = profs->Contenu(AProfesseur);
        if (!prof || !profils->LireArticleSiExiste(prof->NumeroAutorisation, AProfil))
            profils->InitialiserArticle(AProfil);
        return true;
    });
}

bool Profil(uint32_t AProfesseur, const std::function<bool(const TypeAutorisationProfesseur&)>& AChamp) {
    TypeAutorisationProfesseur profil;
    return LireProfil(AProfesseur, profil) && AChamp(profil);
}

bool ProfilPourZero(uint32_t AProfesseur, const std::function<bool(const TypeAutorisationProfesseur&)>& AChamp) {
    return AProfesseur == 0 || Profil(AProfesseur, AChamp);
}

bool ProfilDuPrincipal(uint32_t AProfesseur, const std::function<bool(const TypeAutorisationProfesseur&)>& AChamp) {
    return EstProfesseurPrincipal() && Profil(AProfesseur, AChamp);
}

const TypeAutorisationModeEnseignant& Mode(const TypeAutorisationProfesseur& AProfil, bool AInternet) {
    return AInternet ? AProfil.AutInternet : AProfil.AutModeEnseignant;
}

bool EstProfPrincipalDUneClasse(TBaseXiAmb& ABase, uint32_t AProfesseur) {
    TXiClasse* classes = ABase.GetTableDeClasse<TXiClasse>();
    if (!classes)
        return false;
    TCardinalDynArray numeros;
    classes->GetNumerosClassesDuProfPrincipal(AProfesseur, numeros);
    return !numeros.empty();
}

} // namespace

// --- State

uint32_t ProfesseurConnecte() { return Etat().Professeur; }
void AffecterProfesseurConnecte(uint32_t ANumeroProfesseur) { Etat().Professeur = ANumeroProfesseur; }
uint32_t IdentProfesseurConnecte() { return Etat().IdentProfesseur; }
void AffecterIdentProfesseurConnecte(uint32_t AIdent) { Etat().IdentProfesseur = AIdent; }

void ChangerProfesseurConnecte(uint32_t ANumeroProfesseur) {
    Etat().Professeur = ANumeroProfesseur;
    AffecterOptionMoyenneNiveauGraphe(!ProfesseurEstConnecte());
    ActualiserEstProfesseurPrincipal(false, 0);
}

void ActualiserEstProfesseurPrincipal(bool AUtiliserConnecte, uint32_t ANumeroProfesseur) {
    const uint32_t prof = AUtiliserConnecte ? ProfesseurConnecte() : ANumeroProfesseur;
    if (prof == 0) {
        Etat().ProfesseurPrincipal = false;
        return;
    }
    TBaseXiAmb* base = BaseAmb();
    Etat().ProfesseurPrincipal =
        base && SansException<bool>(false, [&] { return EstProfPrincipalDUneClasse(*base, prof); });
}

bool EstProfesseurPrincipal() { return Etat().ProfesseurPrincipal; }
void AffecterEstProfesseurPrincipal(bool AValeur) { Etat().ProfesseurPrincipal = AValeur; }
void ReinitialiserEtat() { Etat() = TEtat(); }

bool OptionMoyenneNiveauGraphe() { return Etat().OptionMoyenneNiveau; }
void AffecterOptionMoyenneNiveauGraphe(bool AValeur) { Etat().OptionMoyenneNiveau = AValeur; }

uint32_t IdentPersonnelConnecte() { return 0; }

uint32_t PersonnelConnecte() {
    // Nothing in this edition sets a connected staff member's Ident, so
    // there is never an article to look up.
    return 0;
}

bool UtilisateurConnecte(uint32_t& ANumero, uint8_t& AGenre) {
    if (ProfesseurEstConnecte()) {
        ANumero = ProfesseurConnecte();
        AGenre = 3;
    } else {
        ANumero = 0;
        AGenre = 0;
    }
    return true;
}

// --- Roles

bool ProfesseurEstConnecte() { return ProfesseurConnecte() != 0; }

bool EstAdministrateur() {
    if (TBaseXiAmb* base = BaseAmb())
        return ProfesseurConnecte() != 0 && ProfesseurConnecte() == NumeroProfesseurParDefaut(*base);
    return ProfesseurConnecte() == cProfesseurSansBase;
}

bool EstProfesseurOrdinaire() {
    if (TBaseXiAmb* base = BaseAmb())
        return ProfesseurConnecte() > NumeroProfesseurParDefaut(*base);
    return ProfesseurConnecte() > cProfesseurSansBase;
}

bool NiProfesseurNiPersonnel() { return !EstProfesseurOrdinaire() && !PersonnelEstConnecte(); }
bool AucunUtilisateurConnecte() { return !ProfesseurEstConnecte(); }
bool AutoriseAdministration() { return EstAdministrateur(); }
bool EstAdministrateurEtablissement() { return false; }
bool PersonnelEstConnecte() { return false; }

// --- The connected user's rights

void DroitsUtilisateurConnecte(TypeDroitsUtilisateur& ADroits) {
    ADroits = SansException<TypeDroitsUtilisateur>(DroitsDepuisEnsemble(EnsembleDroitsParDefaut(GA_Consult)), [] {
        const QString login = LoginEnClair();
        if (login.isEmpty())
            return DroitsDepuisEnsemble(EnsembleDroitsParDefaut(GA_Modif));
        TypeGroupeUtilisateurs groupe;
        if (GroupeUtilisateurConnecte(login, groupe))
            return DroitsDepuisEnsemble(TableauVersEnsembleDroits(groupe.Droits));
        return DroitsDepuisEnsemble(EnsembleDroitsParDefaut(GA_Consult));
    });
}

TypeGenreAutorisation GenreAutorisationUtilisateurConnecte() {
    return SansException<TypeGenreAutorisation>(GA_Consult, [] {
        const QString login = LoginEnClair();
        if (login.isEmpty())
            return GA_Modif;
        TypeGroupeUtilisateurs groupe;
        // An unknown login gets the consultation level, as its rights are
        // the consultation defaults.
        return GroupeUtilisateurConnecte(login, groupe) ? groupe.Autorisations : GA_Consult;
    });
}

bool EstUtilisateurCPE() { return EstUtilisateurDuGroupe("CPE"); }
bool EstUtilisateurInfirmier() { return EstUtilisateurDuGroupe("Infirmier(e)"); }
bool EstUtilisateurConseilDeClasse() { return EstUtilisateurDuGroupe("Conseil de classe"); }

// --- Access mode

bool BaseChargee() { return BaseAmb() != nullptr; }

bool DroitModeAcces(uint32_t AFlag) {
    TBaseXiAmb* base = BaseAmb();
    if (!base)
        return false;
    // The flags are the Booleans of the current access-mode rights, in
    // their order; the flags after them are restricted by no mode.
    const TypeDroitsModeConsultation& d = base->ParametresMonoposte().DroitsCourants();
    const bool drapeaux[] = {d.AccesFichesEleves,
                             d.AccesAbsencesRetards,
                             d.AccesZentil,
                             d.AccesBulletinsAppreciations,
                             d.AccesOrientations,
                             d.AccesImpressions,
                             d.AccesImpressionBulletinsReleves,
                             d.AutoriserStatistiques,
                             d.AbsencesSemaineEnCours,
                             d.AccesPunitionsSanctions};
    if (AFlag < std::size(drapeaux))
        return drapeaux[AFlag];
    return AFlag < 24;
}

// --- Profile readers

bool ProfesseurAutoriseSaisieNotes(uint32_t ANumeroProfesseur, uint32_t AGenre) {
    return Profil(ANumeroProfesseur, [&](const TypeAutorisationProfesseur& p) {
        switch (AGenre) {
        case 1:
            return p.AutVesmarin.SaisieNotes;
        case 2:
            return p.AutModeEnseignant.SaisieNotes;
        case 3:
            return p.AutInternet.SaisieNotes;
        default:
            return false;
        }
    });
}

bool ProfesseurConnecteAutoriseSaisieNotes(uint32_t AGenre) {
    if (!ProfesseurEstConnecte() || ProfesseurConnecte() == 1)
        return true;
    return ProfesseurAutoriseSaisieNotes(ProfesseurConnecte(), AGenre);
}

bool AutoriseSaisieNotesVesmarin() { return ProfesseurConnecteAutoriseSaisieNotes(1); }
bool ProfesseurAutoriseSaisieNotesVesmarin(uint32_t ANumeroProfesseur) {
    return ProfesseurAutoriseSaisieNotes(ANumeroProfesseur, 1);
}

bool ProfesseurAutoriseCreationSousService(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutVesmarin.CreationSousService; });
}

bool ProfesseurAccedeServicesAutresProfs(uint32_t ANumeroProfesseur, bool AInternet) {
    return Profil(ANumeroProfesseur, [&](const auto& p) { return Mode(p, AInternet).AccesServiceAutreProfs; });
}

bool ProfesseurAutoriseModifAppAutresProfs(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutVesmarin.AutProfPrincipal.ModifAppAutresProfs; });
}

bool ProfesseurVoitAppreciations(uint32_t ANumeroProfesseur, bool AInternet) {
    return Profil(ANumeroProfesseur, [&](const auto& p) { return !Mode(p, AInternet).MasquerAppreciation; });
}

bool ProfesseurAutoriseSaisieAppGenerale(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutVesmarin.AutProfPrincipal.SaisieAppGenerale; });
}

bool ProfesseurAutoriseImpressionBulletin(uint32_t ANumeroProfesseur) {
    return ProfilDuPrincipal(ANumeroProfesseur,
                             [](const auto& p) { return p.AutVesmarin.AutProfPrincipal.ImpressionBulletin; });
}

bool ProfesseurAutoriseModifierMaquetteReleve(uint32_t ANumeroProfesseur) {
    return ProfilDuPrincipal(ANumeroProfesseur,
                             [](const auto& p) { return p.AutVesmarin.AutProfPrincipal.ModifierMaquetteReleve; });
}

bool ProfesseurAccedeModeConseilDeClasse(uint32_t ANumeroProfesseur) {
    return ProfilDuPrincipal(ANumeroProfesseur,
                             [](const auto& p) { return p.AutVesmarin.AutProfPrincipal.AccesModeConseilDeClasse; });
}

bool ProfesseurAccedeToutesAbsences(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur,
                  [](const auto& p) { return p.AutModeEnseignant.AutAbsence.AccederToutesAbsences; });
}

bool ProfesseurAutoriseCreerMotifPunition(uint32_t ANumeroProfesseur) {
    return ProfilPourZero(ANumeroProfesseur, [](const auto& p) { return p.AutModeEnseignant.AutPunition.CreerMotif; });
}

bool ProfesseurSaisieAbsencesNonLimitee(uint32_t ANumeroProfesseur) {
    return ProfilPourZero(ANumeroProfesseur,
                          [](const auto& p) { return !p.AutModeEnseignant.AutAbsence.LimiterSaisieSurSesCours; });
}

bool ProfesseurAutoriseSaisieAbsenceOuverte(uint32_t ANumeroProfesseur) {
    return ProfilPourZero(ANumeroProfesseur,
                          [](const auto& p) { return p.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte; });
}

bool ProfesseurAccedeOrientation(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutVesmarin.AccesOrientation; });
}

bool ProfesseurAccedeOrientationOuPP(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur,
                  [](const auto& p) { return p.AutVesmarin.AccesOrientation || EstProfesseurPrincipal(); });
}

bool ProfesseurAutoriseSaisieOrientation(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutVesmarin.AutProfPrincipal.SaisieOrientation; });
}

bool ProfesseurAutoriseSaisieOrientationEleve(uint32_t ANumeroProfesseur, uint32_t AIdentEleve) {
    TBaseXiAmb* base = BaseAmb();
    if (!base || ANumeroProfesseur == 0)
        return false;
    return SansException<bool>(false, [&] {
        TXiEleve* eleves = base->GetTableDeClasse<TXiEleve>();
        TXiClasse* classes = base->GetTableDeClasse<TXiClasse>();
        const uint32_t eleve = eleves ? eleves->NumeroDIdent(AIdentEleve) : 0;
        if (eleve == 0 || !classes || !ProfesseurAutoriseSaisieOrientation(ANumeroProfesseur))
            return false;
        const uint32_t classe = base->Requetes<TRequetesEleve>().GetClasseDEleveALaDate(eleve, Date());
        return classes->EstProfPrincipal(classe, ANumeroProfesseur, 0);
    });
}

bool ProfesseurAutoriseImportVesmarin(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutModeEnseignant.ImportVesmarin; });
}

bool ProfesseurAccedeHistorique(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutVesmarin.AccesHistorique; });
}

bool ProfesseurAccedeAssistantSaisie(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutVesmarin.AccesAssistantSaisie; });
}

bool ProfesseurAccedeCorrecteurOrthographique(uint32_t ANumeroProfesseur, uint32_t AGenre) {
    return Profil(ANumeroProfesseur, [&](const auto& p) {
        if (AGenre == 1)
            return p.AutVesmarin.AccesCorrecteurOrthographique;
        if (AGenre == 2)
            return p.AutModeEnseignant.AccesCorrecteurOrthographique;
        return false;
    });
}

bool ProfesseurAccedeCorrecteurOrthographiqueVesmarin(uint32_t ANumeroProfesseur) {
    return ProfesseurAccedeCorrecteurOrthographique(ANumeroProfesseur, 1);
}

bool ProfesseurAutoriseModifierFicheService(uint32_t ANumeroProfesseur) {
    return Profil(ANumeroProfesseur, [](const auto& p) { return p.AutModeEnseignant.ModifierFicheService; });
}

bool ProfesseurAccedeToutBulletin(uint32_t) { return false; }
bool ProfesseurAccedeDossierEleve(uint32_t) { return false; }
bool ProfesseurAccedeDossierVieScolaire(uint32_t) { return false; }
bool ProfesseurAccedeIdentifiantsConnexion(uint32_t) { return false; }
bool ProfesseurAccedeSaisieDesNotes(uint32_t) { return true; }

void LibelleProfil(uint32_t ANumeroProfil, QString& ALibelle) {
    ALibelle.clear();
    TBaseXiAmb* base = BaseAmb();
    if (!base)
        return;
    ALibelle = SansException<QString>(QString(), [&] {
        TXiAutorisationProfesseur* profils = base->GetTableDeClasse<TXiAutorisationProfesseur>();
        const TypeAutorisationProfesseur* profil = profils ? profils->Contenu(ANumeroProfil) : nullptr;
        return profil ? profil->Libelle : QString();
    });
}

void LibelleProfilCourant(QString& ALibelle) {
    ALibelle.clear();
    TBaseXiAmb* base = BaseAmb();
    TXiAutorisationProfesseur* profils = base ? base->GetTableDeClasse<TXiAutorisationProfesseur>() : nullptr;
    if (profils && profils->GestionCourant())
        LibelleProfil(profils->GestionCourant()->Numero(), ALibelle);
}

} // namespace vsm::KorDroitFonctionnel

// ---------------------------------------------------------------------------
// The catalogue of predicates

namespace vsm::KorDroitFonctionnel {

namespace {

bool Prof() { return ProfesseurEstConnecte(); }
uint32_t PC() { return ProfesseurConnecte(); }

// U n: right n of the connected user's rights record.
bool U(uint32_t ANumero) {
    TypeDroitsUtilisateur droits;
    DroitsUtilisateurConnecte(droits);
    return droits.Droit(ANumero);
}

// Base loaded, access flag k and U n.
bool ModeEtU(uint32_t AFlag, uint32_t ANumero) { return BaseChargee() && DroitModeAcces(AFlag) && U(ANumero); }

// (not Prof and U n) or (Prof and the teacher's rule).
bool UtilisateurPuis(uint32_t ANumero, const std::function<bool()>& ARegleProfesseur) {
    return Prof() ? ARegleProfesseur() : U(ANumero);
}

// The connected teacher's profile fields, each through its reader.
bool SaisieAppGenerale() { return ProfesseurAutoriseSaisieAppGenerale(PC()); }
bool ModifAppAutresProfs() { return ProfesseurAutoriseModifAppAutresProfs(PC()); }
bool ImpressionBulletin() { return ProfesseurAutoriseImpressionBulletin(PC()); }
bool ModifierMaquetteReleve() { return ProfesseurAutoriseModifierMaquetteReleve(PC()); }
bool AccesModeConseilDeClasse() { return ProfesseurAccedeModeConseilDeClasse(PC()); }
bool CreationSousService() { return ProfesseurAutoriseCreationSousService(PC()); }
bool SaisieOrientation() { return ProfesseurAutoriseSaisieOrientation(PC()); }
bool AccesOrientation() { return ProfesseurAccedeOrientation(PC()); }
bool AccesHistorique() { return ProfesseurAccedeHistorique(PC()); }
bool AccesAssistantSaisie() { return ProfesseurAccedeAssistantSaisie(PC()); }
bool ImportVesmarin() { return ProfesseurAutoriseImportVesmarin(PC()); }
bool CreerMotif() { return ProfesseurAutoriseCreerMotifPunition(PC()); }
bool AccesSimulation() {
    return Profil(PC(), [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AccesSimulation; });
}
bool SaisieAbsenceDemiPension() {
    return Profil(PC(), [](const TypeAutorisationProfesseur& p) {
        return p.AutModeEnseignant.AutAbsence.SaisieAbsenceDemiPension;
    });
}
bool ModifierConvention() {
    return Profil(PC(),
                  [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AutStage.ModifierConvention; });
}

// The article under the cursor of a table of the loaded base; 0 when none.
template <class T>
uint32_t Courant() {
    TBaseXiAmb* base = BaseAmb();
    T* table = base ? base->GetTableDeClasse<T>() : nullptr;
    return table && table->GestionCourant() ? table->GestionCourant()->Numero() : 0;
}

bool EstProfesseurDuService(uint32_t AService, uint32_t AProfesseur) {
    TBaseXiAmb* base = BaseAmb();
    if (!base || AService == 0 || AProfesseur == 0)
        return false;
    return SansException<bool>(false, [&] {
        TXiService* services = base->GetTableDeClasse<TXiService>();
        return services && services->ExisteArticle(AService) && services->EstProfesseurDuService(AService, AProfesseur);
    });
}

bool EstProfPrincipalDeLaClasse(uint32_t AClasse, uint32_t AProfesseur) {
    TBaseXiAmb* base = BaseAmb();
    if (!base || AClasse == 0 || AProfesseur == 0)
        return false;
    return SansException<bool>(false, [&] {
        TXiClasse* classes = base->GetTableDeClasse<TXiClasse>();
        return classes && classes->EstProfPrincipal(AClasse, AProfesseur, 0);
    });
}

// Main teacher of the class the student attends today.
bool EstProfPrincipalDeLEleve(uint32_t AEleve, uint32_t AProfesseur) {
    TBaseXiAmb* base = BaseAmb();
    if (!base || AEleve == 0)
        return false;
    const uint32_t classe = SansException<uint32_t>(
        0, [&] { return base->Requetes<TRequetesEleve>().GetClasseDEleveALaDate(AEleve, Date()); });
    return EstProfPrincipalDeLaClasse(classe, AProfesseur);
}

// The current service takes appreciations: a subject service does; another
// one when its appreciations are kept per sub-service, read on its parent
// when it lacks a class or a group.
bool ServiceCourantPrendAppreciations() {
    TBaseXiAmb* base = BaseAmb();
    if (!base)
        return false;
    return SansException<bool>(false, [&] {
        TXiService* services = base->GetTableDeClasse<TXiService>();
        const uint32_t numero = Courant<TXiService>();
        const TypeService* service = services ? services->Contenu(numero) : nullptr;
        if (!service)
            return false;
        if (EstServiceDeMatiere(*service))
            return true;
        if (service->NumeroClasse == 0 || service->NumeroGroupe == 0) {
            const TypeService* pere = services->Contenu(services->GetNumeroServicePere(numero));
            return pere && pere->AppreciationParSousService;
        }
        return service->AppreciationParSousService;
    });
}

// The current class under the cursor for the time of AQuestion.
bool AvecClasseCourante(uint32_t AClasse, const std::function<bool()>& AQuestion) {
    TBaseXiAmb* base = BaseAmb();
    TXiClasse* classes = base ? base->GetTableDeClasse<TXiClasse>() : nullptr;
    TGestionCourant_* curseur = classes ? classes->GestionCourant() : nullptr;
    if (!curseur)
        return false;
    curseur->Sauver();
    bool resultat = false;
    try {
        curseur->Acceder(AClasse);
        resultat = AQuestion();
    } catch (...) {
    }
    curseur->Restaurer();
    return resultat;
}

} // namespace

// --- Student data and the student record

bool AutoriseGroupeDonnees() { return true; }
bool EstAccesRestreintEleves() { return false; }
bool AutoriseIdentiteEleve() { return true; }
bool AutoriseResponsablesEleve() { return true; }
bool AutoriseModificationIdentiteEleve() { return EstAdministrateur(); }
bool AutoriseVieScolaireEleve() { return NiProfesseurNiPersonnel() ? ModeEtU(0, 148) : false; }
bool AutoriseStagesEleve() { return false; }
bool AutoriseEmploiDuTempsEleve() { return false; }
bool AutoriseReleveEleve() { return false; }
bool AutoriseCompetencesEleve() { return false; }
bool AutoriseB2iEleve() { return false; }
bool AutoriseBulletinEleve() { return false; }
bool AutoriseSuiviPluriannuelEleve() { return false; }
bool AutoriseFicheBrevetEleve() { return false; }
bool AutoriseOrientationEleve() { return false; }
bool AutoriseInfirmerieEleve() { return false; }
bool AutoriseDossierMedicalEleve() { return false; }
bool AutoriseDispensesEleve() { return false; }
bool AutoriseAbsencesEleve() { return false; }
bool AutoriseSanctionsEleve() { return false; }
bool AutoriseTrombinoscope() { return false; }
bool AutorisePhotosEleves() { return false; }
bool AutoriseModificationPhotos() { return false; }
bool AutoriseModificationGroupesGAEV() { return false; }
bool AutoriseProfilEleve() { return false; }

// --- Teachers, staff, inspectors, guardians and logins

bool AutoriseIdentifiantsResponsables() { return false; }
bool AutoriseIdentifiantsProfesseurs() { return false; }
bool AutoriseModificationProfesseurs() { return false; }
bool AutoriseOngletAutorisationsProfesseur() { return Prof() || U(15); }
bool AutoriseModificationAutorisationsProfesseurs() { return !Prof() && U(15); }
bool AutoriseModificationAutorisationsPersonnels() { return !Prof() && U(79); }
bool AutoriseAbsencesProfesseur() { return false; }
bool AutoriseEmploiDuTempsProfesseur() { return false; }
bool AutoriseEmploiDuTempsClasse() { return false; }
bool AutoriseEmploiDuTempsGroupe() { return false; }
bool AutoriseListePersonnels() { return false; }
bool AutoriseAutorisationsPersonnels() { return false; }
bool AutoriseIdentifiantsPersonnels() { return false; }
bool AutoriseInspecteurs() { return false; }
bool AutoriseModificationInspecteurs() { return AutoriseAdministration(); }
bool AutoriseEmploiDuTempsSalle() { return false; }
bool AutoriseIdentifiantsConnexion() { return false; }
bool AutoriseTrombinoscopeEquipe() { return false; }

// --- Services, assessments and grade entry

bool AutoriseServicesOnglets() { return U(147); }
bool AutoriseCreationServices() { return Prof() ? EstAdministrateur() : U(97); }
bool AutoriseSuppressionServices() { return Prof() ? (EstAdministrateur() || CreationSousService()) : U(97); }
bool AutoriseModificationFicheService() { return Prof() ? EstAdministrateur() : U(97); }
bool AutoriseExportProgressions() { return Prof() || U(113); }
bool AutoriseSaisieParMatiere() { return U(149); }
bool AutoriseSaisieParProfesseur() { return U(149) && !Prof(); }
bool AutoriseSaisieParClasse() { return U(149) && (!Prof() || ProfesseurAccedeSaisieDesNotes(PC())); }
bool AutoriseSaisieParGroupe() {
    return !EstAdministrateur() && U(149) && (!Prof() || ProfesseurAccedeSaisieDesNotes(PC()));
}
bool AutoriseSaisieNotes() { return U(17); }
bool AutoriseModificationAttributsDevoirs() { return true; }

// --- Report cards, grades reports, appreciations and class council

bool AutoriseReleveDeNotes() { return Prof() ? (!EstAdministrateur() && EstProfesseurPrincipal()) : U(150); }
bool AutoriseAppreciationsReleve() { return Prof() ? !EstAdministrateur() : U(150); }
bool AutoriseImpressionReleve() { return Prof() ? (!EstAdministrateur() && ImpressionBulletin()) : U(151); }
bool AutoriseMaquetteReleve() { return NiProfesseurNiPersonnel() ? AutoriseAdministration() : ModifierMaquetteReleve(); }
bool AutoriseConseilDeClasse() { return EstProfesseurPrincipal(); }
bool AutorisePersonnalisationBulletin() { return !EstAdministrateur(); }
bool AutoriseMaquetteBulletin() { return !Prof() && U(22); }
bool AutoriseMaquetteBulletinOnglet() { return AutoriseMaquetteBulletin(); }
bool AutoriseSaisieAppreciationsBulletin() { return NiProfesseurNiPersonnel() ? ModeEtU(3, 155) : false; }
bool AutoriseSaisiePiedDeBulletin() { return NiProfesseurNiPersonnel() ? ModeEtU(3, 155) : EstProfesseurPrincipal(); }
bool AutoriseVerificationBulletin() { return NiProfesseurNiPersonnel() ? U(23) : EstProfesseurPrincipal(); }
bool AutoriseImpressionBulletin() {
    return NiProfesseurNiPersonnel() ? (BaseChargee() && DroitModeAcces(5) && DroitModeAcces(6) && U(156))
                                     : ImpressionBulletin();
}
bool AutoriseAssistantSaisie() { return Prof() ? (EstProfesseurOrdinaire() && AccesAssistantSaisie()) : true; }
bool AutoriseAppreciationGenerale() { return NiProfesseurNiPersonnel() ? U(18) : SaisieAppGenerale(); }
bool AutoriseAppreciationGeneraleEleve(uint32_t ANumeroEleve) {
    return NiProfesseurNiPersonnel() ? U(18) : (EstProfPrincipalDeLEleve(ANumeroEleve, PC()) && SaisieAppGenerale());
}
bool AutoriseAppreciationGeneraleClasse(uint32_t ANumeroClasse) {
    return NiProfesseurNiPersonnel() ? U(18) : (EstProfPrincipalDeLaClasse(ANumeroClasse, PC()) && SaisieAppGenerale());
}
bool AutoriseAppreciationServiceEleve(uint32_t ANumeroService, uint32_t ANumeroEleve) {
    if (NiProfesseurNiPersonnel())
        return U(19);
    return EstProfesseurDuService(ANumeroService, PC()) ||
           (EstProfPrincipalDeLEleve(ANumeroEleve, PC()) && ModifAppAutresProfs());
}
bool AutoriseAppreciationServiceCourant() {
    return AutoriseAppreciationServiceEleve(Courant<TXiService>(), Courant<TXiEleve>());
}
bool AutoriseAppreciationServiceClasseCourante() {
    if (!ServiceCourantPrendAppreciations())
        return false;
    if (NiProfesseurNiPersonnel())
        return U(19);
    return EstProfesseurDuService(Courant<TXiService>(), PC()) ||
           (EstProfPrincipalDeLaClasse(Courant<TXiClasse>(), PC()) && ModifAppAutresProfs());
}
bool AutoriseAppreciationServiceClasse(uint32_t ANumeroClasse) {
    return AvecClasseCourante(ANumeroClasse, [] { return AutoriseAppreciationServiceClasseCourante(); });
}
bool AutoriseAppreciationServiceClasses(std::span<const uint32_t> AClasses) {
    for (uint32_t classe : AClasses)
        if (AutoriseAppreciationServiceClasse(classe))
            return true;
    return false;
}
bool AutoriseAppreciationServiceGroupes(uint32_t AGenre, std::span<const uint32_t> ANumeros, TDateTime ADebut,
                                        TDateTime AFin) {
    if (AGenre == 2)
        return AutoriseAppreciationServiceClasses(ANumeros);
    if (AGenre != 1)
        return false;
    TBaseXiAmb* base = BaseAmb();
    if (!base)
        return false;
    for (uint32_t groupe : ANumeros) {
        const TCardinalDynArray classes = SansException<TCardinalDynArray>({}, [&] {
            TCardinalDynArray c;
            base->Requetes<TRequetesGroupe>().GetClassesDesElevesDuGroupe(groupe, ADebut, AFin, c);
            return c;
        });
        if (AutoriseAppreciationServiceClasses(classes))
            return true;
    }
    return false;
}
bool AutoriseAppreciationAnnuelleService() {
    if (NiProfesseurNiPersonnel())
        return U(20);
    return EstProfesseurDuService(Courant<TXiService>(), PC()) ||
           (EstProfPrincipalDeLaClasse(Courant<TXiClasse>(), PC()) && ModifAppAutresProfs());
}
bool AutoriseAppreciationReleveGenerale() {
    return NiProfesseurNiPersonnel() ? AutoriseAdministration() : SaisieAppGenerale();
}
bool AutoriseAppreciationReleveService() {
    if (NiProfesseurNiPersonnel())
        return AutoriseAdministration();
    return EstProfesseurDuService(Courant<TXiService>(), PC()) ||
           (EstProfPrincipalDeLEleve(Courant<TXiEleve>(), PC()) && ModifAppAutresProfs());
}
bool AutoriseAppreciationBrevetAutresProfs() {
    return NiProfesseurNiPersonnel() ? AutoriseAdministration() : ModifAppAutresProfs();
}
bool AutoriseAppreciationBrevetGenerale() { return NiProfesseurNiPersonnel() ? false : SaisieAppGenerale(); }
bool AutoriseAvisConseilDeClasse() {
    return NiProfesseurNiPersonnel() ? U(18)
                                     : (EstProfPrincipalDeLEleve(Courant<TXiEleve>(), PC()) && SaisieAppGenerale());
}
bool AutoriseAvisConseilDeClasseBulletin() { return AutoriseAvisConseilDeClasse(); }
bool AutoriseBulletinServiceProfesseur() {
    return NiProfesseurNiPersonnel() ? false : EstProfesseurDuService(Courant<TXiService>(), PC());
}
bool AutoriseModeConseilDeClasse() { return EstProfesseurPrincipal() && AccesModeConseilDeClasse(); }
bool AutorisePhotoConseilDeClasse() { return false; }
bool AutoriseConseilBulletin() { return U(61); }
bool AutoriseConseilAppreciationGenerale() { return UtilisateurPuis(62, [] { return AutoriseAppreciationGenerale(); }); }
bool AutoriseConseilAppreciationGeneraleEleve(uint32_t ANumeroEleve) {
    return UtilisateurPuis(62, [&] { return AutoriseAppreciationGeneraleEleve(ANumeroEleve); });
}
bool AutoriseConseilAppreciationGeneraleClasse(uint32_t ANumeroClasse) {
    return UtilisateurPuis(62, [&] { return AutoriseAppreciationGeneraleClasse(ANumeroClasse); });
}
bool AutoriseConseilAppreciationService() {
    return UtilisateurPuis(63, [] { return AutoriseAppreciationServiceCourant(); });
}
bool AutoriseConseilAppreciationServiceClasse() {
    return UtilisateurPuis(63, [] { return AutoriseAppreciationServiceClasseCourante(); });
}
bool AutoriseConseilReleve() { return UtilisateurPuis(64, [] { return AutoriseReleveDeNotes(); }); }
bool AutoriseConseilCompetences() { return !Prof() && U(87); }
bool AutoriseConseilGraphe() { return U(65); }
bool AutoriseConseilSuiviPluriannuel() { return UtilisateurPuis(66, [] { return AutoriseSuiviPluriannuel(); }); }
bool AutoriseConseilOrientations() { return UtilisateurPuis(67, [] { return AutoriseOrientations(); }); }
bool AutoriseConseilVieScolaire() { return UtilisateurPuis(68, [] { return AutoriseVieScolaireEleve(); }); }
bool AutoriseConseilCompteRendu() { return UtilisateurPuis(69, [] { return EstProfesseurPrincipal(); }); }
bool AutoriseConseilLivretScolaire() { return UtilisateurPuis(106, [] { return EstProfesseurPrincipal(); }); }
bool AutoriseConseilSaisieOrientation() { return UtilisateurPuis(70, [] { return AutoriseSaisieOrientation(); }); }
bool AutoriseConseilSaisieOrientationEleve() {
    return UtilisateurPuis(70, [] { return AutoriseSaisieOrientationEleve(); });
}
bool AutoriseConseilDossiers() { return UtilisateurPuis(71, [] { return AutoriseDossiersEleve(); }); }

// --- Results, competences, national exam, school record booklet and orientation

bool AutoriseImpressionFicheBrevet() { return ImpressionBulletin(); }
bool AutoriseNiveauxAcquisition() { return false; }
bool AutoriseOptionsCompetences() { return false; }
bool AutoriseAffectationCompetences() { return false; }
bool AutoriseModificationPaliers() { return false; }
bool AutoriseValidationCompetences() { return false; }
bool AutoriseCompetencesDocuments() { return false; }
bool AutoriseBilanB2i() { return false; }
bool AutoriseSaisieItemsCompetences() { return false; }
bool AutoriseSaisieCompetences() { return false; }
bool AutoriseRecapitulatifCompetences() { return false; }
bool AutoriseSocle() { return false; }
bool AutorisePilierPerso() { return false; }
bool AutoriseBilanClasseCompetences() { return false; }
bool AutoriseGroupeResultats() { return AutoriseResultats() || AutoriseOrientations(); }
bool AutoriseResultats() { return U(149) || U(152) || U(153) || U(154); }
bool AutoriseResultatsEtablissement() { return U(220); }
bool AutoriseResultatsProfesseur() {
    return AutoriseResultats() && !Prof() && (GenreAutorisationUtilisateurConnecte() == GA_Modif || U(220));
}
bool AutoriseResultatsGroupe() {
    return AutoriseResultats() && (GenreAutorisationUtilisateurConnecte() == GA_Modif || U(220));
}
bool AutoriseSimulation() {
    return AutoriseResultats() && (!Prof() || EstProfesseurPrincipal() || AccesSimulation());
}
bool AutoriseResultatsTableau() { return AutoriseResultats() && (!Prof() || EstProfesseurPrincipal()); }
bool AutoriseZentil() { return false; }
bool AutoriseBilanAnnuel() { return !EstAdministrateur(); }
bool AutoriseSuiviPluriannuel() {
    if (EstProfesseurOrdinaire())
        return AccesHistorique();
    return Prof() ? false : U(153);
}
bool AutoriseBrevet() { return !EstAdministrateur(); }
bool AutoriseModificationBrevet() { return U(42); }
bool AutoriseModificationB2i() { return false; }
bool AutoriseModificationNiveauA2() { return false; }
bool AutoriseSaisieCoefficientsSimulation() {
    return Prof() ? (EstProfesseurOrdinaire() && EstProfesseurPrincipal()) : U(21);
}
bool EstProfesseurPrincipalOuAccesAutresProfs(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse) {
    return EstProfPrincipalDeLaClasse(ANumeroClasse, ANumeroProfesseur) ||
           ProfesseurAccedeServicesAutresProfs(ANumeroProfesseur, false);
}
bool AutoriseLivretScolaire() { return false; }
bool AutoriseModificationLivretScolaire() { return false; }
bool AutoriseOrientations() {
    return Prof() ? (EstProfesseurOrdinaire() && (AccesOrientation() || EstProfesseurPrincipal())) : ModeEtU(4, 160);
}
bool AutoriseSaisieOrientation() { return Prof() ? SaisieOrientation() : U(28); }
bool AutoriseSaisieOrientationEleve() {
    return NiProfesseurNiPersonnel() ? U(28)
                                     : (SaisieOrientation() && EstProfPrincipalDeLEleve(Courant<TXiEleve>(), PC()));
}
bool AutoriseEtablissementsAccueil() { return U(28) && NiProfesseurNiPersonnel(); }

// --- School life, follow-up files and internships

bool AutoriseDossiersEleve() { return NiProfesseurNiPersonnel() && AutoriseVieScolaireEleve() && U(14); }
bool AutoriseConvocationVieScolaire() { return false; }
bool AutoriseMotifsDossier() { return false; }
bool AutoriseSaisieStageEleve() { return false; }
bool AutoriseIdentifiantsMaitresDeStage() { return false; }
bool AutoriseListeStagiaires() { return false; }
bool AutoriseStagesAnciens() { return false; }
bool AutoriseModificationStagiaires() { return false; }
bool AutoriseModificationStage() { return false; }
bool AutoriseModificationMaitreDeStage() { return false; }
bool AutoriseStageDuProfesseur(uint32_t ANumeroRelationStageProfesseur) {
    if (!Prof())
        return true;
    TBaseXiAmb* base = BaseAmb();
    if (!base)
        return false;
    return SansException<bool>(false, [&] {
        TXiRelationStageProfesseur* relations = base->GetTableDeClasse<TXiRelationStageProfesseur>();
        TypeRelationStageProfesseur relation;
        if (!relations || !relations->LireArticleSiExiste(ANumeroRelationStageProfesseur, relation))
            return false;
        return relations->ChercherRelation(relation.NumeroStage, relation.NumeroProfesseur) != 0 &&
               relation.NumeroProfesseur == PC();
    });
}
bool AutoriseGrilleAbsences() {
    return !Prof() && (AutoriseSaisieAbsencesToutesSemainesPassees() || SaisieAbsencesLimiteeDansLeTemps());
}
bool AutoriseSaisieAbsencesToutesSemainesPassees() { return ModeEtU(1, 157); }
bool AutoriseModificationAbsencesTableauDeBord() { return false; }
bool SaisieAbsencesLimiteeDansLeTemps() { return U(222); }
uint32_t NombreSemainesSaisieAbsencesAvant() {
    TypeDroitsUtilisateur droits;
    DroitsUtilisateurConnecte(droits);
    return droits.NombreSemainesAvant;
}
uint32_t NombreSemainesSaisieAbsencesApres() {
    TypeDroitsUtilisateur droits;
    DroitsUtilisateurConnecte(droits);
    return droits.NombreSemainesApres;
}
bool AutoriseSaisieAbsences() { return U(24); }
bool AutoriseSaisieAbsencesDemiPension() { return Prof() ? SaisieAbsenceDemiPension() : U(75); }
bool AutoriseSaisieAbsencesInternat() { return Prof() ? false : U(24); }
bool AutoriseSaisieFeuilleAppel() { return U(24); }
bool EstSaisieAppelRestreinte() { return true; }
bool EstSaisieAppelEtendue() { return false; }
bool AutoriseSaisieDefautCarnet() { return false; }
bool AutoriseSaisieObservationsParents() { return false; }
bool AutoriseSaisieAutresObservations() { return false; }
bool AutoriseObservationsEleve() { return !Prof() && U(111); }
bool AutoriseModificationObservationsEleve() { return !Prof() && U(112); }
bool AutoriseCorrespondanceEleve() { return !Prof() && U(109); }
bool AutoriseModificationCorrespondanceEleve() { return !Prof() && U(110); }
bool AutoriseSaisieExclusion() { return false; }
bool AutoriseSaisieAutrePunition() { return false; }
bool ExisteSaisieObservations() { return false; }
bool AutoriseCorrespondanceUtilisee() { return false; }
bool AutoriseCorrespondanceModifiee() { return false; }
bool AutoriseSaisiePassageInfirmerie() { return false; }
bool AutoriseModificationMotifsAbsences() { return Prof() ? false : U(26); }
bool AutorisePunitions() { return false; }
bool AutoriseMotifsPunitions() { return false; }
bool AutoriseExclusionsCours() { return false; }
bool AutoriseModificationExclusionsCours() { return false; }
bool AutoriseModificationParametresPunitions() { return false; }
bool AutoriseSanctions() { return false; }
bool AutoriseModificationSanctions() { return false; }
bool AutoriseEnvoiSanctions() { return false; }
bool AutoriseEnvoiSMSSanctions() { return false; }
bool AutoriseParametresPunitionsSanctions() { return Prof() ? CreerMotif() : false; }
bool AutoriseEnvoiSMSAbsences() { return !Prof() && AutoriseGrilleAbsences() && U(34); }

// --- Settings, menus, mailing and miscellaneous

bool AutoriseRestauration() { return false; }
bool AutorisePublipostageListesEleves() { return false; }
bool AutoriseEnvoiSMSListesEleves() { return false; }
bool AutorisePublipostageListeProfesseurs() { return false; }
bool AutoriseEnvoiSMSListeProfesseurs() { return false; }
bool AutorisePublipostageListePersonnels() { return false; }
bool AutoriseEnvoiSMSListePersonnels() { return false; }
bool AutorisePublipostageListeInspecteurs() { return AutoriseInspecteurs(); }
bool AutoriseEnvoiSMSListeInspecteurs() { return AutoriseInspecteurs(); }
bool AutoriseCahierDeTextes() { return false; }
bool AutoriseSaisieCahierDeTextesParProfesseur() { return false; }
bool AutoriseImportMenus() { return Prof() || U(114); }
bool AutoriseGrilleHoraire() { return false; }
bool AutorisePublipostage() { return Prof() ? ModifierConvention() : U(31); }
bool AutorisePublipostageResponsables() { return !Prof() && U(31); }
bool AutorisePublipostageProfesseurs() { return !Prof() && U(32); }
bool AutorisePublipostagePersonnels() { return !Prof() && U(33); }
bool AutoriseParametresPays() {
    if (!BaseChargee())
        return true;
    return AutorisePublipostage() || AutorisePublipostageResponsables() || AutorisePublipostagePersonnels() ||
           AutorisePublipostageProfesseurs();
}
bool AutoriseEnvoiSMS() { return false; }
bool AutoriseImportASCII() { return NiProfesseurNiPersonnel(); }
bool AutoriseImportFichiersProfesseurs() { return Prof() ? ImportVesmarin() : U(29); }
bool AutoriseGenerationFichiersProfesseurs() { return false; }
bool AutoriseBasesMinistere() { return false; }
bool AutoriseImportAppartenancesTev() { return false; }
bool AutoriseImportTablesVieScolaire() { return false; }
bool AutoriseCorrecteurOrthographique() { return ProfesseurAccedeCorrecteurOrthographiqueVesmarin(PC()); }
bool EstUtilisateurInfirmerieSeule() { return false; }
bool AutoriseEnvoiEmail() { return Prof() || U(100) || U(101) || U(102) || U(103); }
bool AutoriseEnvoiEmailEleves() { return Prof() || U(100); }
bool AutoriseEnvoiEmailProfesseurs() { return Prof() || U(101); }
bool AutoriseEnvoiEmailPersonnels() { return Prof() || U(102); }
bool AutoriseEnvoiEmailResponsables() { return Prof() || U(103); }
bool AutoriseImpressionEmploiDuTemps() { return !Prof() && U(104); }
bool AutoriseLogoEtablissement() { return !Prof() && U(105); }

// --- Asked by the rights of the kinds of data

bool AutoriseProduitKvEleves() { return true; }
bool AutoriseProduitKvVieScolaire() { return false; }
bool AutoriseProduitKvPhotos() { return false; }
bool AutoriseProduitKvPersonnels() { return false; }
bool AutoriseProduitKvStages() { return false; }

} // namespace vsm::KorDroitFonctionnel
