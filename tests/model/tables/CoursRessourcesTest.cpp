// The resources of the courses: defaults and references, the week test (weeks
// 1 to 52 only), the resources of a course, the courses of a resource with
// their status and kinship filters, and the subjects a teacher teaches.

#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

using G = TypeGenreRessource;
using S = TypeStatutCours;
TypeEnsembleStatut Statuts(std::initializer_list<S> A) {
    TypeEnsembleStatut e = 0;
    for (S s : A)
        e = TypeEnsembleStatut(e | 1u << uint8_t(s));
    return e;
}
constexpr TypeEnsembleStatut TousStatuts = 0x1F;
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) { return DomaineIntervalle(ADebut, AFin); }
const TypeDomaine Annee = DomaineIntervalle(1, 52);

class CoursRessources : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    CoursRessources() {
        FProf1 = FArticles.Professeur(QStringLiteral("Martin"));
        FProf2 = FArticles.Professeur(QStringLiteral("Durand"));
        FClasse1 = FArticles.Classe(QStringLiteral("2A"));
        FClasse2 = FArticles.Classe(QStringLiteral("2B"));
        FMaths = Matiere(QStringLiteral("Maths"));
        FPhysique = Matiere(QStringLiteral("Physique"));
    }
    TXiRelationCoursRessource& Table() { return FBase.Xi<TXiRelationCoursRessource>(); }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return Matieres().Creer(m);
    }
    uint32_t Groupe(const QString& ANom) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = ANom;
        g.NomKORVANE = ANom;
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
    uint32_t Salle(const QString& ANom) {
        auto& sites = FBase.Xi<TXiSite>();
        if (!sites.GetNumeroSitePrincipal()) {
            TypeSite s;
            sites.InitialiserArticle(s);
            s.Nom = QStringLiteral("Principal");
            s.OrigineCreation = OCS_Pre_Principal;
            sites.SetNumeroSitePrincipal(sites.Creer(s));
        }
        TypeSalle s;
        FBase.Xi<TXiSalle>().InitialiserArticle(s);
        s.Nom = ANom;
        return FBase.Xi<TXiSalle>().Creer(s);
    }
    uint32_t UnCours(uint32_t AMatiere, S AStatut = S::EnseignementNormal,
                     TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APlace = 10) {
        TypeCours c = NouveauCours();
        c.NumeroMatiere = AMatiere;
        c.StatutCours = AStatut;
        c.Parente = AParente;
        c.Place = APlace;
        c.Duree = 2;
        return Cours().Creer(c);
    }
    uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ADomaine = Annee,
                      const QString& ANomGroupe = {}, uint32_t AMatiere = 0) {
        TypeRelationCoursRessource r;
        Table().InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        r.NomGroupe = ANomGroupe;
        if (AMatiere)
            r.NumeroMatiere = AMatiere;
        return Table().Creer(r);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FProf1 = 0, FProf2 = 0, FClasse1 = 0, FClasse2 = 0, FMaths = 0, FPhysique = 0;
};

TEST_F(CoursRessources, NouvelleRelationEtReferences) {
    TypeRelationCoursRessource r;
    r.NumeroPonderation = 5;
    Table().InitialiserArticle(r);
    EXPECT_EQ(r.DomaineRelation, Annee);
    EXPECT_TRUE(r.RessourceObligatoire);
    EXPECT_EQ(r.GenreRessource, G::Professeur);
    EXPECT_EQ(r.NumeroAlternance, FAlternanceVide);
    EXPECT_NE(r.NumeroAlternance, 0u);
    EXPECT_EQ(r.NumeroMatiere, Matieres().GetNumeroMatiereParDefaut());
    EXPECT_EQ(r.NumeroPonderation, 0u);
    EXPECT_EQ(r.NumeroCours, 0u);

    const uint32_t cours = UnCours(FMaths);
    // The weighting may be 0; the course, the resource and its kind are checked.
    EXPECT_NE(Relation(cours, G::Professeur, FProf1), 0u);
    const std::tuple<const char*, uint32_t, G, uint32_t> invalides[] = {
        {"sans cours", 0, G::Professeur, FProf2},
        {"cours absent", cours + 10, G::Professeur, FProf2},
        {"sans ressource", cours, G::Professeur, 0},
        {"classe absente", cours, G::Classe, FClasse2 + 10},
        {"groupe absent", cours, G::Groupe, 77}};
    for (const auto& [quoi, c, genre, ressource] : invalides)
        EXPECT_THROW(Relation(c, genre, ressource), EExceptionReferencementInvalide) << quoi;
    EXPECT_THROW(Cours().Supprimer(cours), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CoursRessources, SeulesLesSemaines1a52Comptent) {
    const uint32_t cours = UnCours(FMaths);
    // Week 0 and week 53 only: stored as such, yet no week of the year.
    TypeDomaine horsAnnee;
    horsAnnee.FSemaines.Octets[0] = 0x01;
    horsAnnee.FSemaines.Octets[6] = 0x20;
    ASSERT_FALSE(horsAnnee.EstVide());
    const uint32_t vide = Relation(cours, G::Classe, FClasse1, horsAnnee);
    const uint32_t automne = Relation(cours, G::Classe, FClasse2, Semaines(1, 15));
    const TypeDomaine tout = TypeDomaine::DepuisMot(~0ull);
    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsDuCours(cours)), (std::vector<uint32_t>{vide, automne}));

    EXPECT_EQ(Vecteur(Table().GetNumerosRelationsDuCoursDansDomaine(cours, tout)), std::vector<uint32_t>{automne});
    EXPECT_TRUE(Table().GetNumerosRelationsDuCoursDansDomaine(cours, Semaines(16, 52)).empty());
    EXPECT_EQ(Vecteur(Table().GetRessourcesDuCours(cours, G::Classe, Annee)), std::vector<uint32_t>{FClasse2});

    // With the empty domains: the relation of no week of the year comes too.
    const std::tuple<const char*, bool, bool, TypeDomaine, std::vector<uint32_t>> cas[] = {
        {"dans le domaine", false, false, Semaines(1, 2), {FClasse2}},
        {"et les domaines vides", false, true, Semaines(1, 2), {FClasse1, FClasse2}},
        {"hors domaine, domaines vides", false, true, Semaines(20, 30), {FClasse1}},
        {"sans test", true, false, Semaines(20, 30), {FClasse1, FClasse2}}};
    for (const auto& [quoi, sansTest, avecVide, domaine, attendu] : cas) {
        TypeEnsemblesRessources ensembles;
        ensembles[std::size_t(G::Salle)].Add(99);
        Table().GetRessourcesParGenreDuCoursEtendu(cours, domaine, sansTest, avecVide, ensembles);
        EXPECT_EQ(Vecteur(ensembles[std::size_t(G::Classe)].Items()), attendu) << quoi;
        EXPECT_EQ(ensembles[std::size_t(G::Salle)].Count(), 0) << quoi;
    }
    // The weeks a resource has in a course stay within 1 to 52 and the domain asked.
    EXPECT_EQ(Table().GetDomaineRessourceDansCours(G::Classe, FClasse2, cours, Semaines(10, 52)), Semaines(10, 15));
    EXPECT_TRUE(Table().GetDomaineRessourceDansCours(G::Classe, FClasse1, cours, tout).EstVide());
}

TEST_F(CoursRessources, RessourcesDUnCours) {
    const uint32_t cours = UnCours(FMaths);
    // Classes related in descending number order: the first class is the smallest.
    Relation(cours, G::Classe, FClasse2);
    Relation(cours, G::Classe, FClasse1);
    const uint32_t p1 = Relation(cours, G::Professeur, FProf1, Semaines(1, 20), QStringLiteral("G1"));
    const uint32_t p2 = Relation(cours, G::Professeur, FProf2, Semaines(21, 40), QStringLiteral("g1"));
    const uint32_t p1bis = Relation(cours, G::Professeur, FProf1, Semaines(41, 52), QStringLiteral("G1"));
    const uint32_t sansNom = Salle(QString());
    const uint32_t salle = Salle(QStringLiteral("B12"));
    Relation(cours, G::Salle, salle);
    Relation(cours, G::Salle, sansNom);

    EXPECT_EQ(Table().GetPremiereClasseDuCours(cours), FClasse1);
    EXPECT_EQ(Table().GetPremierGroupeDuCours(cours), 0u);
    EXPECT_EQ(Table().GetNomSalleDuCours(cours), QStringLiteral("B12"));
    EXPECT_EQ(Vecteur(Table().GetProfesseursDuCours(cours)), (std::vector<uint32_t>{FProf1, FProf2}));
    EXPECT_EQ(Table().NombreProfesseursDuCours(cours), 2u);
    EXPECT_EQ(Table().NombreRessourcesDuCours(cours, G::Professeur, Semaines(15, 25)), 2u);
    EXPECT_EQ(Table().GetNumeroRelation(cours, G::Professeur, FProf1), p1);

    const std::tuple<const char*, TypeDomaine, const char*> noms[] = {
        {"un seul professeur", Semaines(1, 10), "G1"},
        {"deux professeurs", Semaines(15, 25), ""},
        {"aucun", TypeDomaine(), ""}};
    for (const auto& [quoi, domaine, nom] : noms)
        EXPECT_EQ(Table().GetNomGroupeDuCours(cours, domaine), QString::fromUtf8(nom)) << quoi;

    // Repeats in the lists, not in the sets; pairs once unless asked.
    TypeListesRessources listes;
    Table().GetListesRessourcesDuCours(cours, Annee, listes);
    EXPECT_EQ(listes[std::size_t(G::Professeur)].Count(), 3);
    TypeListeGenreRessourceEtNumero paires;
    Table().GetListeRessourcesDuCours(cours, false, false, false, Annee, paires);
    EXPECT_EQ(paires.Count(), 6);
    Table().GetListeRessourcesDuCours(cours, false, false, true, Annee, paires);
    EXPECT_EQ(paires.Count(), 7);

    // Same name with the same case only.
    TypeEnsembleCardinal doubles;
    EXPECT_TRUE(Table().ChercherNomsDeGroupeEnDouble(cours, doubles));
    EXPECT_EQ(Vecteur(doubles.Items()), (std::vector<uint32_t>{p1, p1bis}));
    EXPECT_NE(p2, 0u);
    // What the set held before does not count.
    const uint32_t seul = UnCours(FPhysique);
    Relation(seul, G::Professeur, FProf1, Annee, QStringLiteral("G1"));
    EXPECT_FALSE(Table().ChercherNomsDeGroupeEnDouble(seul, doubles));
    EXPECT_EQ(doubles.Count(), 0);

    // Extraction follows the kind asked.
    FBase.Xi<TXiClasse>().SetEstExtrait(FClasse1, false);
    FBase.Xi<TXiClasse>().SetEstExtrait(FClasse2, false);
    EXPECT_FALSE(Table().EstCoursExtrait(cours, G::Classe));
    FBase.Xi<TXiClasse>().SetEstExtrait(FClasse2, true);
    EXPECT_TRUE(Table().EstCoursExtrait(cours, G::Classe));
    EXPECT_TRUE(Table().EstCoursExtrait(cours, G::Salle));
    EXPECT_FALSE(Table().EstCoursExtrait(cours, G::Groupe));
}

TEST_F(CoursRessources, RelationCorrespondante) {
    const uint32_t cours = UnCours(FMaths);
    const uint32_t a1 = Relation(cours, G::Professeur, FProf1, Semaines(1, 10));
    const uint32_t a2 = Relation(cours, G::Professeur, FProf1, Semaines(11, 20));
    const uint32_t b1 = Relation(cours, G::Professeur, FProf2, Semaines(1, 10));
    const std::tuple<uint32_t, uint32_t, uint32_t> cas[] = {{a1, FProf2, b1}, {a2, FProf2, 0}, {b1, FProf1, a1},
                                                            {99, FProf1, 0}};
    for (const auto& [relation, ressource, attendue] : cas)
        EXPECT_EQ(Table().GetRelationCorrespondante(relation, ressource), attendue) << relation;
}

TEST_F(CoursRessources, CoursDUneRessource) {
    using P = TypeParenteCours;
    const uint32_t simple = UnCours(FMaths);
    const uint32_t pere = UnCours(FMaths, S::EnseignementNormal, P::CoursPere);
    const uint32_t fils = UnCours(FMaths, S::EnseignementNormal, P::CoursFils);
    const uint32_t annule = UnCours(FMaths, S::EnseignementAnnule);
    const uint32_t ete = UnCours(FMaths);
    for (uint32_t c : {simple, pere, fils, annule})
        Relation(c, G::Professeur, FProf1);
    Relation(ete, G::Professeur, FProf1, Semaines(45, 52));

    const TypeEnsembleParentes sansPeres = 1u << uint8_t(P::CoursPere);
    const std::tuple<const char*, TypeEnsembleStatut, TypeEnsembleParentes, TypeDomaine, bool, std::vector<uint32_t>>
        cas[] = {{"normaux sans pères", Statuts({S::EnseignementNormal}), sansPeres, Semaines(1, 10), false,
                  {simple, fils}},
                 {"tous statuts", TousStatuts, 0, Semaines(1, 10), false, {simple, pere, fils, annule}},
                 {"sans test de semaines", Statuts({S::EnseignementNormal}), 0, Semaines(1, 10), true,
                  {simple, pere, fils, ete}},
                 {"statut au-delà de 7", 0, 0, Annee, true, {}}};
    for (const auto& [quoi, statuts, exclues, domaine, sansTest, attendu] : cas)
        EXPECT_EQ(Vecteur(Table().GetCoursDeRessource(G::Professeur, FProf1, statuts, domaine, exclues, sansTest)),
                  attendu)
            << quoi;

    EXPECT_EQ(Vecteur(Table().GetCoursDeProfesseur(FProf1)), (std::vector<uint32_t>{simple, pere, fils, annule, ete}));
    EXPECT_TRUE(Table().ProfesseurACours(FProf1));
    EXPECT_FALSE(Table().ProfesseurACours(FProf2));
    EXPECT_FALSE(Table().ProfesseurACours(0));
    EXPECT_EQ(Vecteur(Table().GetRessourcesDeGenreAvecCours(G::Professeur)), std::vector<uint32_t>{FProf1});

    // The cancelled course is left out; each relation keeps its own weeks.
    const TypeNumerosEtDomaines paires =
        Table().GetCoursEtDomainesDeRessource(G::Professeur, FProf1, Statuts({S::EnseignementNormal}), Semaines(50, 52));
    const std::pair<uint32_t, TypeDomaine> attendues[] = {
        {simple, Annee}, {pere, Annee}, {fils, Annee}, {ete, Semaines(45, 52)}};
    ASSERT_EQ(paires.size(), std::size(attendues));
    for (std::size_t i = 0; i < std::size(attendues); ++i) {
        EXPECT_EQ(paires[int32_t(i)].Numero, attendues[i].first) << i;
        EXPECT_EQ(paires[int32_t(i)].Domaine, attendues[i].second) << i;
        EXPECT_EQ(paires[int32_t(i)].NbOccurrences, 0) << i;
    }
    EXPECT_TRUE(Table()
                    .GetCoursEtDomainesDeRessource(G::Professeur, FProf1, Statuts({S::EnseignementNormal}), TypeDomaine())
                    .empty());
}

TEST_F(CoursRessources, CoursSemblables) {
    const uint32_t a = UnCours(FMaths);
    const uint32_t b = UnCours(FMaths);
    const uint32_t autrePlace = UnCours(FMaths, S::EnseignementNormal, TypeParenteCours::CoursSimple, 11);
    const uint32_t remplacement = UnCours(FMaths, S::EnseignementRemplacement);
    for (uint32_t c : {a, b, autrePlace, remplacement})
        Relation(c, G::Classe, FClasse1);
    const uint32_t groupe = Groupe(QStringLiteral("Latin"));
    Relation(b, G::Groupe, groupe);
    TypeCours modele;
    Cours().LireArticle(a, modele);
    EXPECT_EQ(Vecteur(Table().GetCoursSemblables(modele, FClasse1, groupe)), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(Vecteur(Table().GetCoursSemblablesSansStatut(modele, FClasse1, 0)),
              (std::vector<uint32_t>{a, b, remplacement}));
    EXPECT_EQ(Vecteur(Table().GetCoursSemblables(modele, 0, groupe)), std::vector<uint32_t>{b});
    EXPECT_TRUE(Table().GetCoursSemblables(modele, 0, 0).empty());
}

TEST_F(CoursRessources, MatieresDUnProfesseur) {
    const uint32_t maths = UnCours(FMaths);
    const uint32_t physique = UnCours(FPhysique);
    const uint32_t mathsB = UnCours(FMaths);
    Relation(maths, G::Classe, FClasse1);
    const uint32_t classe = Relation(maths, G::Classe, FClasse2, Annee, {}, FPhysique);
    // The teacher teaches physics in a maths course; his own subject prevails.
    const uint32_t propre = Relation(maths, G::Professeur, FProf1, Annee, {}, FPhysique);
    const uint32_t duCours = Relation(physique, G::Professeur, FProf1);
    Relation(physique, G::Classe, FClasse2);
    Relation(mathsB, G::Professeur, FProf1);
    Relation(mathsB, G::Classe, FClasse2);

    const std::pair<uint32_t, uint32_t> matieres[] = {
        {classe, FMaths}, {propre, FPhysique}, {duCours, FPhysique}, {99, 0}};
    for (const auto& [relation, matiere] : matieres)
        EXPECT_EQ(Table().GetMatiereDeRelation(relation), matiere) << relation;

    const TypeEnsembleStatut normal = Statuts({S::EnseignementNormal});
    EXPECT_EQ(Vecteur(Table().GetMatieresDeProfesseur(FProf1, normal, Annee, false)),
              (std::vector<uint32_t>{FMaths, FPhysique}));
    EXPECT_EQ(Vecteur(Table().GetMatieresDeProfesseurDansClasse(FProf1, FClasse1, normal, Annee, false)),
              std::vector<uint32_t>{FPhysique});
    EXPECT_EQ(Vecteur(Table().GetClassesDeProfesseur(FProf1)), (std::vector<uint32_t>{FClasse1, FClasse2}));
    EXPECT_EQ(Vecteur(Table().GetCoursDeProfesseurMatiereClasse(FProf1, FPhysique, FClasse2, normal, Annee, false)),
              std::vector<uint32_t>{physique});
    EXPECT_EQ(Vecteur(Table().GetCoursDeProfesseurMatiereClasse(FProf1, FMaths, FClasse2, normal, Annee, false)),
              std::vector<uint32_t>{mathsB});
    EXPECT_TRUE(Table().GetCoursDeProfesseurMatiereClasse(FProf1, FMaths, 0, normal, Annee, false).empty());
}

} // namespace
} // namespace vsm
