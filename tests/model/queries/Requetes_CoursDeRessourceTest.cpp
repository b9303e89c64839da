// Courses and resources together: courses found through related resources,
// relations counted per week, a course's subject and rhythm as a resource sees
// it, courses of a day, competing relations and a resource's share of a
// course's duration.

#include "model/queries/Requetes_CoursDeRessource.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using G = TypeGenreRessource;
using S = TypeStatutCours;

constexpr TypeEnsembleStatut cTousStatuts = 0x1F;

// Monday 2 September 2024 (week 1) to Friday 4 July 2025, Monday to Friday
// open, 20 places a day.
class RequetesCoursDeRessource : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesCoursDeRessource() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4), true);
    }
    TRequetesCoursDeRessource& R() { return FBase.Requetes<TRequetesCoursDeRessource>(); }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement) {
        TypeCours c;
        Cours().LireArticle(ACours, c);
        AChangement(c);
        Cours().Modifier(ACours, c);
    }
    uint32_t Alternance(TypeOrigineCreationAlternance AOrigine, const char* ACode) {
        TypeAlternance a;
        Alternances().InitialiserArticle(a);
        a.OrigineCreation = AOrigine;
        a.Code = QString::fromUtf8(ACode);
        const uint32_t n = Alternances().Creer(a);
        Alternances().SetNumeroParOrigine(AOrigine, n);
        return n;
    }
};

TEST_F(RequetesCoursDeRessource, CoursParLesRessourcesLiees) {
    const uint32_t classe = Classe("6A");
    const uint32_t partie = Partie(classe, "6A1");
    const uint32_t autre = Classe("6B");
    const uint32_t kClasse = UnCours();
    Relation(kClasse, G::Classe, classe);
    const uint32_t kPartie = UnCours();
    Relation(kPartie, G::PartieDivision, partie, Semaines(1, 10));
    const uint32_t kAutre = UnCours();
    Relation(kAutre, G::Classe, autre);
    const uint32_t kAnnule = UnCours(TypeParenteCours::CoursSimple, 0, S::EnseignementAnnule);
    Relation(kAnnule, G::Classe, classe);

    const TypeEnsembleStatut normal = 1u << unsigned(S::EnseignementNormal);
    TCardinalDynArray cours{99};
    R().GetCoursDeRessourceEtLiees(G::PartieDivision, partie, Semaines(1, 52), normal, 0, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{kClasse, kPartie}));
    R().GetCoursDeRessourceEtLiees(G::Classe, classe, Semaines(1, 52), normal, 0, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{kClasse, kPartie}));
    R().GetCoursDeRessourceEtLiees(G::Classe, classe, Semaines(20, 30), cTousStatuts, 0, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{kClasse, kAnnule}));

    // Through the relations: a class finds its class part's course, the class part alone does not find the class's.
    R().GetCoursDeRessourceParStatuts(G::Classe, classe, normal, false, false, false, Semaines(1, 52), cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{kClasse}));
    R().GetCoursDeRessourceParStatuts(G::PartieDivision, partie, normal, false, false, false, Semaines(20, 30), cours);
    EXPECT_TRUE(cours.empty());
    R().GetCoursDeRessourceParStatuts(G::PartieDivision, partie, normal, true, false, false, Semaines(20, 30), cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{kPartie}));

    uint32_t relation = 0;
    EXPECT_TRUE(R().ChercherRelationDeRessourceEtLiees(relation, G::PartieDivision, partie, kClasse, Semaines(1, 52),
                                                       false, false, false, TypeListeCardinal()));
    EXPECT_NE(relation, 0u);
    // The relation found may be excluded.
    EXPECT_FALSE(R().ChercherRelationDeRessourceEtLiees(relation, G::PartieDivision, partie, kClasse, Semaines(1, 52),
                                                        false, false, false, TypeListeCardinal{relation}));
    EXPECT_FALSE(R().ChercherRelationDeRessourceEtLiees(relation, G::PartieDivision, partie, 4242, Semaines(1, 52),
                                                        true, false, true, TypeListeCardinal()));
    EXPECT_EQ(relation, 0u);
}

TEST_F(RequetesCoursDeRessource, RelationsSansSemainesDUneRessourceMultiple) {
    const TypeEnsembleStatut normal = 1u << unsigned(S::EnseignementNormal);
    struct Cas {
        const char* Nom;
        int32_t Occurences;
        bool ParRelation;
        bool Trouve;
    } cas[] = {{"A", 1, false, true}, {"B", 1, true, true}, {"C", 2, false, false}, {"D", 2, true, true}};
    for (const Cas& c : cas) {
        const uint32_t prof = Professeur(c.Nom, c.Occurences);
        const uint32_t cours = UnCours();
        Relation(cours, G::Professeur, prof, TypeDomaine());
        Relation(cours, G::Professeur, prof, Semaines(1, 10));
        TCardinalDynArray trouves;
        // A multiple teacher's relations with one course are merged unless taken one by one.
        R().GetCoursDeRessourceParStatuts(G::Professeur, prof, normal, false, true, c.ParRelation, Semaines(20, 30),
                                          trouves);
        EXPECT_EQ(V(trouves), c.Trouve ? std::vector<uint32_t>{cours} : std::vector<uint32_t>{}) << c.Nom;
        R().GetCoursDeRessourceParStatuts(G::Professeur, prof, normal, false, false, c.ParRelation, Semaines(20, 30),
                                          trouves);
        EXPECT_TRUE(trouves.empty()) << c.Nom;
    }
}

TEST_F(RequetesCoursDeRessource, RelationsParSemaine) {
    const uint32_t labo = Salle("Labos", 2);
    const uint32_t l1 = Salle("Labo 1");
    const uint32_t l2 = Salle("Labo 2");
    DansGroupeDeSalles(labo, l1);
    DansGroupeDeSalles(labo, l2);
    const uint32_t cours = UnCours();
    Relation(cours, G::Salle, l1, Semaines(1, 10));
    Relation(cours, G::Salle, l1, Semaines(5, 20));
    Relation(cours, G::Salle, l2, Semaines(1, 52));
    struct Cas {
        uint32_t Salle;
        bool Englobees;
        TypeDomaine Domaine;
        int32_t Max;
    } cas[] = {
        {l1, false, Semaines(1, 52), 2},   {l1, false, Semaines(11, 52), 1}, {l1, false, TypeDomaine(), 0},
        {labo, false, Semaines(1, 52), 0}, {labo, true, Semaines(1, 52), 3}, {labo, true, Semaines(30, 40), 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(R().NombreMaxRelationsParSemaine(G::Salle, c.Salle, c.Englobees, c.Domaine, cours), c.Max)
            << c.Salle << " " << c.Domaine.ToString().toStdString();
    EXPECT_EQ(R().NombreRelationsDeSalleEtGroupe(l2, cours, Semaines(1, 52)), 3);
    EXPECT_EQ(R().NombreRelationsDeSalleEtGroupe(l2, cours, Semaines(30, 40)), 1);
    // The teacher is free in the course; the rooms are not.
    EXPECT_TRUE(R().EstRessourceLibreDansCours(G::Professeur, Professeur("Martin"), cours, Semaines(1, 52), false));
    EXPECT_FALSE(R().EstRessourceLibreDansCours(G::Salle, l1, cours, Semaines(1, 52), false));
    EXPECT_TRUE(R().EstRessourceLibreDansCours(G::Salle, l1, cours, Semaines(30, 40), false));
}

TEST_F(RequetesCoursDeRessource, MatiereEtRythmeVusDUneRessource) {
    const uint32_t maths = Matiere("Maths");
    const uint32_t physique = Matiere("Physique");
    const uint32_t chimie = Matiere("Chimie");
    const uint32_t martin = Professeur("Martin");
    const uint32_t durand = Professeur("Durand");
    const uint32_t classe = Classe("6A");
    const uint32_t cours = UnCours();
    Modifier(cours, [&](TypeCours& c) { c.NumeroMatiere = maths; });
    Relation(cours, G::Professeur, martin, Semaines(1, 52), physique);
    Relation(cours, G::Professeur, martin, Semaines(1, 52), chimie);
    Relation(cours, G::Professeur, durand, Semaines(1, 52), physique);
    Relation(cours, G::Classe, classe);
    const uint32_t simple = UnCours();
    Modifier(simple, [&](TypeCours& c) { c.NumeroMatiere = maths; });
    Relation(simple, G::Professeur, durand);

    EXPECT_EQ(R().GetNumeroMatiereDuCours(cours, G::Professeur, Semaines(1, 52), martin), maths);
    EXPECT_EQ(R().GetNumeroMatiereDuCours(cours, G::Professeur, Semaines(1, 52), durand), physique);
    EXPECT_EQ(R().GetNumeroMatiereDuCours(simple, G::Professeur, Semaines(1, 52), durand), maths);
    EXPECT_EQ(R().GetNumeroMatiereDuCours(simple, G::Professeur, Semaines(1, 52), martin), 0u);
    EXPECT_EQ(R().GetNumeroMatiereDuCours(cours, G::Classe, Semaines(1, 52), classe), maths);
    EXPECT_EQ(R().GetNumeroMatiereDuCours(cours, G::Classe, Semaines(1, 52), Classe("6B")), 0u);
    EXPECT_THROW(R().GetNumeroMatiereDuCours(4242, G::Classe, Semaines(1, 52), classe), EExceptionArticleInexistant);

    TCardinalDynArray matieres;
    R().GetMatieresDeRessource(G::Professeur, durand, matieres, Semaines(1, 52));
    EXPECT_EQ(V(matieres), (std::vector<uint32_t>{maths, physique}));

    // A full-year A-week course keeps the predefined fortnight rhythm only
    // when it is not left out.
    const uint32_t q1 = Alternance(OCA_Pre_Q1, "Q1");
    Modifier(cours, [&](TypeCours& c) {
        c.Periode = TypeGenrePeriode::SemaineA;
        c.NumeroAlternance = q1;
    });
    EXPECT_EQ(R().GetNumeroAlternanceDuCours(cours, G::Classe, false, Semaines(1, 52), classe), q1);
    EXPECT_EQ(R().GetNumeroAlternanceDuCours(cours, G::Classe, true, Semaines(1, 52), classe), 0u);
    Modifier(cours, [&](TypeCours& c) { c.DomainePotentiel = Semaines(1, 40); });
    EXPECT_EQ(R().GetNumeroAlternanceDuCours(cours, G::Classe, true, Semaines(1, 52), classe), q1);
}

TEST_F(RequetesCoursDeRessource, CoursDuJour) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t cours = UnCours();
    Modifier(cours, [](TypeCours& c) {
        c.Etat = TypeEtatCours::Pose;
        c.Place = 0; // Monday, first place
    });
    Relation(cours, G::Professeur, prof);
    struct Cas {
        TDateTime Date;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {EncodeDate(2024, 9, 2), {cours}},  {EncodeDate(2024, 9, 9), {cours}},
        {EncodeDate(2024, 9, 2) + 0.5, {}},                               // with a time of day
        {EncodeDate(2024, 9, 3), {}},       {EncodeDate(2024, 9, 7), {}}, // Saturday, closed
    };
    for (const Cas& c : cas) {
        TCardinalDynArray trouves{99};
        R().GetCoursDeRessourceDuJour(G::Professeur, prof, cTousStatuts, c.Date, 0, trouves);
        EXPECT_EQ(V(trouves), c.Attendu) << c.Date;
    }
}

TEST_F(RequetesCoursDeRessource, RelationsConcurrentes) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t groupe = Groupe("Latin");
    const uint32_t cours = UnCours();
    Relation(cours, G::Professeur, prof, Semaines(1, 20));
    Relation(cours, G::Groupe, groupe);
    const uint32_t autre = UnCours();
    Relation(autre, G::Professeur, prof, Semaines(10, 30));
    const uint32_t duGroupe = UnCours();
    Relation(duGroupe, G::Groupe, groupe);

    TRelationCoursRessourceDynArray v;
    R().GetRelationsConcurrentes(cours, cTousStatuts, Semaines(1, 52), false, false, v);
    ASSERT_EQ(v.Length(), 2);
    std::vector<std::pair<uint32_t, TypeDomaine>> trouvees;
    for (const auto& r : v) {
        EXPECT_EQ(r.GenreRessource, G::Professeur);
        EXPECT_EQ(r.NumeroRessource, prof);
        EXPECT_EQ(r.NumeroAlternance, 0u);
        EXPECT_EQ(r.NumeroMatiere, 0u);
        trouvees.emplace_back(r.NumeroCours, r.DomaineRelation);
    }
    std::sort(trouvees.begin(), trouvees.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_EQ(trouvees[0], std::make_pair(cours, Semaines(1, 20)));
    EXPECT_EQ(trouvees[1], std::make_pair(autre, Semaines(10, 20)));
    // With the weeks outside the course, the other course's later weeks count too.
    Modifier(cours, [](TypeCours& c) { c.DomainePotentiel = Semaines(1, 20); });
    R().GetRelationsConcurrentes(cours, cTousStatuts, Semaines(1, 52), false, true, v);
    ASSERT_EQ(v.Length(), 2);
    for (const auto& r : v)
        EXPECT_EQ(r.DomaineRelation, r.NumeroCours == autre ? Semaines(10, 30) : Semaines(1, 20));
}

TEST_F(RequetesCoursDeRessource, RessourcesDuCours) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t classe = Classe("6A");
    const uint32_t p1 = Partie(classe, "6A1");
    const uint32_t groupe = Groupe("Latin");
    Composante(groupe, G::PartieDivision, p1);
    const uint32_t cours = UnCours();
    Relation(cours, G::Professeur, prof);
    Relation(cours, G::Groupe, groupe);
    Relation(cours, G::PartieDivision, p1, Semaines(1, 10));

    MappingCardinalListeCardinal::_TEMPLATE_MAPPING m;
    R().GetRessourcesDuCoursParGenre(cours, Semaines(1, 52), m);
    EXPECT_EQ(m.Count(), 3);
    EXPECT_TRUE(R().EstMemesRessources(cours, m, Semaines(1, 52)));
    EXPECT_FALSE(R().EstMemesRessources(cours, m, Semaines(20, 30)));
    EXPECT_FALSE(R().EstMemesRessources(4242, m, Semaines(1, 52)));
    R().GetRessourcesDuCoursParGenre(4242, Semaines(1, 52), m);
    EXPECT_EQ(m.Count(), 0);

    // The group's component leaves the course's own resources.
    TypeEnsemblesRessources e;
    R().GetRessourcesDuCoursHorsComposantes(cours, e);
    EXPECT_EQ(V(e[size_t(G::Groupe)].GetItems()), (std::vector<uint32_t>{groupe}));
    EXPECT_TRUE(e[size_t(G::PartieDivision)].IsEmpty());
    // Seen from the class: the group's component stays only when asked for.
    for (const bool avecComposantes : {false, true}) {
        R().GetRessourcesDuCoursVuesDeRessource(G::Classe, avecComposantes, cours, G::Classe, classe, false, true,
                                                false, true, Semaines(1, 52), false, e);
        EXPECT_EQ(V(e[size_t(G::Groupe)].GetItems()), (std::vector<uint32_t>{groupe}));
        EXPECT_EQ(V(e[size_t(G::PartieDivision)].GetItems()),
                  avecComposantes ? std::vector<uint32_t>{p1} : std::vector<uint32_t>{});
        EXPECT_TRUE(e[size_t(G::Professeur)].IsEmpty());
    }
    TCardinalDynArray relations;
    R().GetRelationsDeComposantesDeGroupes(cours, G::PartieDivision, relations, Semaines(1, 52));
    EXPECT_EQ(relations.Length(), 1);
    R().GetRelationsDeComposantesDeGroupes(cours, G::Professeur, relations, Semaines(1, 52));
    EXPECT_TRUE(relations.empty());
}

TEST_F(RequetesCoursDeRessource, DureeDuCoursPourUneRessource) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t cours = UnCours();
    Modifier(cours, [](TypeCours& c) { c.Etat = TypeEtatCours::Pose; });
    Relation(cours, G::Professeur, prof);
    const TypeDuree heure(1.0 / 24);
    TypeDuree d(5.0);
    R().GetDureeCoursSurDomaine(cours, G::Professeur, prof, heure, Semaines(1, 52), Semaines(1, 52), -1, d);
    EXPECT_NEAR(double(d), 1.0 / 24, 1e-12);
    R().GetDureeCoursSurDomaine(4242, G::Professeur, prof, heure, Semaines(1, 52), Semaines(1, 52), -1, d);
    EXPECT_EQ(double(d), 0.0);
    // A teacher absent from the course has no share of it.
    R().GetDureeCoursSurDomaine(cours, G::Professeur, Professeur("Durand"), heure, Semaines(1, 52), Semaines(1, 52), -1,
                                d);
    EXPECT_EQ(double(d), 0.0);
}

TEST_F(RequetesCoursDeRessource, FilsEtPere) {
    const uint32_t prof = Professeur("Martin");
    const uint32_t salle = Salle("B12");
    const uint32_t pere = UnCours(TypeParenteCours::CoursPere);
    const uint32_t fils = UnCours(TypeParenteCours::CoursFils, pere);
    Relation(pere, G::Professeur, prof);
    Relation(pere, G::Salle, salle);
    Relation(pere, G::Salle, salle);
    Relation(fils, G::Salle, salle);
    EXPECT_TRUE(R().EstRessourceNonRepartieDansFils(G::Professeur, prof, pere));
    EXPECT_TRUE(R().EstRessourceNonRepartieDansFils(G::Salle, salle, pere));
    Relation(fils, G::Professeur, prof);
    Relation(fils, G::Salle, salle);
    EXPECT_FALSE(R().EstRessourceNonRepartieDansFils(G::Professeur, prof, pere));
    EXPECT_FALSE(R().EstRessourceNonRepartieDansFils(G::Salle, salle, pere));
    EXPECT_FALSE(R().EstRessourceNonRepartieDansFils(G::Professeur, prof, fils));
    EXPECT_THROW(R().EstRessourceNonRepartieDansFils(G::Professeur, prof, 4242), EExceptionArticleInexistant);

    uint32_t relation = 0;
    EXPECT_TRUE(R().ChercherRelationDeRessourceDansCours(relation, G::Professeur, prof, pere, Semaines(1, 52), true,
                                                         TypeListeCardinal()));
}

} // namespace
} // namespace vsm
