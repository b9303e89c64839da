#include "model/queries/RequetesVisu_Professeur.h"

#include "model/queries/RequetesVisu_Authentifiant.h"
#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_Profils.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_EquipePedagogique.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_Grade.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_ModaliteAffectation.h"
#include "model/tables/TableAmb_ModaliteService.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/decl/Lieux.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "store/xi/IndexXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

QString TexteDate(TDateTime ADate) { return ADate == 0 ? QString() : DateToStr(ADate); }

bool ModeValide(int AMode) { return AMode >= MNP_Nom && AMode <= MNP_1er_PrenomFormatte; }

} // namespace

TRequetesVisuProfesseur::TRequetesVisuProfesseur(
    TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TXiDiscipline* AXiDiscipline, TXiEtablissement* AXiEtablissement,
    TXiGrade* AXiGrade, TXiMatiere* AXiMatiere, TXiModaliteService* AXiModaliteService,
    TXiModaliteAffectation* AXiModaliteAffectation, TXiVille* AXiVille,
    TRequetesAuthentifiantProfesseur* ARequetesAuthentifiantProfesseur,
    TRequetesEquipePedagogique* ARequetesEquipePedagogique, TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
    TRequetesVisuCivilite* ARequetesVisuCivilite,
    TRequetesVisuInspecteurPedagogique* ARequetesVisuInspecteurPedagogique,
    TRequetesVisuAuthentifiant* ARequetesVisuAuthentifiant, TRequetesVisuProfils* ARequetesVisuProfils,
    TXiAutorisationProfesseur* AXiAutorisationProfesseur)
    : TRequetesVisu(ABase), FXiProfesseur(AXiProfesseur), FXiDiscipline(AXiDiscipline),
      FXiEtablissement(AXiEtablissement), FXiGrade(AXiGrade), FXiMatiere(AXiMatiere),
      FXiModaliteService(AXiModaliteService), FXiModaliteAffectation(AXiModaliteAffectation), FXiVille(AXiVille),
      FRequetesAuthentifiantProfesseur(ARequetesAuthentifiantProfesseur),
      FRequetesEquipePedagogique(ARequetesEquipePedagogique), FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
      FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuInspecteurPedagogique(ARequetesVisuInspecteurPedagogique),
      FRequetesVisuAuthentifiant(ARequetesVisuAuthentifiant), FRequetesVisuProfils(ARequetesVisuProfils),
      FXiAutorisationProfesseur(AXiAutorisationProfesseur) {}

bool TRequetesVisuProfesseur::Lire(uint32_t AProfesseur, TypeProfesseur& AArticle) const {
    return FXiProfesseur->LireArticleSiExiste(AProfesseur, AArticle);
}

// --- The recipient

void TRequetesVisuProfesseur::Civilite(uint32_t AProfesseur, QString& ATexte) {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        FRequetesVisuCivilite->Nom(p.NumeroCivilite, ATexte);
}

void TRequetesVisuProfesseur::NomEtPrenom(uint32_t AProfesseur, TypeModeNomEtPrenom AMode, QString& ATexte) {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        NomEtPrenom(p, AMode, ATexte);
}

void TRequetesVisuProfesseur::NomEtPrenom(const TypeProfesseur& AProfesseur, int AMode, QString& ATexte) const {
    ATexte.clear();
    QString civilite;
    FRequetesVisuCivilite->Nom(AProfesseur.NumeroCivilite, civilite);
    FormaterNomEtPrenomsPersonne(AProfesseur.Nom, AProfesseur.Prenom, civilite, AMode, ATexte);
}

#define VSM_LIGNE_ADRESSE(Champ)                                                                                       \
    void TRequetesVisuProfesseur::Champ(uint32_t AProfesseur, QString& ATexte) {                                       \
        ATexte.clear();                                                                                                \
        if (!FXiProfesseur->ExisteArticle(AProfesseur))                                                                \
            return;                                                                                                    \
        TypeCoordonnees c;                                                                                             \
        FXiProfesseur->LireCoordonnees(AProfesseur, c);                                                                \
        ATexte = c.Champ;                                                                                              \
    }
VSM_LIGNE_ADRESSE(Adresse1)
VSM_LIGNE_ADRESSE(Adresse2)
VSM_LIGNE_ADRESSE(Adresse3)
VSM_LIGNE_ADRESSE(Adresse4)
VSM_LIGNE_ADRESSE(CodePostal)
#undef VSM_LIGNE_ADRESSE

#define VSM_PAR_COORDONNEES(Champ)                                                                                     \
    void TRequetesVisuProfesseur::Champ(uint32_t AProfesseur, QString& ATexte) {                                       \
        ATexte.clear();                                                                                                \
        TypeProfesseur p;                                                                                              \
        if (Lire(AProfesseur, p))                                                                                      \
            FRequetesVisuCoordonnees->Champ(p.NumeroCoordonnees, ATexte);                                              \
    }
VSM_PAR_COORDONNEES(Ville)
VSM_PAR_COORDONNEES(Departement)
VSM_PAR_COORDONNEES(Pays)
#undef VSM_PAR_COORDONNEES

// --- Names

void TRequetesVisuProfesseur::Nom(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        NomEtPrenom(p, MNP_Nom, ATexte);
}

void TRequetesVisuProfesseur::Prenom(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        NomEtPrenom(p, MNP_Prenom, ATexte);
}

void TRequetesVisuProfesseur::NomAvecCiviliteEtPrenom(uint32_t AProfesseur, bool AAvecCivilite, bool AAvecPrenom,
                                                      QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (!Lire(AProfesseur, p))
        return;
    const int mode =
        AAvecCivilite ? (AAvecPrenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom) : (AAvecPrenom ? MNP_Nom_Prenom : MNP_Nom);
    NomEtPrenom(p, mode, ATexte);
}

#define VSM_CHAMP(Methode, Expression)                                                                                 \
    void TRequetesVisuProfesseur::Methode(const TypeProfesseur& AProfesseur, QString& ATexte) const {                  \
        ATexte = Expression;                                                                                           \
    }
#define VSM_PAR_NUMERO(Methode)                                                                                        \
    void TRequetesVisuProfesseur::Methode(uint32_t AProfesseur, QString& ATexte) const {                               \
        ATexte.clear();                                                                                                \
        TypeProfesseur p;                                                                                              \
        if (Lire(AProfesseur, p))                                                                                      \
            Methode(p, ATexte);                                                                                        \
    }
VSM_CHAMP(NomJeuneFille, AProfesseur.NomJeuneFille)
VSM_CHAMP(NumeroInsee, AProfesseur.NumeroInsee)
VSM_CHAMP(NUMEN, AProfesseur.NUMEN)
VSM_CHAMP(Diplome, AProfesseur.Diplome)
VSM_CHAMP(DateNaissance, TexteDate(AProfesseur.DateNaissance))
VSM_CHAMP(DateGrade, TexteDate(AProfesseur.DateGrade))
VSM_CHAMP(DateEntreeEchelon, TexteDate(AProfesseur.DateEntreeEchelon))
VSM_CHAMP(DateAffectation, TexteDate(AProfesseur.DateAffectation))
VSM_CHAMP(DateInspection, TexteDate(AProfesseur.DateInspection))
VSM_CHAMP(EchelonGrade, AProfesseur.EchelonGrade == 0 ? QString() : QString::number(AProfesseur.EchelonGrade))
VSM_CHAMP(NoteInspection, FloatToStrF(AProfesseur.NoteInspection, TFloatFormat::ffFixed, 6, 2))
VSM_PAR_NUMERO(NomJeuneFille)
VSM_PAR_NUMERO(NUMEN)
VSM_PAR_NUMERO(DateAffectation)
VSM_PAR_NUMERO(DateInspection)
VSM_PAR_NUMERO(Discipline)
#undef VSM_CHAMP
#undef VSM_PAR_NUMERO

void TRequetesVisuProfesseur::AbreviationNom(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        ATexte = p.AbreviationNom;
}

void TRequetesVisuProfesseur::NomsDeListe(std::span<const uint32_t> AProfesseurs, bool AAvecDiscipline, bool ATrier,
                                          const QString& ASeparateur, int AMode, QString& ATexte) const {
    ATexte.clear();
    TCardinalDynArray tries;
    if (ATrier) {
        tries = FXiProfesseur->IndexNomPrenom()->TrierNumeros(AProfesseurs, false);
        AProfesseurs = std::span<const uint32_t>(tries.begin(), tries.end());
    }
    for (const uint32_t numero : AProfesseurs) {
        TypeProfesseur p;
        QString nom;
        if (Lire(numero, p))
            NomEtPrenom(p, AMode, nom);
        if (ATexte.isEmpty())
            ATexte = nom;
        else
            ATexte += ASeparateur + nom;
        if (AAvecDiscipline) {
            QString discipline;
            Discipline(numero, discipline);
            ATexte += QStringLiteral(" (") + discipline + u')';
        }
    }
    ATexte = Trim(ATexte);
}

// --- Career and identity

void TRequetesVisuProfesseur::VilleNaissance(const TypeProfesseur& AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeVille v;
    if (FXiVille->LireArticleSiExiste(AProfesseur.NumeroVilleNaissance, v))
        ATexte = v.Libelle;
}

void TRequetesVisuProfesseur::Grade(const TypeProfesseur& AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeGrade g;
    if (FXiGrade->LireArticleSiExiste(AProfesseur.NumeroGrade, g))
        ATexte = g.Libelle;
}

void TRequetesVisuProfesseur::ModaliteService(const TypeProfesseur& AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeModaliteService m;
    if (FXiModaliteService->LireArticleSiExiste(AProfesseur.NumeroModaliteService, m))
        ATexte = m.Libelle;
}

void TRequetesVisuProfesseur::ModaliteAffectation(const TypeProfesseur& AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeModaliteAffectation m;
    if (FXiModaliteAffectation->LireArticleSiExiste(AProfesseur.NumeroModaliteAffectation, m))
        ATexte = m.Libelle;
}

void TRequetesVisuProfesseur::Inspecteur(const TypeProfesseur& AProfesseur, int AMode, QString& ATexte) const {
    ATexte.clear();
    if (ModeValide(AMode))
        FRequetesVisuInspecteurPedagogique->NomEtPrenom(AProfesseur.NumeroInspecteur, TypeModeNomEtPrenom(AMode),
                                                        ATexte);
}

void TRequetesVisuProfesseur::TexteDiscipline(uint32_t ADiscipline, QString& ATexte) const {
    ATexte.clear();
    TypeDiscipline d;
    if (FXiDiscipline->LireArticleSiExiste(ADiscipline, d))
        ATexte = d.Nom + QStringLiteral("   ") + d.Libelle;
}

void TRequetesVisuProfesseur::Discipline(const TypeProfesseur& AProfesseur, QString& ATexte) const {
    TexteDiscipline(AProfesseur.NumeroDiscipline, ATexte);
}

void TRequetesVisuProfesseur::DisciplineRecrutement(const TypeProfesseur& AProfesseur, QString& ATexte) const {
    TexteDiscipline(AProfesseur.NumeroDisciplineRecrut, ATexte);
}

void TRequetesVisuProfesseur::Matieres(uint32_t AProfesseur, QString& ATexte) const {
    MatieresDansClasse(AProfesseur, 0, ATexte);
}

void TRequetesVisuProfesseur::MatieresDansClasse(uint32_t AProfesseur, uint32_t AClasse, QString& ATexte) const {
    ATexte.clear();
    if (!FXiProfesseur->ExisteArticle(AProfesseur))
        return;
    TCardinalDynArray matieres;
    FRequetesEquipePedagogique->GetMatieresDeProfesseurDansClasse(AProfesseur, AClasse, matieres);
    std::vector<uint32_t> numeros(matieres.begin(), matieres.end());
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    bool premiere = true;
    for (const uint32_t numero : numeros) {
        TypeMatiere m;
        if (!FXiMatiere->LireArticleSiExiste(numero, m))
            continue;
        if (premiere)
            ATexte = Trim(m.Libelle);
        else
            ATexte += QStringLiteral(", ") + m.Libelle;
        premiere = false;
    }
}

void TRequetesVisuProfesseur::Profil(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    const uint32_t profil = Lire(AProfesseur, p) ? p.NumeroAutorisation : FXiAutorisationProfesseur->Profil1();
    FRequetesVisuProfils->Libelle(profil, ATexte);
}

// --- Contact details

void TRequetesVisuProfesseur::TelephoneFixe(uint32_t AProfesseur, bool AFormate, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        FRequetesVisuCoordonnees->TelephoneFixe(p.NumeroCoordonnees, AFormate, ATexte);
}

void TRequetesVisuProfesseur::TelephonePortable(uint32_t AProfesseur, uint8_t AMode, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        FRequetesVisuCoordonnees->TelephonePortable(p.NumeroCoordonnees, AMode, ATexte);
}

void TRequetesVisuProfesseur::IndicatifTelephonePortable(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        FRequetesVisuCoordonnees->IndicatifTelephonePortable(p.NumeroCoordonnees, ATexte);
}

void TRequetesVisuProfesseur::IndicatifSiPortable(uint32_t AProfesseur, bool AToujours, QString& ATexte) const {
    ATexte.clear();
    if (!AToujours) {
        QString portable;
        TelephonePortable(AProfesseur, 0, portable);
        if (portable.isEmpty())
            return;
    }
    IndicatifTelephonePortable(AProfesseur, ATexte);
}

void TRequetesVisuProfesseur::Email(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    TypeProfesseur p;
    if (Lire(AProfesseur, p))
        FRequetesVisuCoordonnees->Email(p.NumeroCoordonnees, ATexte);
}

// --- Credentials

void TRequetesVisuProfesseur::Login(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    if (!FXiProfesseur->ExisteArticle(AProfesseur))
        return;
    TypeAuthentifiant a;
    FRequetesAuthentifiantProfesseur->LireAuthentifiant(AProfesseur, a);
    FRequetesVisuAuthentifiant->TexteLogin(a, true, ATexte);
}

void TRequetesVisuProfesseur::LoginENT(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    if (!FXiProfesseur->ExisteArticle(AProfesseur))
        return;
    TypeAuthentifiant a;
    FRequetesAuthentifiantProfesseur->LireAuthentifiantENT(AProfesseur, a);
    FRequetesVisuAuthentifiant->TexteLogin(a, true, ATexte);
}

void TRequetesVisuProfesseur::LoginCAS(uint32_t AProfesseur, QString& ATexte) const {
    ATexte.clear();
    if (!FXiProfesseur->ExisteArticle(AProfesseur))
        return;
    TypeAuthentifiant a;
    FRequetesAuthentifiantProfesseur->LireAuthentifiantCAS(AProfesseur, a);
    FRequetesVisuAuthentifiant->TexteLogin(a, true, ATexte);
}

bool TRequetesVisuProfesseur::MotDePasseMasque(uint32_t AProfesseur) const {
    if (!FXiProfesseur->ExisteArticle(AProfesseur))
        return false;
    TypeAuthentifiant a;
    FRequetesAuthentifiantProfesseur->LireAuthentifiant(AProfesseur, a);
    return a.MasquerMDP;
}

void TRequetesVisuProfesseur::MotDePasse(uint32_t AProfesseur, bool AMasquer, QString& ATexte) const {
    ATexte.clear();
    if (!FXiProfesseur->ExisteArticle(AProfesseur))
        return;
    TypeAuthentifiant a;
    FRequetesAuthentifiantProfesseur->LireAuthentifiant(AProfesseur, a);
    FRequetesVisuAuthentifiant->TexteMotDePasse(a, AMasquer, ATexte);
}

} // namespace vsm
