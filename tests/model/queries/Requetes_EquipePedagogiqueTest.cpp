// Teaching teams: who is in the team of a class, a class part or a group,
// how teaching time is totalled once per course and teacher, and which
// teachers, classes and groups have no teaching.

#include "model/queries/Requetes_EquipePedagogique.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/Type_MatiereDuree.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using Vec = std::vector<uint32_t>;

constexpr TypeEnsembleStatut Statut(TypeStatutCours AStatut) { return TypeEnsembleStatut(1u << uint8_t(AStatut)); }
constexpr TypeEnsembleStatut cNormal = Statut(TypeStatutCours::EnseignementNormal);
constexpr TypeEnsembleStatut cNormalEtAnnule = cNormal | Statut(TypeStatutCours::EnseignementAnnule);

class RequetesEquipePedagogique : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesEquipePedagogique() {
        FClasse = Classe("4A");
        FPartie = Partie(FClasse, "4A-1");
        FProfCours = Professeur("Cours");
        FProfService = Professeur("Service");
        FProfPrincipal = Professeur("Principal");
        FCours = UnCours();
        Relation(FCours, G::Classe, FClasse);
        Relation(FCours, G::Professeur, FProfCours);
        Service(FClasse, 0, FProfService);
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(FClasse, c);
        c.NumeroProfPrincipal = FProfPrincipal;
        FBase.Xi<TXiClasse>().Modifier(FClasse, c);
    }

    // A root subject service.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur, uint32_t AMatiere = 0) {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = AMatiere ? AMatiere : Matieres().GetNumeroMatiereParDefaut();
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = AProfesseur;
        const uint32_t n = t.Creer(s);
        t.LireArticle(n, s);
        s.IdentServicePere = s.Ident;
        t.Modifier(n, s);
        return n;
    }
    Vec Equipe(G AGenre, uint32_t ANumero, bool APrincipaux, bool AClasse, bool AParties,
               TypeEnsembleStatut AStatuts = cNormal, TListeMatiereDureeParRessource* ADurees = nullptr) {
        TCardinalDynArray profs;
        R().GetEquipeDeRessource(AGenre, ANumero, Semaines(1, 52), APrincipaux, AClasse, AParties, ADurees != nullptr,
                                 ADurees, AStatuts, profs);
        return V(profs);
    }
    TRequetesEquipePedagogique& R() { return FBase.Requetes<TRequetesEquipePedagogique>(); }

    uint32_t FClasse = 0, FPartie = 0, FProfCours = 0, FProfService = 0, FProfPrincipal = 0, FCours = 0;
};

TEST_F(RequetesEquipePedagogique, EquipeDUneClasse) {
    EXPECT_EQ(Equipe(G::Classe, FClasse, true, false, false), (Vec{FProfCours, FProfService, FProfPrincipal}));
    EXPECT_EQ(Equipe(G::Classe, FClasse, false, false, false), (Vec{FProfCours, FProfService}));
    EXPECT_TRUE(R().EstProfesseurDeClasse(FProfPrincipal, FClasse, true, true, cNormal));
    EXPECT_FALSE(R().EstProfesseurDeClasse(FProfPrincipal, FClasse, false, true, cNormal));
    EXPECT_FALSE(R().EstProfesseurDeClasse(0, FClasse, true, true, cNormal));
    EXPECT_TRUE(Equipe(G::Classe, 0, true, true, true).empty());
    EXPECT_TRUE(Equipe(G::Classe, 4242, true, true, true).empty());
}

TEST_F(RequetesEquipePedagogique, LesProfesseursFictifsNeSontQuePrincipaux) {
    const uint32_t fictif = Professeur("Fictif");
    FBase.Xi<TXiProfesseur>().SetNumeroProfesseurParDefaut(fictif);
    const uint32_t cours = UnCours();
    Relation(cours, G::Classe, FClasse);
    Relation(cours, G::Professeur, fictif);
    EXPECT_EQ(Equipe(G::Classe, FClasse, false, false, false), (Vec{FProfCours, FProfService}));

    TypeClasse c;
    FBase.Xi<TXiClasse>().LireArticle(FClasse, c);
    c.NumeroProfPrincipal2 = fictif;
    FBase.Xi<TXiClasse>().Modifier(FClasse, c);
    const Vec equipe = Equipe(G::Classe, FClasse, true, false, false);
    EXPECT_NE(std::find(equipe.begin(), equipe.end(), fictif), equipe.end());
}

TEST_F(RequetesEquipePedagogique, PartieDeClasseEtSaClasse) {
    const uint32_t profPartie = Professeur("Partie");
    const uint32_t cours = UnCours();
    Relation(cours, G::PartieDivision, FPartie);
    Relation(cours, G::Professeur, profPartie);

    // Without the class flag, the class's courses and services stay out.
    EXPECT_EQ(Equipe(G::PartieDivision, FPartie, false, false, false), (Vec{profPartie}));
    EXPECT_EQ(Equipe(G::PartieDivision, FPartie, false, true, false), (Vec{FProfCours, profPartie}));
    // The principal teachers of a class part are those of its class.
    EXPECT_EQ(Equipe(G::PartieDivision, FPartie, true, false, false), (Vec{FProfPrincipal, profPartie}));
    // The class brings its parts' courses only when asked.
    EXPECT_EQ(Equipe(G::Classe, FClasse, false, false, false), (Vec{FProfCours, FProfService}));
    EXPECT_EQ(Equipe(G::Classe, FClasse, false, false, true), (Vec{FProfCours, FProfService, profPartie}));
}

TEST_F(RequetesEquipePedagogique, EquipeDeGroupesEtDeClasses) {
    const uint32_t groupe = Groupe("Latin");
    const uint32_t profGroupe = Professeur("Latiniste");
    Service(0, groupe, profGroupe);
    TCardinalDynArray profs;
    R().GetProfesseursDeGroupe(groupe, cNormal, profs);
    EXPECT_EQ(V(profs), (Vec{profGroupe}));
    EXPECT_TRUE(R().EstProfesseurDeGroupe(profGroupe, groupe, cNormal));
    EXPECT_FALSE(R().EstProfesseurDeGroupe(profGroupe, 0, cNormal));

    const uint32_t autre = Classe("3B");
    const uint32_t profAutre = Professeur("Autre");
    Service(autre, 0, profAutre);
    const uint32_t classes[] = {FClasse, autre};
    R().GetProfesseursDeClasses(classes, Semaines(1, 52), false, false, FProfCours, cNormal, profs);
    EXPECT_EQ(V(profs), (Vec{FProfService, profAutre}));
    const uint32_t groupes[] = {groupe};
    R().GetProfesseursDeGroupes(groupes, Semaines(1, 52), profGroupe, cNormal, profs);
    EXPECT_TRUE(profs.empty());
}

TEST_F(RequetesEquipePedagogique, UnCoursAnnuleToutLeTempsNeCompteQuAvecLesDurees) {
    const uint32_t classe = Classe("6C");
    const uint32_t prof = Professeur("Absent");
    const uint32_t cours = UnCours();
    Relation(cours, G::Classe, classe);
    Relation(cours, G::Professeur, prof);
    TypeMotifAbsenceRessource motif;
    FBase.Xi<TXiMotifAbsenceRessource>().InitialiserArticle(motif);
    motif.Libelle = QStringLiteral("Maladie");
    TypeAbsenceRessource absence;
    absence.NumeroMotif = FBase.Xi<TXiMotifAbsenceRessource>().Creer(motif);
    absence.GenreRessource = G::Professeur;
    absence.NumeroRessource = prof;
    absence.PlaceDebut = 0;
    absence.PlaceFin = 19;
    TypeAnnulationCours a;
    a.NumeroCours = cours;
    a.GenreCauseAnnulation = cacAbsence;
    a.NumeroCauseAnnulation = FBase.Xi<TXiAbsenceRessource>().Creer(absence);
    a.DomaineAnnulation = Semaines(1, 52);
    FBase.Xi<TXiAnnulationCours>().Creer(a);

    EXPECT_EQ(Equipe(G::Classe, classe, false, false, false, cNormalEtAnnule), (Vec{prof}));
    TListeMatiereDureeParRessource durees;
    EXPECT_TRUE(Equipe(G::Classe, classe, false, false, false, cNormalEtAnnule, &durees).empty());
    EXPECT_TRUE(durees.NumerosRessource().empty());
}

TEST_F(RequetesEquipePedagogique, LaDureeDUnCoursNeCompteQuUneFois) {
    // The course reaches the class directly and through its part.
    Relation(FCours, G::PartieDivision, FPartie);
    TListeMatiereDureeParRessource seule, avecParties;
    Equipe(G::Classe, FClasse, false, false, false, cNormal, &seule);
    EXPECT_EQ(Equipe(G::Classe, FClasse, false, false, true, cNormal, &avecParties),
              (Vec{FProfCours, FProfService}));
    const TypeDuree d = seule.DureePourLaRessource(FProfCours);
    EXPECT_GT(d.ComparerAvec(TypeDuree()), 0);
    EXPECT_EQ(avecParties.DureePourLaRessource(FProfCours).ComparerAvec(d), 0);
    EXPECT_EQ(V(avecParties.NumerosRessource()), (Vec{FProfCours}));
}

TEST_F(RequetesEquipePedagogique, ProfesseursDeClassePourMatieres) {
    const uint32_t latin = Matiere("LATIN");
    const uint32_t latiniste = Professeur("Latiniste");
    Service(FClasse, 0, latiniste, latin);
    TCardinalDynArray profs;
    R().GetProfesseursDeClassePourMatieres(FClasse, {}, profs);
    EXPECT_TRUE(profs.empty());
    const uint32_t matieres[] = {latin};
    R().GetProfesseursDeClassePourMatieres(FClasse, matieres, profs);
    EXPECT_EQ(V(profs), (Vec{latiniste}));
    R().GetProfesseursDeClassePourMatieres(0, matieres, profs);
    EXPECT_TRUE(profs.empty());
}

TEST_F(RequetesEquipePedagogique, MatieresEtProfesseursSansEnseignement) {
    const uint32_t latin = Matiere("LATIN");
    const uint32_t latiniste = Professeur("Latiniste");
    Service(FClasse, 0, latiniste, latin);
    const uint32_t oisif = Professeur("Oisif");

    TCardinalDynArray v;
    R().GetMatieresDeProfesseur(latiniste, v);
    EXPECT_EQ(V(v), (Vec{latin}));
    R().GetMatieresDeProfesseurDansClasse(latiniste, Classe("5D"), v);
    EXPECT_TRUE(v.empty());
    R().GetProfesseursDeMatiere(latin, v);
    EXPECT_EQ(V(v), (Vec{latiniste}));
    R().GetProfesseursDeMatiere(0, v);
    EXPECT_EQ(V(v), (Vec{oisif, FProfPrincipal}));
    R().GetProfesseursSansEnseignement(v);
    EXPECT_EQ(V(v), (Vec{oisif, FProfPrincipal}));
    EXPECT_TRUE(R().ProfesseurAEnseignement(FProfCours));
    EXPECT_FALSE(R().ProfesseurAEnseignement(0));

    R().GetClassesDeProfesseur(FProfCours, false, false, v);
    EXPECT_TRUE(v.empty());
    R().GetClassesDeProfesseur(FProfCours, true, false, v);
    EXPECT_EQ(V(v), (Vec{FClasse}));
    EXPECT_TRUE(R().EstProfPrincipal(FProfPrincipal));
    EXPECT_FALSE(R().EstProfPrincipal(FProfCours));
}

TEST_F(RequetesEquipePedagogique, ClassesEtGroupesInutilises) {
    const uint32_t vide = Classe("Vide");
    FBase.Xi<TXiClasse>().SetNumeroClasseVide(vide);
    const uint32_t inutile = Classe("Inutile");
    const uint32_t groupe = Groupe("G");
    const uint32_t groupeAvecCours = Groupe("H");
    Relation(FCours, G::Groupe, groupeAvecCours);

    EXPECT_TRUE(R().ClasseEstUtilisee(FClasse));
    EXPECT_FALSE(R().ClasseEstUtilisee(0));
    TCardinalDynArray v;
    R().GetClassesInutilisees(v);
    EXPECT_EQ(V(v), (Vec{inutile}));
    R().GetGroupesInutilises(v);
    EXPECT_EQ(V(v), (Vec{groupe}));
}

TEST_F(RequetesEquipePedagogique, ProfesseursDUnEleve) {
    FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 6, 30));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Eleve"));
    const uint32_t groupe = Groupe("Latin");
    const uint32_t latiniste = Professeur("Latiniste");
    Service(0, groupe, latiniste);
    // The student belongs to the group through his class.
    Composante(groupe, G::Classe, FClasse);
    TypeRelationRessourceEleve r;
    r.GenreRessource = G::Classe;
    r.NumeroRessource = FClasse;
    r.NumeroEleve = eleve;
    r.DateDebut = EncodeDate(2025, 9, 1);
    r.DateFin = EncodeDate(2026, 6, 30);
    FBase.Xi<TXiRelationRessourceEleve>().Creer(r);

    // The caller's set is added to, not emptied.
    TypeEnsembleCardinal profs{4242};
    R().GetProfesseursDEleve(eleve, Semaines(1, 52), false, false, GAEV_SansImportance, nullptr, cNormal, profs);
    EXPECT_EQ(V(profs.GetItems()), (Vec{FProfCours, FProfService, latiniste, 4242}));
    R().GetProfesseursDEleve(eleve, Semaines(1, 52), true, false, GAEV_SansImportance, nullptr, cNormal, profs);
    EXPECT_TRUE(profs.Contains(FProfPrincipal));
    EXPECT_TRUE(R().EstProfPrincipalDEleve(FProfPrincipal, eleve));
    EXPECT_FALSE(R().EstProfPrincipalDEleve(FProfCours, eleve));
    EXPECT_FALSE(R().EstProfPrincipalDEleve(FProfPrincipal, 0));
}

TEST(ListeCoursProfDomaine, UnitLesSemainesParCoursEtProfesseur) {
    TListeCoursProfDomaine l;
    EXPECT_TRUE(l.DomainePourLeProfesseurEtLeCours(1, 2).EstVide());
    l.AjouterUnDomaineAuProfPourLeCours(1, 2, Semaines(1, 3));
    l.AjouterUnDomaineAuProfPourLeCours(1, 2, Semaines(10, 12));
    l.AjouterUnDomaineAuProfPourLeCours(1, 3, Semaines(5, 5));
    EXPECT_EQ(l.DomainePourLeProfesseurEtLeCours(1, 2), Semaines(1, 3) + Semaines(10, 12));
    EXPECT_EQ(l.DomainePourLeProfesseurEtLeCours(1, 3), Semaines(5, 5));
    EXPECT_TRUE(l.DomainePourLeProfesseurEtLeCours(2, 2).EstVide());
    l.Vider();
    EXPECT_TRUE(l.DomainePourLeProfesseurEtLeCours(1, 2).EstVide());
}

} // namespace
} // namespace vsm
