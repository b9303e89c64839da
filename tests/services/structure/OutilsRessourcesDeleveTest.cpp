// The date handling of membership changes: the working form of a change's
// dates, the week-by-week run of a change on a domain, the joining of stays
// that follow each other and the move of a stay's start with its class parts.

#include "services/structure/OutilsRessourcesDeleve.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/ResultatBase.h"
#include "services/structure/ServiceAmb_GestionRessourcesDeleve.h"
#include "store/commands/ServiceAmberon.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using G = TypeGenreRessource;
using S = TypeSensChangementRessource;

constexpr TDateTime cOuvert = TXiRelationRessourceEleve::cDateFinOuverte;

// The service that owns the tools: it only opens transactions and holds the list.
class TServiceOutils : public TServiceAmberon {
public:
    using TServiceAmberon::TServiceAmberon;

protected:
    void DeclarerProxies() override {}
};

class OutilsRessourcesDeleve : public ::testing::Test, protected TBaseServicesStructure {
protected:
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    IPtr<TServiceOutils> FService{Creer<TServiceOutils>(&FProxies, &FBase, nullptr)};
    TOutilsRessourcesDeleve FOutils{FService.get(), &FBase};
};

TEST_F(OutilsRessourcesDeleve, DatesOfAChangeInTheirWorkingForm) {
    const TDateTime h = 0.4375; // 10:30
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        S Sens;
        TDateTime Debut, Fin;
        TDateTime DebutAttendu, FinAttendue;
    };
    const uint32_t present = FEleve, parti = FEleveParti;
    const Cas cas[] = {
        {"a removal over the whole year opens both ends", present, S::Retrait, J(9, 1), J(6, 30), 0, cOuvert},
        {"a removal beyond the year", present, S::Retrait, J(9, 1) - 20, J(6, 30) + 10, 0, cOuvert},
        {"a removal inside the year loses the times", present, S::Retrait, J(9, 2) + h, J(6, 29) + h, J(9, 2),
         J(6, 29)},
        {"an assignment is kept inside the year", present, S::Affectation, J(9, 1) - 20, J(6, 30) + 10, J(9, 1),
         J(6, 30)},
        {"an open assignment ends with the year", present, S::Affectation, J(10, 3) + h, cOuvert, J(10, 3), J(6, 30)},
        {"an assignment starts on the entry and ends on the exit", parti, S::Affectation, J(9, 1), J(6, 30), J(9, 15),
         J(3, 15)},
        {"an assignment inside the stay is kept", parti, S::Affectation, J(10, 1), J(3, 1), J(10, 1), J(3, 1)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDateTime debut = c.Debut, fin = c.Fin;
        FOutils.NormaliserDates(c.Eleve, c.Sens, debut, fin);
        EXPECT_EQ(debut, c.DebutAttendu);
        EXPECT_EQ(fin, c.FinAttendue);
    }
}

TEST_F(OutilsRessourcesDeleve, DatesThatCannotFormAMembershipAreRefused) {
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        S Sens;
        TDateTime Debut, Fin;
    };
    const Cas cas[] = {
        {"an assignment after the student's exit", FEleveParti, S::Affectation, J(3, 20), J(6, 30)},
        {"a removal whose start follows its end", FEleve, S::Retrait, J(10, 10), J(10, 5)},
        {"an assignment of a student the base does not have", 999, S::Affectation, J(9, 1), J(6, 30)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDateTime debut = c.Debut, fin = c.Fin;
        try {
            FOutils.NormaliserDates(c.Eleve, c.Sens, debut, fin);
            ADD_FAILURE() << "accepted";
        } catch (const EErreurDatesIncoherentes& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("La date d'entrée est supérieure à la date de sortie"));
        }
        EXPECT_EQ(debut, c.Debut) << "the dates are left as they were";
        EXPECT_EQ(fin, c.Fin);
    }
}

TEST_F(OutilsRessourcesDeleve, ADomainRunsWeekByWeekUpToTheLastWeekOfTheYear) {
    const TParametresAnnee& annee = FBase.ParametresAnnee();
    const int32_t derniere = annee.NumeroSemaineDeDate(annee.DerniereDate());
    ASSERT_LE(derniere + 2, 52);
    TypeDomaine domaine;
    for (int32_t semaine : {3, 4, derniere, derniere + 2})
        domaine.AjouterSemaine(semaine);
    std::vector<std::pair<TDateTime, TDateTime>> appels;
    FOutils.SurLeDomaine(domaine, [&](TDateTime ADebut, TDateTime AFin) { appels.emplace_back(ADebut, AFin); });
    const std::vector<std::pair<TDateTime, TDateTime>> attendus = {
        {annee.DateDebutSemaine(3), annee.DateDebutSemaine(3) + 6},
        {annee.DateDebutSemaine(4), annee.DateDebutSemaine(4) + 6},
        {annee.DateDebutSemaine(derniere), J(6, 30)},
    };
    EXPECT_EQ(appels, attendus) << "the week after the year's last one is not run";
}

TEST_F(OutilsRessourcesDeleve, AFailingWeekCancelsTheWholeDomainUnlessSkipped) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(5, 7);
    int semaine = 0;
    auto changement = [&](TDateTime ADebut, TDateTime AFin) {
        if (++semaine == 2)
            throw Exception(QStringLiteral("semaine refusée"));
        uint32_t n = 0;
        FServiceRelations->CreerAvecDates(FClasse, G::Classe, FEleve, ADebut, AFin, n);
    };
    EXPECT_THROW(FOutils.SurLeDomaine(domaine, changement), Exception);
    EXPECT_TRUE(Sejours(FEleve, G::Classe, FClasse).empty()) << "the first week is undone too";

    semaine = 0;
    FOutils.SurLeDomaine(domaine, changement, true);
    EXPECT_EQ(Sejours(FEleve, G::Classe, FClasse).size(), 2u) << "weeks 5 and 7";
}

TEST_F(OutilsRessourcesDeleve, StaysThatFollowEachOtherAreJoined) {
    Sejour(FEleve, G::Classe, FClasse, J(10, 1), J(10, 15));
    Sejour(FEleve, G::Classe, FClasse, J(10, 16), J(10, 31));
    Sejour(FEleve, G::Classe, FClasse, J(11, 1), J(11, 10));
    Sejour(FEleve, G::Classe, FClasse, J(11, 12), J(11, 20));
    const uint32_t autreEleve = Sejour(FAutreEleve, G::Classe, FClasse, J(11, 1), J(11, 10));
    FOutils.FusionnerRelationsContigues(FEleve, G::Classe, FClasse, J(10, 1), J(11, 20));
    const std::vector<std::pair<TDateTime, TDateTime>> attendus = {{J(10, 1), J(11, 10)}, {J(11, 12), J(11, 20)}};
    EXPECT_EQ(Sejours(FEleve, G::Classe, FClasse), attendus) << "a one-day gap keeps two stays";
    EXPECT_EQ(Relation(autreEleve).DateDebut, J(11, 1)) << "another student's stay is left alone";

    // Only the stays that meet the period, one day either side, are looked at.
    Sejour(FAutreEleve, G::Classe, FClasse, J(11, 11), J(11, 30));
    FOutils.FusionnerRelationsContigues(FAutreEleve, G::Classe, FClasse, J(1, 1), J(1, 31));
    EXPECT_EQ(Sejours(FAutreEleve, G::Classe, FClasse).size(), 2u);
    FOutils.FusionnerRelationsContigues(FAutreEleve, G::Classe, FClasse, J(11, 11), J(11, 11));
    EXPECT_EQ(Sejours(FAutreEleve, G::Classe, FClasse),
              (std::vector<std::pair<TDateTime, TDateTime>>{{J(11, 1), J(11, 30)}}));
}

TEST_F(OutilsRessourcesDeleve, MovingTheStartOfAClassStayMovesItsPartsWithCascade) {
    const uint32_t classe = Sejour(FEleve, G::Classe, FClasse, J(9, 1), cOuvert);
    const uint32_t avant = Sejour(FEleve, G::PartieDivision, FPartie, J(9, 1), J(11, 30));
    const uint32_t apres = Sejour(FEleve, G::PartieDivision, FPartie, J(12, 1), cOuvert);

    FOutils.ModifierDebutRelation(classe, false, J(9, 8));
    EXPECT_EQ(Relation(classe).DateDebut, J(9, 8));
    EXPECT_EQ(Relation(avant).DateDebut, J(9, 1)) << "without cascade";

    FOutils.ModifierDebutRelation(classe, true, J(10, 15));
    EXPECT_EQ(Relation(classe).DateDebut, J(10, 15));
    EXPECT_EQ(Relation(avant).DateDebut, J(10, 15));
    EXPECT_EQ(Relation(apres).DateDebut, J(12, 1)) << "a part stay starting later keeps its start";

    // A part stay would start after it ends: refused, nothing changed.
    EXPECT_THROW(FOutils.ModifierDebutRelation(classe, true, J(12, 10)), EErreurDatesIncoherentes);
    EXPECT_EQ(Relation(classe).DateDebut, J(10, 15));
    EXPECT_EQ(Relation(avant).DateDebut, J(10, 15));
    EXPECT_THROW(FOutils.ModifierDebutRelation(avant, false, J(12, 1)), EErreurDatesIncoherentes);
    EXPECT_THROW(FOutils.ModifierDebutRelation(999, false, J(12, 1)), EExceptionArticleInexistant);
}

// The refusal crosses a service boundary and goes up again with its own class.
TEST(ExceptionsGestionRessourcesDeleve, CrossABoundaryWithTheirClass) {
    DeclarerClassesResultats();
    DeclarerExceptionsGestionRessourcesDeleve();
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        EErreurDatesIncoherentes origine(MessageDatesIncoherentes());
        EcrireException(f.get(), &origine);
    }
    flux.SetPosition(0);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    std::unique_ptr<EExceptionSerialisable> lue = LireException(f.get());
    ASSERT_TRUE(lue);
    try {
        lue->Raise();
    } catch (const EErreurDatesIncoherentes& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La date d'entrée est supérieure à la date de sortie"));
    } catch (...) {
        ADD_FAILURE() << "raised with another class";
    }
}

TEST(JourAppartenance, DropsTheTimeButKeepsTheOpenEnd) {
    EXPECT_EQ(JourAppartenance(J(10, 3) + 0.75), J(10, 3));
    EXPECT_EQ(JourAppartenance(cOuvert), cOuvert);
    EXPECT_TRUE(TXiRelationRessourceEleve::EstDateFinOuverte(JourAppartenance(cOuvert + 1)));
}

} // namespace
} // namespace vsm
