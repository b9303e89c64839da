// Groups of rooms and the tally of subject durations per resource: the
// built-in room kept out, the climb to the outermost group (a loop of groups
// included), the members a group gives by option, the situation flags, and
// the sums and maximum of durations.

#include "model/tables/TableAmb_RelationSalles.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/Type_MatiereDuree.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class GroupesDeSalles : public ::testing::Test {
protected:
    GroupesDeSalles() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {
        FSalleParDefaut = Salle(1);
        FBase.Xi<TXiSalle>("Salle").SetNumeroSalleParDefaut(FSalleParDefaut);
        R().DeclarerValeursInterdites();
    }

    TXiRelationSalles& R() { return FBase.Xi<TXiRelationSalles>("RelationSalles"); }

    // Rooms as they stand in their table; above one occurrence, a group.
    uint32_t Salle(int32_t AOccurences) {
        TypeSalle s;
        s.Ident = ++FIdents;
        s.Nom = QString::number(FIdents);
        s.NombreDOccurences = AOccurences;
        return FBase.Table("Salle")->AjouterArticle(&s);
    }
    uint32_t Relation(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 0) {
        TypeRelationSalles r;
        R().InitialiserArticle(r);
        r.NumeroGroupe = AGroupe;
        r.NumeroSalle = ASalle;
        r.PrioriteSalle = APriorite;
        return R().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
    uint32_t FSalleParDefaut = 0;
};

TEST_F(GroupesDeSalles, SalleParDefautEtReferencesRefusees) {
    const uint32_t groupe = Salle(2);
    const uint32_t salle = Salle(1);
    EXPECT_THROW(Relation(FSalleParDefaut, salle), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(groupe, FSalleParDefaut), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(groupe, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(0, salle), EExceptionReferencementInvalide);
    Relation(groupe, salle);
    EXPECT_THROW(Relation(groupe, salle), EExceptionCreationImpossible);
}

TEST_F(GroupesDeSalles, GroupesImbriques) {
    // batiment > etage > {s1, s2}; batiment > s3; seule est dans aucun groupe.
    const uint32_t batiment = Salle(5);
    const uint32_t etage = Salle(3);
    const uint32_t s1 = Salle(1), s2 = Salle(1), s3 = Salle(1), seule = Salle(1);
    const uint32_t rEtage = Relation(batiment, etage, 4);
    const uint32_t r3 = Relation(batiment, s3, 7);
    const uint32_t r1 = Relation(etage, s1, 1);
    const uint32_t r2 = Relation(etage, s2, 9);

    EXPECT_EQ(R().GetGroupeDeSalle(s1), etage);
    EXPECT_EQ(R().GetGroupeDeSalle(seule), 0u);
    EXPECT_EQ(R().GetGroupeRacine(s1), batiment);
    EXPECT_EQ(R().GetGroupeRacineOuZero(s1), batiment);
    EXPECT_EQ(R().GetGroupeRacine(seule), seule);
    EXPECT_EQ(R().GetGroupeRacineOuZero(seule), 0u);
    EXPECT_EQ(Vecteur(R().GetNumerosRelationsDeSalle(s2)), (std::vector<uint32_t>{r2}));

    struct Cas {
        uint8_t Options;
        std::vector<uint32_t> Relations;
    };
    const Cas cas[] = {
        {0, {}},
        {OptionSallesSimples, {r3}},
        {OptionGroupes, {rEtage}},
        {OptionSallesSimples | OptionGroupes, {rEtage, r3}},
        {OptionGroupes | OptionSallesDesSousGroupes, {rEtage, r1, r2}},
        {OptionSallesSimples | OptionGroupes | OptionSallesDesSousGroupes, {rEtage, r1, r2, r3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Options));
        EXPECT_EQ(Vecteur(R().GetRelationsDuGroupe(batiment, c.Options)), c.Relations);
    }
    EXPECT_EQ(Vecteur(R().GetSallesDuGroupe(batiment, OptionSallesSimples | OptionGroupes)),
              (std::vector<uint32_t>{etage, s3}));
    EXPECT_EQ(R().NombreDOccurencesDuGroupe(batiment, OptionSallesSimples | OptionGroupes), 4);
    EXPECT_EQ(R().GetPrioriteMaxDuGroupe(batiment), 7u);
    EXPECT_EQ(R().GetPrioriteMaxDuGroupe(etage), 9u);
    EXPECT_EQ(R().GetPrioriteMaxDuGroupe(s1), 0u);

    EXPECT_EQ(R().GetSituationSalle(s1), SituationSalleSimple | SituationDansGroupe | SituationDansGroupeDeGroupe);
    EXPECT_EQ(R().GetSituationSalle(s3), SituationSalleSimple | SituationDansGroupe);
    EXPECT_EQ(R().GetSituationSalle(etage), SituationGroupe | SituationDansGroupe);
    EXPECT_EQ(R().GetSituationSalle(batiment), SituationGroupe);
    EXPECT_EQ(R().GetSituationSalle(seule), SituationSalleSimple);
    EXPECT_EQ(R().GetSituationSalle(999), 0);
}

TEST_F(GroupesDeSalles, BoucleDeGroupesNeBloquePasLaMontee) {
    const uint32_t a = Salle(2), b = Salle(2);
    const uint32_t s = Salle(1);
    Relation(a, b);
    Relation(b, a);
    Relation(a, s);
    EXPECT_EQ(R().GetGroupeRacine(s), b);
    EXPECT_EQ(R().GetGroupeRacineOuZero(a), b);
}

// --- Durations per resource and subject

TEST(MatiereDuree, CumulsSommesEtMaximum) {
    const TypeDuree heure(1.0 / 24);
    TListeMatiereDureeParRessource l;
    l.AjouterUneMatiereAUneRessource(7, 3, heure);
    l.AjouterUneMatiereAUneRessource(7, 3, heure * 2);
    l.AjouterUneMatiereAUneRessource(7, 1, heure);
    l.AjouterUneMatiereAUneRessource(2, 5, TypeDuree());
    EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(7, 3), heure * 3);
    EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(7, 9), TypeDuree());
    EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(9, 3), TypeDuree());
    EXPECT_EQ(l.DureePourLaRessource(7), heure * 4);
    EXPECT_EQ(l.DureePourLaRessource(9), TypeDuree());
    EXPECT_EQ(Vecteur(l.NumerosMatieresDeRessource(7)), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(l.NumerosMatieresDeRessource(9).empty());
    EXPECT_EQ(Vecteur(l.NumerosRessource()), (std::vector<uint32_t>{2, 7}));
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(7), 3u);
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(2), 0u);
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(9), 0u);
    l.Vider();
    EXPECT_TRUE(l.NumerosRessource().empty());
}

} // namespace
} // namespace vsm
